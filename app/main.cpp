// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/program_files.h"
#include "app/settings_file.h"
#include "app/start_checks.h"
#include "app/translations.h"
#include "chart/explain.h"
#include "chart/lights_file.h"
#include "chart/lights_from.h"
#include "chart/shipped_lights.h"
#include "engine/program_folder.h"
#include "engine/real_clock.h"
#include "help/viewer_help_engine.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', stream);
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarrowby"));
    QCoreApplication::setApplicationName(QStringLiteral("vardelume"));
    QCoreApplication::setApplicationVersion(vardelume::programVersion());
}

// The lights (and an ENC cell's land) of the file given on the command line; empty, with the refusal
// printed, when it does not read whole.
std::optional<vardelume::chart::LightsAndLand> lightsOfFile(const QString &path)
{
    vardelume::chart::LightsAndLand read = vardelume::chart::readLightsAndLandFrom(path);
    if (read.lights.error.isEmpty())
        return read;
    // Half a file would answer wrongly without saying so.
    print(stderr, vardelume::refusalLines(QCoreApplication::translate("CommandLine", "cannot read the lights of '%1': %2")
                                              .arg(path, read.lights.error)));
    return std::nullopt;
}

// The lights of the file given, or those carried in the program.
std::optional<vardelume::chart::ChartedLights> lightsOfCommandLine(const vardelume::CommandLine &line)
{
    if (line.listFile.isEmpty())
        return vardelume::chart::shippedLights();
    if (auto read = lightsOfFile(line.listFile))
        return std::move(read->lights);
    return std::nullopt;
}

// The lights that reach a position, from the file given or those carried in the program.
int answerLightsFrom(const vardelume::CommandLine &line, QTextStream &out)
{
    const auto lights = lightsOfCommandLine(line);
    if (!lights)
        return 2;
    const QString name = line.listFile.isEmpty() ? lights->sourceTitle : line.listFile;
    std::optional<vardelume::chart::Conditions> night;
    if (line.eyeHeightMetres && line.visibilityMiles)
        night = vardelume::chart::Conditions{*line.eyeHeightMetres, *line.visibilityMiles};
    vardelume::chart::lightsFrom(*vardelume::chart::readPosition(*line.lightsFrom), *lights, name, line.json, out,
                                 night);
    return 0;
}

// Help, version, an explained chart entry, the lights from a position and refused arguments are
// answered on the terminal, with no screen needed.
int answerOnTerminal(int argc, char *argv[], const QStringList &arguments)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    const vardelume::Translations translations;
    // Read again now that the translations are in place.
    const vardelume::CommandLine line = vardelume::readCommandLine(arguments);
    if (!line.error.isEmpty()) {
        print(stderr, line.error);
        return 2;
    }
    if (line.showHelp || line.showVersion) {
        print(stdout, line.showHelp ? line.helpText : vardelume::versionLine());
        return 0;
    }
    QTextStream out(stdout);
    if (line.lightsFrom)
        return answerLightsFrom(line, out);
    if (const auto refusal = vardelume::chart::explainEntry(*line.explainEntry, line.json, out)) {
        print(stderr, vardelume::refusalLines(*refusal));
        return 2;
    }
    return 0;
}

// Said on one line, before Qt's display platform would end the program with words of its own.
int answerWithoutSession(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameApplication();
    const vardelume::Translations translations;
    print(stderr, vardelume::noGraphicalSessionLine());
    return 2;
}

int runTrainer(int argc, char *argv[])
{
    QApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral(VARDELUME_APP_ID));
    const vardelume::Translations translations;
    const vardelume::SettingsStart settings;
    for (const QString &line : settings.lines)
        print(stderr, line);
    const QString folder = vardelume::programFolder();
    const QString missing = vardelume::missingProgramFilesLine(QCoreApplication::applicationDirPath());
    if (!missing.isEmpty())
        print(stderr, missing);
    vardelume::RealClock clock;
    vardelume::ViewerHelpEngine help;
    const vardelume::CommandLine line = vardelume::readCommandLine(vardelume::commandLineArguments(argc, argv));
    // The chart opens with the lights of the file given, or not at all.
    std::optional<vardelume::chart::LightsAndLand> opened;
    if (!line.listFile.isEmpty() && !(opened = lightsOfFile(line.listFile)))
        return 2;
    vardelume::MainForm form(clock, help, folder);
    if (line.nightChart)
        form.LoadLearningOnly(std::move(opened));
    else
        form.Load();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = vardelume::commandLineArguments(argc, argv);
    if (!vardelume::readCommandLine(arguments).startsTrainer())
        return answerOnTerminal(argc, argv, arguments);
    if (!vardelume::hasGraphicalSession(QProcessEnvironment::systemEnvironment(), vardelume::platformArgument(arguments)))
        return answerWithoutSession(argc, argv);
    return runTrainer(argc, argv);
}
