// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_list.h"

#include "chart/chart_entry.h"
#include "chart/list_places.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vardelume::chart {

namespace {

// The longest field a list of lights holds, and more: Pub. 114's longest remark has a few hundred
// characters. A longer field is no list's, and reading on would cost minutes.
constexpr int MaxFieldLength = 4096;

// Splits CSV text into records of fields; quoted fields may hold commas, doubled quotes and newlines.
class CsvReader
{
public:
    explicit CsvReader(const QString &text) : text_(text) {}

    bool atEnd() const { return i_ >= text_.size(); }
    int line() const { return line_; }

    std::optional<QStringList> record(QString *error)
    {
        QStringList fields;
        QString field;
        bool quoted = false;
        const int startLine = line_;
        while (i_ < text_.size()) {
            if (field.size() > MaxFieldLength) {
                if (error)
                    *error = QStringLiteral("line %1: a field holds more than %2 characters, more than any list of lights")
                                 .arg(startLine)
                                 .arg(MaxFieldLength);
                return std::nullopt;
            }
            const QChar c = text_[i_++];
            if (quoted) {
                if (c == u'"') {
                    if (i_ < text_.size() && text_[i_] == u'"') {
                        field += u'"';
                        ++i_;
                    } else {
                        quoted = false;
                    }
                } else {
                    if (c == u'\n')
                        ++line_;
                    field += c;
                }
            } else if (c == u'"') {
                quoted = true;
            } else if (c == u',') {
                fields << field;
                field.clear();
            } else if (c == u'\n' || c == u'\r') {
                if (c == u'\r' && i_ < text_.size() && text_[i_] == u'\n')
                    ++i_;
                ++line_;
                fields << field;
                return fields;
            } else {
                field += c;
            }
        }
        if (quoted) {
            if (error)
                *error = QStringLiteral("line %1: a quoted field is not closed").arg(startLine);
            return std::nullopt;
        }
        fields << field;
        return fields;
    }

private:
    QString text_;
    int i_ = 0;
    int line_ = 1;
};

QList<LightListEntry> withPlaces(QList<LightListEntry> entries)
{
    const QStringList places = fullPlaces(entries);
    for (qsizetype k = 0; k < entries.size(); ++k)
        entries[k].place = places.at(k);
    return entries;
}

} // namespace

QList<LightListEntry> readLightList(QIODevice &device, QString *error)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(device.readAll());
    CsvReader csv(text);
    QList<LightListEntry> entries;
    const auto header = csv.record(error);
    if (!header)
        return entries;
    QHash<QString, int> column;
    for (int k = 0; k < header->size(); ++k)
        column.insert(header->at(k).trimmed(), k);
    for (const char *name : {"name", "characteristic"}) {
        if (!column.contains(QLatin1String(name))) {
            if (error)
                *error = QStringLiteral("line 1: no column '%1'").arg(QLatin1String(name));
            return entries;
        }
    }
    while (!csv.atEnd()) {
        const int line = csv.line();
        const auto fields = csv.record(error);
        if (!fields)
            return withPlaces(std::move(entries));
        if (fields->size() == 1 && fields->first().trimmed().isEmpty())
            continue;
        const auto field = [&](const char *name) {
            return fields->value(column.value(QLatin1String(name), -1)).trimmed();
        };
        LightListEntry entry;
        entry.line = line;
        entry.featureNumber = field("featureNumber");
        entry.name = field("name");
        entry.position = field("position");
        entry.characteristic = field("characteristic");
        entry.heightFeetMeters = field("heightFeetMeters");
        entry.range = field("range");
        entry.structure = field("structure");
        entry.remarks = field("remarks");
        // Headings keep their dashes: they say how deep the heading stands.
        const auto heading = [&](const char *name) { return fields->value(column.value(QLatin1String(name), -1)); };
        entry.regionHeading = heading("regionHeading");
        entry.subregionHeading = heading("subregionHeading");
        entry.localHeading = heading("localHeading");
        entries << entry;
    }
    return withPlaces(std::move(entries));
}

QString chartEntryText(const LightListEntry &entry)
{
    const QString text = entry.characteristic;
    const ReadResult read = readChartEntry(text);
    if (!read.ok() || !read.entry->directional || read.entry->rhythm != Rhythm::Fixed)
        return text;
    // The first sector of the remarks names the class: "Iso.G. 299°-304°, Iso.W.-306°".
    const QString firstWord = entry.remarks.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const ReadResult sector = readChartEntry(firstWord);
    if (!sector.ok() || sector.entry->racon || sector.entry->rhythm == Rhythm::Fixed || sector.entry->directional)
        return text;
    ChartEntry rhythm = *sector.entry;
    rhythm.colours.clear();
    rhythm.periodMs.reset();
    rhythm.listedPhases.clear();
    rhythm.lampCount = 1;
    const int dir = text.indexOf(QStringLiteral("dir"), 0, Qt::CaseInsensitive);
    int after = dir + 3;
    while (after < text.size() && (text[after] == u'.' || text[after] == u' '))
        ++after;
    return text.left(after) + int1Form(rhythm) + text.mid(after);
}

ReadResult readListEntry(const LightListEntry &entry)
{
    ReadResult read = readChartEntry(chartEntryText(entry));
    if (!read.ok() || read.entry->racon)
        return read;
    ChartEntry &e = *read.entry;
    const QStringList height = entry.heightFeetMeters.split(u'\n', Qt::SkipEmptyParts);
    bool metres = false;
    const double elevation = height.value(1).trimmed().toDouble(&metres);
    if (!e.elevationMetres && metres && elevation <= MaxElevationMetres)
        e.elevationMetres = elevation;
    if (e.rangesMiles.isEmpty()) {
        static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
        for (auto match = number.globalMatch(entry.range); match.hasNext();) {
            // A number of hundreds of digits is no range (it would read as infinity).
            const double miles = match.next().captured().toDouble();
            if (miles <= MaxRangeMiles)
                e.rangesMiles << miles;
        }
    }
    return read;
}

} // namespace vardelume::chart
