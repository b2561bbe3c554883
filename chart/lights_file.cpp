// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/lights_file.h"

#include "chart/enc_cells.h"
#include "chart/openseamap.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vardelume::chart {

namespace {

struct LightsFile
{
    Q_DECLARE_TR_FUNCTIONS(LightsFile)
};

// Enough of the start of a file to tell its kind: a list's header line, a JSON or XML opening.
constexpr qint64 FirstBytes = 64 * 1024;

QByteArray firstBytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(FirstBytes);
}

QByteArray withoutByteOrderMark(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

// The header of a list of lights names its columns, among them "name" and "characteristic".
bool looksLikeList(const QByteArray &firstBytes)
{
    const QByteArray bytes = withoutByteOrderMark(firstBytes);
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0 && bytes.size() >= FirstBytes)
        return false;
    QStringList columns;
    for (const QByteArray &column : bytes.left(end < 0 ? bytes.size() : end).split(','))
        columns << QString::fromUtf8(column.trimmed()).remove(u'"').trimmed();
    return columns.contains(QStringLiteral("name")) && columns.contains(QStringLiteral("characteristic"));
}

// ISO/IEC 8211, the encapsulation of IHO S-57: a leader of five digits of record length, the
// interchange level, then 'L' that marks the data descriptive record.
bool looksLikeIso8211(const QByteArray &bytes)
{
    if (bytes.size() < 24 || bytes.at(6) != 'L')
        return false;
    for (int i = 0; i < 5; ++i)
        if (bytes.at(i) < '0' || bytes.at(i) > '9')
            return false;
    return true;
}

// A folder of ENC cells (as an exchange set holds them, in folders of their own).
bool holdsEncCells(const QString &folder)
{
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    for (int looked = 0; files.hasNext() && looked < 1000; ++looked) {
        const QString path = files.next();
        // Nothing in it that is not a regular file is opened: a FIFO's open would block.
        if (!whyNotReadable(path, -1) && looksLikeIso8211(firstBytesOf(path).left(64)))
            return true;
    }
    return false;
}

ChartedLights refused(const QString &why)
{
    ChartedLights none;
    none.error = why;
    return none;
}

ChartedLights readList(const QString &path, const ReadingWatch &watch)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    ChartedLights lights = readChartedLights(file, watch);
    if (lights.error.isEmpty() && lights.lights.isEmpty())
        lights.error = lights.skipped.isEmpty()
                           ? LightsFile::tr("it holds no light")
                           : LightsFile::tr("it holds no light that reads (%1)").arg(lights.skipped.first());
    return lights;
}

LightsAndLand readEnc(const QString &path)
{
    EncCells cells = readEncCells(path);
    // The reason without the file's name, which the caller gives (a cell inside a folder keeps its own).
    const QString name = QFileInfo(path).fileName() + u' ';
    if (cells.lights.error.startsWith(name))
        cells.lights.error.remove(0, name.size());
    if (cells.lights.error.isEmpty() && cells.lights.lights.isEmpty())
        cells.lights.error = LightsFile::tr("it holds no light");
    return {std::move(cells.lights), std::move(cells.land), std::move(cells.coastline)};
}

} // namespace

LightsKind kindOfFirstBytes(const QByteArray &firstBytes)
{
    if (looksLikeIso8211(firstBytes))
        return LightsKind::EncCells;
    if (looksLikeOpenSeaMap(firstBytes.left(OpenSeaMapSniffBytes)))
        return LightsKind::OpenSeaMap;
    if (looksLikeList(firstBytes))
        return LightsKind::List;
    return LightsKind::Unknown;
}

LightsAndLand readLightsAndLandFrom(const QString &path, const ReadingWatch &watch)
{
    const QFileInfo info(path);
    LightsKind kind = LightsKind::Unknown;
    if (info.isDir()) {
        if (!holdsEncCells(path))
            return {refused(LightsFile::tr("it is a folder that holds no ENC cell")), {}, {}};
        kind = LightsKind::EncCells;
    } else {
        // No bound yet: a PBF extract or a cell may be larger than a file read whole.
        if (const auto why = whyNotReadable(path, -1))
            return {refused(*why), {}, {}};
        kind = kindOfFirstBytes(firstBytesOf(path));
    }
    LightsAndLand read;
    switch (kind) {
    case LightsKind::List:
        if (const auto why = whyNotReadable(path))
            return {refused(*why), {}, {}};
        read.lights = readList(path, watch);
        break;
    case LightsKind::OpenSeaMap: read.lights = readOpenSeaMap(path); break;
    case LightsKind::EncCells: read = readEnc(path); break;
    case LightsKind::Unknown:
        return {refused(LightsFile::tr("it is neither a list of lights (CSV with the columns name and "
                                       "characteristic), an OpenStreetMap file (Overpass JSON, OSM XML or PBF) "
                                       "nor an ENC cell")),
                {}, {}};
    }
    // Lights opened are named by their file, whichever reader read them.
    read.lights.sourceTitle = info.fileName();
    return read;
}

ChartedLights readLightsFrom(const QString &path, const ReadingWatch &watch)
{
    return readLightsAndLandFrom(path, watch).lights;
}

} // namespace vardelume::chart
