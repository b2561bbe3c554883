// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "chart/light_places.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <cmath>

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

// A paragraph broken between words into lines of at most `columns` characters, as a terminal shows it.
QString wrapped(const QString &paragraph, int columns)
{
    QStringList lines;
    QString line;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > columns) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(u'\n');
}

QString tryHelp()
{
    return QCoreApplication::translate("CommandLine", "Try 'vardelume --help' for the options.");
}

// A position may come as several arguments ("--lights-from 50 08.3N 004 59.8W", "50.138 -4.997"):
// the words after --lights-from up to the next option are one position.
QStringList joinPosition(const QStringList &arguments)
{
    QStringList joined;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        joined << arguments[k];
        if (arguments[k] != u"--lights-from")
            continue;
        QStringList words;
        while (k + 1 < arguments.size()) {
            const QString &next = arguments[k + 1];
            const bool option = next.startsWith(u"--") || (next.startsWith(u'-') && next.size() > 1 && !next[1].isDigit());
            if (option)
                break;
            words << next;
            ++k;
        }
        if (!words.isEmpty())
            joined << words.join(u' ');
    }
    return joined;
}

QString positionRefusal(const QString &position)
{
    return QCoreApplication::translate("CommandLine",
                                       "cannot read the position '%1': write it as 50°08.3'N 4°59.8'W, "
                                       "50 08.3N 004 59.8W or 50.138 -4.997")
        .arg(position.simplified());
}

// A height of eye above this is no vessel's; a visibility above this no sea's (the IALA luminous range
// diagram runs to 100 miles).
constexpr double HighestEyeMetres = 200;
constexpr double FarthestVisibilityMiles = 100;

// A number of the night (--eye-height 0 to 200 m, --visibility above 0 to 100 miles); the refusal when it
// is not one.
std::optional<double> nightNumber(const QString &text, double least, bool leastIncluded, double most,
                                  QString *refusal, const QString &refused)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(value) && (leastIncluded ? value >= least : value > least) && value <= most)
        return value;
    *refusal = refused.arg(text);
    return std::nullopt;
}

// Reads --eye-height and --visibility into `line`; false, with line.error set, when one is refused.
bool readNight(const QCommandLineParser &parser, const QCommandLineOption &eye, const QCommandLineOption &visibility,
               CommandLine &line)
{
    if (!parser.isSet(eye) && !parser.isSet(visibility))
        return true;
    if (!parser.isSet(QStringLiteral("lights-from"))) {
        line.error = refusalLines(QCoreApplication::translate(
            "CommandLine", "--eye-height and --visibility go with --lights-from POSITION."));
        return false;
    }
    QString refusal;
    line.eyeHeightMetres = 3.0;
    line.visibilityMiles = 10.0;
    if (parser.isSet(eye))
        line.eyeHeightMetres = nightNumber(parser.value(eye), 0, true, HighestEyeMetres, &refusal,
                                           QCoreApplication::translate("CommandLine", "the height of eye '%1' is no "
                                                                       "height: give metres from 0 to 200"));
    if (line.eyeHeightMetres && parser.isSet(visibility))
        line.visibilityMiles = nightNumber(parser.value(visibility), 0, false, FarthestVisibilityMiles, &refusal,
                                           QCoreApplication::translate("CommandLine", "the visibility '%1' is no "
                                                                       "visibility: give nautical miles above 0, up to 100"));
    if (!line.eyeHeightMetres || !line.visibilityMiles) {
        line.eyeHeightMetres.reset();
        line.visibilityMiles.reset();
        line.error = refusalLines(refusal);
        return false;
    }
    return true;
}

} // namespace

QString refusalLines(const QString &message)
{
    return QStringLiteral("vardelume: ") + message + u'\n' + tryHelp();
}

QString programVersion()
{
    return QStringLiteral(VARDELUME_VERSION);
}

