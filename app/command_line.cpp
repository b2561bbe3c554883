// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

namespace vardelume {

namespace {

// Options that QGuiApplication and QApplication take for themselves; hidden from --help.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr std::array QtOptions{
    QtOption{"platform", true},     QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},       QtOption{"qwindowgeometry", true},    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true}, QtOption{"display", true},            QtOption{"geometry", true},
    QtOption{"style", true},        QtOption{"stylesheet", true},         QtOption{"session", true},
    QtOption{"qmljsdebugger", true}, QtOption{"reverse", false},          QtOption{"widgetcount", false},
    QtOption{"nograb", false},      QtOption{"dograb", false},            QtOption{"sync", false},
};

void addQtOptions(QCommandLineParser &parser)
{
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString tryHelp()
{
    return QCoreApplication::translate("CommandLine", "Try 'vardelume --help' for the options.");
}

} // namespace

QString versionLine()
{
    return QStringLiteral("vardelume " VARDELUME_VERSION);
}

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Plays the light characteristics of lighthouses, beacons and buoys as charts abbreviate "
                       "them, the cardinal buoy lights and the port traffic signals, in a window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show these options and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption explain(
        QStringLiteral("explain"),
        QCoreApplication::translate("CommandLine", "Explain a chart entry, such as \"Fl(2)W.10s\": its INT 1 form, "
                                                   "its reading in words and its phases, one per line."),
        QCoreApplication::translate("CommandLine", "entry"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QCoreApplication::translate("CommandLine", "With --explain: one JSON object."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(explain);
    parser.addOption(json);
    const QCommandLineOption nightChart(
        QStringLiteral("night-chart"),
        QCoreApplication::translate("CommandLine", "Open the night chart: the coast with every light of the list "
                                                   "flashing at its place."));
    parser.addOption(nightChart);
    addQtOptions(parser);

    CommandLine line;
    if (arguments.size() > 1 && arguments.constLast() == u"--explain") {
        line.error = QCoreApplication::translate("CommandLine",
                                                 "--explain needs a chart entry, such as --explain \"Fl(2)W.10s\"");
        return line;
    }
    if (!parser.parse(arguments)) {
        line.error = QStringLiteral("vardelume: ") + parser.errorText() + u'\n' + tryHelp();
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = QStringLiteral("vardelume: ")
                     + QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst())
                     + u'\n' + tryHelp();
        return line;
    }
    if (parser.isSet(json) && !parser.isSet(explain)) {
        line.error = QStringLiteral("vardelume: ")
                     + QCoreApplication::translate("CommandLine", "--json goes with --explain ENTRY.") + u'\n'
                     + tryHelp();
        return line;
    }
    line.showHelp = parser.isSet(help);
    line.showVersion = parser.isSet(version);
    if (parser.isSet(explain))
        line.explainEntry = parser.value(explain);
    line.json = parser.isSet(json);
    line.nightChart = parser.isSet(nightChart);
    if (line.showHelp)
        line.helpText = parser.helpText();
    return line;
}

} // namespace vardelume
