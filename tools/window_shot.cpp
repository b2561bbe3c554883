// Grabs the trainer's window as it plays a light, for the README: window_shot OUT.png
// Runs on the offscreen platform; the picture is the window's own rendering, not a desktop screenshot.

#include "engine/real_clock.h"
#include "help/help_engine.h"
#include "ui/controls/text_box.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QPixmap>

namespace {

class NoHelp : public vardelume::HelpEngine
{
public:
    void winHelp(qint32, const QByteArray &, quint32, quintptr) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (app.arguments().size() < 2)
        return 2;
    vardelume::RealClock clock;
    NoHelp help;
    vardelume::MainForm form(clock, help, QStringLiteral(VARDELUME_PROGRAM_DIR));
    form.setEndProgram([] {});
    form.Load();
    const auto field = [&](const char *name) { return form.findChild<vardelume::TextBox *>(QString::fromUtf8(name)); };
    field("Text1")->setText(QStringLiteral("fl(2+1)"));
    field("Colour")->setText(QStringLiteral("g"));
    field("Text2")->setText(QStringLiteral("15"));
    form.goClick();
    const QPixmap shot = form.grab();
    return shot.save(app.arguments().at(1)) ? 0 : 1;
}