QString versionLine()
{
    return QStringLiteral("vardelume ") + programVersion();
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
    parser.setApplicationDescription(wrapped(
        QCoreApplication::translate(
            "CommandLine",
            "Plays the light characteristics of lighthouses, beacons and buoys as charts abbreviate them, in a "
            "window: the cardinal buoy lights, the port traffic signals, and a learning window with a night chart, "
            "chart entries played at chart rates with their reading in words, and a quiz on rhythms, marks and "
            "real lights. The quiz "
            "keeps your progress in quiz-progress.json in your data folder (~/.local/share/vardelume)."),
        79));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show these options and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption explain(
        QStringLiteral("explain"),
        QCoreApplication::translate("CommandLine", "Explain a chart entry, such as \"Fl(2)W.10s\": its INT 1 form, "
                                                   "its reading in words and its phases, one per line."),
        QCoreApplication::translate("CommandLine", "entry"));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine", "With --explain: one JSON object; with --lights-from: a JSON array."));
    const QCommandLineOption lightsFrom(
        QStringLiteral("lights-from"),
        QCoreApplication::translate("CommandLine", "List every light whose range reaches a position, such as "
                                                   "\"50°08.3'N 4°59.8'W\", nearest first: bearing, distance, the "
                                                   "colour seen and the entry."),
        QCoreApplication::translate("CommandLine", "position"));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QCoreApplication::translate("CommandLine", "With --lights-from or --night-chart: the lights to read, in place "
                                                   "of those carried in the program: a list of lights (CSV), an "
                                                   "OpenStreetMap file (Overpass JSON, OSM XML or PBF), an ENC cell or "
                                                   "a folder of cells."),
        QCoreApplication::translate("CommandLine", "file"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(explain);
    parser.addOption(json);
    const QCommandLineOption nightChart(
        QStringLiteral("night-chart"),
        QCoreApplication::translate("CommandLine", "Open the night chart: the coast with every light "
                                                   "flashing at its place (with --list, the lights of that file)."));
    parser.addOption(nightChart);
    parser.addOption(lightsFrom);
    parser.addOption(list);
    const QCommandLineOption eyeHeight(
        QStringLiteral("eye-height"),
        QCoreApplication::translate("CommandLine", "With --lights-from: the height of eye in metres (3 when only "
                                                   "--visibility is given); each light then gives its geographic "
                                                   "and luminous ranges and whether it is seen or below the horizon."),
        QCoreApplication::translate("CommandLine", "metres"));
    const QCommandLineOption visibility(
        QStringLiteral("visibility"),
        QCoreApplication::translate("CommandLine", "With --lights-from: the meteorological visibility in nautical "
                                                   "miles (10, the nominal, when only --eye-height is given); lights "
                                                   "beyond their luminous range are not listed."),
        QCoreApplication::translate("CommandLine", "miles"));
    parser.addOption(eyeHeight);
    parser.addOption(visibility);
    addQtOptions(parser);

    CommandLine line;
    if (arguments.size() > 1 && arguments.constLast() == u"--explain") {
        line.error = refusalLines(QCoreApplication::translate(
            "CommandLine", "--explain needs a chart entry, such as --explain \"Fl(2)W.10s\""));
        return line;
    }
    if (arguments.size() > 1 && arguments.constLast() == u"--lights-from") {
        line.error = refusalLines(QCoreApplication::translate(
            "CommandLine", "--lights-from needs a position, such as --lights-from \"50°08.3'N 4°59.8'W\""));
        return line;
    }
    if (!parser.parse(joinPosition(arguments))) {
        line.error = refusalLines(parser.errorText());
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = refusalLines(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                                     .arg(parser.positionalArguments().constFirst()));
        return line;
    }
    if (parser.isSet(explain) && parser.isSet(lightsFrom)) {
        line.error = refusalLines(
            QCoreApplication::translate("CommandLine", "--explain and --lights-from go one at a time."));
        return line;
    }
    if (parser.isSet(json) && !parser.isSet(explain) && !parser.isSet(lightsFrom)) {
        line.error = refusalLines(
            QCoreApplication::translate("CommandLine", "--json goes with --explain ENTRY or --lights-from POSITION."));
        return line;
    }
    if (parser.isSet(list) && !parser.isSet(lightsFrom) && !parser.isSet(nightChart)) {
        line.error = refusalLines(
            QCoreApplication::translate("CommandLine", "--list goes with --lights-from POSITION or --night-chart."));
        return line;
    }
    if (!readNight(parser, eyeHeight, visibility, line))
        return line;
    if (parser.isSet(lightsFrom)) {
        const QString position = parser.value(lightsFrom);
        if (!chart::readPosition(position)) {
            line.error = refusalLines(positionRefusal(position));
            return line;
        }
        line.lightsFrom = position;
    }
    line.listFile = parser.value(list);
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
