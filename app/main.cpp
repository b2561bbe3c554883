#include "engine/program_folder.h"
#include "engine/real_clock.h"
#include "help/viewer_help_engine.h"
#include "ui/main_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vardelume::RealClock clock;
    vardelume::ViewerHelpEngine help;
    vardelume::MainForm form(clock, help, vardelume::programFolder());
    form.Load();
    return app.exec();
}
