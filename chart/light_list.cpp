// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_list.h"

#include "chart/chart_entry.h"
#include "chart/input_file.h"
#include "chart/list_places.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace vardelume::chart {

namespace {

// Splits CSV into records of fields as it reads the device, a block at a time, so that memory holds the
// entries read and one block, never the whole file; quoted fields may hold commas, doubled quotes and
// newlines.
class CsvReader
{
public:
    explicit CsvReader(QIODevice &device, const ReadingWatch &reading) : device_(device), reading_(reading) {}

    bool atEnd() { return !available(); }
    int line() const { return line_; }
    // Why the reading stopped before the end: cancelled, or the file too large; empty otherwise.
    const QString &problem() const { return problem_; }

    std::optional<QStringList> record(QString *error)
    {
        QStringList fields;
        QString field;
        bool quoted = false;
        const int startLine = line_;
        const auto refuse = [&](const QString &why) {
            if (error)
                *error = why;
            return std::nullopt;
        };
        while (available()) {
            // A longer field is no list's, and reading on would cost minutes.
            if (field.size() > MaxListFieldChars)
                return refuse(QStringLiteral("line %1: a field holds more than %2 characters, more than any list of lights")
                                  .arg(startLine)
                                  .arg(MaxListFieldChars));
            const QChar c = take();
            if (quoted) {
                if (c == u'"') {
                    if (available() && peek() == u'"') {
                        field += u'"';
                        take();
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
                if (c == u'\r' && available() && peek() == u'\n')
                    take();
                ++line_;
                fields << field;
                return fields;
            } else {
                field += c;
            }
        }
        if (!problem_.isEmpty())
            return refuse(problem_);
        if (quoted)
            return refuse(QStringLiteral("line %1: a quoted field is not closed").arg(startLine));
        fields << field;
        return fields;
    }

private:
    static constexpr qint64 BlockBytes = 64 * 1024;

    // Whether a character is left, reading the next block when the last one is used up.
    bool available()
    {
        while (i_ >= text_.size() && problem_.isEmpty() && !device_.atEnd()) {
            if (reading_.cancelled && reading_.cancelled()) {
                problem_ = QStringLiteral("the reading was cancelled");
                break;
            }
            const QByteArray block = device_.read(BlockBytes);
            if (block.isEmpty())
                break;
            read_ += block.size();
            if (read_ > MaxWholeFileBytes) {
                problem_ = QStringLiteral("it holds more than %1 MB").arg(MaxWholeFileBytes / (1024 * 1024));
                break;
            }
            text_ = utf8_(block);
            i_ = 0;
            if (reading_.progressed && device_.size() > 0)
                reading_.progressed(0.5 * double(std::min(read_, device_.size())) / double(device_.size()));
        }
        return i_ < text_.size() && problem_.isEmpty();
    }
    QChar peek() const { return text_[i_]; }
    QChar take() { return text_[i_++]; }

    QIODevice &device_;
    const ReadingWatch &reading_;
    QStringDecoder utf8_{QStringDecoder::Utf8};
    QString text_;
    qsizetype i_ = 0;
    qint64 read_ = 0;
    QString problem_;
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

QList<LightListEntry> readLightList(QIODevice &device, QString *error, const ReadingWatch &reading)
{
    CsvReader csv(device, reading);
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
    if (!csv.problem().isEmpty() && error)
        *error = csv.problem();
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
