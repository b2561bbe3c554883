// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume {

// What the command line asks of the program. Read without a screen, so that answers on the terminal
// (help, version, a refused option) never open a window.
struct CommandLine
{
    bool showHelp = false;
    bool showVersion = false;
    QString helpText;
    // --explain ENTRY [--json]: a chart entry explained on stdout, in words or as one JSON object.
    std::optional<QString> explainEntry;
    // --lights-from POSITION [--list FILE] [--json]: the lights whose range reaches a position, on stdout.
    std::optional<QString> lightsFrom; // the position as given; it reads (chart::readPosition)
    QString listFile;                  // --list FILE, also with --night-chart; empty: the lights carried in the program
    // --eye-height METRES, --visibility MILES (with --lights-from): the night the lights are seen on;
    // either one given sets both, the other at its default (3 m; 10 miles, the nominal visibility).
    std::optional<double> eyeHeightMetres;
    std::optional<double> visibilityMiles;
    bool json = false;
    // --night-chart: the night chart opens alone, in place of the trainer's window.
    bool nightChart = false;
    // Set when the arguments are refused: the message for stderr; the program then ends with code 2.
    QString error;

    bool startsTrainer() const { return !showHelp && !showVersion && !explainEntry && !lightsFrom && error.isEmpty(); }
};

// Reads the arguments, the program's name first. Qt's own window options (-platform, -style, ...) are
// accepted and left for the application object.
CommandLine readCommandLine(const QStringList &arguments);

// The arguments as the program received them.
QStringList commandLineArguments(int argc, char *argv[]);

// A refusal as the terminal shows it: "vardelume: MESSAGE" and the line that points to --help.
QString refusalLines(const QString &message);

// The program's version ("1.0.0"), and the line --version prints ("vardelume 1.0.0").
QString programVersion();
QString versionLine();

} // namespace vardelume
