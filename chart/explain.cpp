// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/explain.h"

#include "chart/timing_rules.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vardelume::chart {

namespace {

QString phaseLine(const Phase &phase)
{
    // In the learner's language, as the readings in words are; the JSON form keeps its own words.
    QString line = phase.colour ? abbreviation(*phase.colour) : QCoreApplication::translate("vardelume::Phases", "dark");
    line += QStringLiteral(" %1 ms").arg(phase.ms);
    if (phase.brighter)
        line += QStringLiteral(", ") + QCoreApplication::translate("vardelume::Phases", "brighter");
    return line;
}

} // namespace

QString explainJson(const ChartEntry &entry)
{
    QJsonArray colours;
    for (Colour c : entry.colours)
        colours.append(abbreviation(c));
    QJsonArray phases;
    for (const Phase &p : phasesOfOnePeriod(entry)) {
        QJsonObject phase{{QStringLiteral("colour"), p.colour ? QJsonValue(abbreviation(*p.colour)) : QJsonValue()},
                          {QStringLiteral("ms"), p.ms}};
        if (p.brighter)
            phase.insert(QStringLiteral("brighter"), true);
        phases.append(phase);
    }
    const std::optional<int> period = playedPeriodMs(entry);
    const QJsonObject object{
        {QStringLiteral("entry"), int1Form(entry)},
        {QStringLiteral("reading"), readingInWords(entry)},
        {QStringLiteral("racon"), entry.racon},
        {QStringLiteral("period_ms"), period ? QJsonValue(*period) : QJsonValue()},
        {QStringLiteral("colours"), colours},
        {QStringLiteral("phases"), phases},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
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
