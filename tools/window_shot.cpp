// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs a window of the trainer for the README and the metainfo: window_shot OUT.png [VIEW]
// VIEW: lights (a grouped light playing; the default), cardinal, traffic, chart (the learning window, a
// charted light playing), quiz (the learning window at the quiz), about or legals.
// Runs on the offscreen platform; the picture is the window's own rendering, not a desktop screenshot.

#include "engine/real_clock.h"
#include "tests/support/silent_help.h"
#include "ui/about_form.h"
#include "ui/controls/text_box.h"
#include "ui/information_windows.h"
#include "ui/legals_form.h"
#include "ui/main_form.h"
#include "ui/port_traffic/port_traffic_panel.h"
#include "ui/learning/chart_entries_page.h"
#include "ui/learning/learning_window.h"
#include "ui/side_panels.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

void playGroupedLight(vardelume::MainForm &form)
{
    const auto field = [&](const char *name) { return form.findChild<vardelume::TextBox *>(QString::fromUtf8(name)); };
    field("Text1")->setText(QStringLiteral("fl(2+1)"));
    field("Colour")->setText(QStringLiteral("g"));
    field("Text2")->setText(QStringLiteral("15"));
    form.goClick();
}

// The window to grab for `view`, with the view set up; null for a view that does not exist.
QWidget *showView(vardelume::MainForm &form, const QString &view)
{
    if (view == u"lights") {
        playGroupedLight(form);
        return &form;
    }
    if (view == u"cardinal") {
        form.sidePanels().cardinalsClick();
        form.sidePanels().finishAnimation();
        return &form;
    }
    if (view == u"traffic") {
        form.sidePanels().portTrafficClick();
        form.sidePanels().finishAnimation();
        // A signal with its big lamps and its meaning.
        form.portTrafficPanel().signalClick(vardelume::PortTrafficPanel::signalList().at(1));
        return &form;
    }
    if (view == u"chart" || view == u"quiz") {
        using View = vardelume::LearningWindow::View;
        form.openLearning(view == u"quiz" ? View::Quiz : View::ChartEntries);
        vardelume::LearningWindow &learning = *form.learning();
        if (view == u"chart") {
            learning.findChild<QLineEdit *>(QStringLiteral("ChartEntry"))->setText(QStringLiteral("Fl(2+1)G.10s15m7M"));
            learning.chartEntries().playEntry();
        }
        QCoreApplication::sendPostedEvents(); // the layout follows the words just set
        return &learning;
    }
    if (view == u"about") {
        form.aboutClick();
        return form.information()->about();
    }
    if (view == u"legals") {
        form.aboutClick();
        form.information()->openLegals();
        return form.information()->legals();
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Scale 2 unless the caller asks for another, to compare the window's pixels at scale 1 too.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    // The quiz keeps no progress of a screenshot's.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return 2;
    vardelume::RealClock clock;
    vardelume::testing::SilentHelp help;
    vardelume::MainForm form(clock, help, QStringLiteral(VARDELUME_PROGRAM_DIR));
    form.setEndProgram([] {});
    form.Load();
    QWidget *window = showView(form, arguments.size() > 2 ? arguments.at(2) : QStringLiteral("lights"));
    if (!window)
        return 2;
    const QPixmap shot = window->grab();
    return shot.save(arguments.at(1)) ? 0 : 1;
}
