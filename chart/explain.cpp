// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/explain.h"

#include "chart/timing_rules.h"

namespace vardelume::chart {

namespace {

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString phaseLine(const Phase &phase)
{
    QString line = phase.colour ? abbreviation(*phase.colour) : QStringLiteral("dark");
    line += QStringLiteral(" %1 ms").arg(phase.ms);
    if (phase.brighter)
        line += QStringLiteral(", brighter");
    return line;
}

} // namespace

QString explainJson(const ChartEntry &entry)
{
    QStringList colours;
    for (Colour c : entry.colours)
        colours << jsonString(abbreviation(c));
    QStringList phases;
    for (const Phase &p : phasesOfOnePeriod(entry)) {
        QString phase = QStringLiteral("{\"colour\": %1, \"ms\": %2")
                            .arg(p.colour ? jsonString(abbreviation(*p.colour)) : QStringLiteral("null"))
                            .arg(p.ms);
        if (p.brighter)
            phase += QStringLiteral(", \"brighter\": true");
        phases << phase + u'}';
    }
    const std::optional<int> period = playedPeriodMs(entry);
    return QStringLiteral("{\"entry\": %1, \"reading\": %2, \"racon\": %3, \"period_ms\": %4, "
                          "\"colours\": [%5], \"phases\": [%6]}")
        .arg(jsonString(int1Form(entry)), jsonString(readingInWords(entry)),
             entry.racon ? QStringLiteral("true") : QStringLiteral("false"),
             period ? QString::number(*period) : QStringLiteral("null"), colours.join(QStringLiteral(", ")),
             phases.join(QStringLiteral(", ")));
}

std::optional<QString> explainEntry(const QString &entry, bool json, QTextStream &out)
{
    QString text = entry;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    const ReadResult read = readChartEntry(text);
    if (!read.ok())
        return read.refusal->message;
    if (json) {
        out << explainJson(*read.entry) << Qt::endl;
        return std::nullopt;
    }
    out << int1Form(*read.entry) << u'\n' << readingInWords(*read.entry) << u'\n';
    for (const Phase &phase : phasesOfOnePeriod(*read.entry))
        out << phaseLine(phase) << u'\n';
    out.flush();
    return std::nullopt;
}

} // namespace vardelume::chart
