#include "chart/explain.h"
#include "engine/program_folder.h"
#include "engine/real_clock.h"
#include "help/viewer_help_engine.h"
#include "ui/main_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A chart entry explained on the command line opens no window and needs no display.
    if (const auto explained = vardelume::chart::explainCommand(argc, argv))
        return *explained;
    QApplication app(argc, argv);
    vardelume::RealClock clock;
    vardelume::ViewerHelpEngine help;
    vardelume::MainForm form(clock, help, vardelume::programFolder());
    form.Load();
    return app.exec();
}
