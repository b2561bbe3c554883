// SPDX-License-Identifier: GPL-3.0-or-later
// ENC cells by path: a base cell with its updates, or every cell under a folder, checked before GDAL
// opens them so that no pipe, device or giant file reaches the driver.
#include "chart/enc_cells.h"

#include "chart/enc_gdal.h"
#include "chart/input_file.h"
#include "chart/mercator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vardelume::chart {

namespace {

struct Enc
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Enc)
};

bool isBaseCellName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".000"));
}

// The numbers of the update files beside a base cell: "US4MD81M.001" ... in order.
QList<int> updatesBeside(const QFileInfo &base)
{
    QList<int> numbers;
    static const QRegularExpression update(QStringLiteral("^\\.(\\d{3})$"));
    const QString stem = base.completeBaseName();
    const QDir folder = base.dir();
    for (const QString &name : folder.entryList({stem + QStringLiteral(".???")}, QDir::Files | QDir::System)) {
        const auto match = update.match(name.mid(stem.size()));
        if (match.hasMatch() && match.captured(1).toInt() > 0)
            numbers << match.captured(1).toInt();
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Why the updates beside a cell cannot all be applied in order; empty when they can. GDAL applies
// .001, .002 ... until one is missing, so a gap would silently leave later updates out.
std::optional<QString> whyUpdatesNot(const QFileInfo &base, const QList<int> &updates)
{
    for (qsizetype k = 0; k < updates.size(); ++k) {
        const QString name = base.completeBaseName() + QStringLiteral(".%1").arg(updates[k], 3, 10, QLatin1Char('0'));
        if (updates[k] != k + 1)
            return Enc::tr("the update %1 lies beside it, but update %2 is missing, so the updates cannot be applied in order")
                .arg(name)
                .arg(k + 1);
        if (const auto why = whyNotReadable(base.dir().filePath(name)))
            return Enc::tr("its update %1 cannot be read: %2").arg(name, *why);
    }
    return std::nullopt;
}

// The cell's own reason a read is refused: it is an update alone, or not all its updates were applied.
std::optional<QString> whyCellRefused(const EncCellRead &read, int updatesPresent, bool fromFile)
{
    if (!read.error.isEmpty())
        return read.error;
    if (read.exchangePurpose == 2)
        return Enc::tr("it is an update, not a base cell: open its .000 file");
    if (fromFile && read.info.update != updatesPresent)
        return Enc::tr("GDAL applied its updates up to number %1 of the %2 beside it").arg(read.info.update).arg(updatesPresent);
    return std::nullopt;
}

void addRegion(QRectF &region, const QRectF &more)
{
    region = region.isNull() ? more : region.united(more);
}

void mergeCell(EncCells &into, EncCellRead &&read)
{
    into.cells << read.info.name;
    if (into.edition.isEmpty())
        into.edition = Enc::tr("%1, update %2").arg(read.info.edition).arg(read.info.update);
    if (!into.producer.split(QStringLiteral("; ")).contains(read.info.producer))
        into.producer = into.producer.isEmpty() ? read.info.producer : into.producer + QStringLiteral("; ") + read.info.producer;
    for (ChartedLight &light : encLights(read.features, read.info)) {
        addRegion(into.region, QRectF(light.position.longitude, light.position.latitude, 0, 0));
        into.lights.lights << std::move(light);
    }
    for (CoastRing &ring : read.land) {
        const QRectF b = ring.bounds;
        addRegion(into.region, QRectF(QPointF(b.left(), latitudeOfMercatorY(b.top())), QPointF(b.right(), latitudeOfMercatorY(b.bottom()))).normalized());
        into.land << std::move(ring);
    }
    into.coastline << read.coastline;
}

void setError(EncCells &cells, const QString &name, const QString &why)
{
    const QString line = Enc::tr("%1 does not read as an ENC cell: %2").arg(name, why.simplified());
    if (cells.error.isEmpty())
        cells.error = line;
    cells.lights.error = cells.error;
}

void readOneCell(EncCells &cells, const QString &path)
{
    const QFileInfo info(path);
    if (const auto why = whyNotReadable(path)) {
        setError(cells, info.fileName(), *why);
        return;
    }
    const QList<int> updates = updatesBeside(info);
    if (const auto why = whyUpdatesNot(info, updates)) {
        setError(cells, info.fileName(), *why);
        return;
    }
    EncCellRead read = readCellWithGdal(QFile::encodeName(info.absoluteFilePath()));
    if (const auto why = whyCellRefused(read, int(updates.size()), true)) {
        setError(cells, info.fileName(), *why);
        return;
    }
    mergeCell(cells, std::move(read));
}

// An exchange set keeps its cells in ENC_ROOT/CELL/CELL.000, so a few folders deep is enough; the walk
// is bounded so that opening "/" or a huge tree answers at once instead of searching the whole disk.
constexpr int CellFolderDepth = 4;
constexpr int MostEntriesSearched = 20000;

void findCells(const QDir &folder, int depth, int &searched, QStringList &cells, bool &updates)
{
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                                       QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (++searched > MostEntriesSearched)
            return;
        if (entry.isDir() && !entry.isSymLink()) {
            if (depth < CellFolderDepth)
                findCells(QDir(entry.filePath()), depth + 1, searched, cells, updates);
        } else if (isBaseCellName(entry.fileName().toUpper())) {
            cells << entry.filePath();
        } else if (entry.suffix().contains(QRegularExpression(QStringLiteral("^\\d{3}$")))) {
            updates = true;
        }
    }
}

QStringList cellsUnder(const QString &folder, bool *updatesOnly)
{
    QStringList cells;
    bool updates = false;
    int searched = 0;
    findCells(QDir(folder), 1, searched, cells, updates);
    cells.sort();
    *updatesOnly = cells.isEmpty() && updates;
    return cells;
}

} // namespace

EncCells readEncCells(const QString &path)
{
    EncCells cells;
    const QFileInfo info(path);
    if (info.isDir()) {
        bool updatesOnly = false;
        const QStringList found = cellsUnder(path, &updatesOnly);
        if (found.isEmpty())
            setError(cells, info.fileName().isEmpty() ? path : info.fileName(),
                     updatesOnly ? Enc::tr("the folder holds updates but no base cell (.000)") : Enc::tr("the folder holds no cell (.000)"));
        for (const QString &cell : found)
            readOneCell(cells, cell);
    } else if (info.exists() && info.isFile() && !isBaseCellName(info.fileName().toUpper())
               && info.suffix().contains(QRegularExpression(QStringLiteral("^\\d{3}$")))) {
        setError(cells, info.fileName(), Enc::tr("it is an update, not a base cell: open its .000 file"));
    } else {
        readOneCell(cells, path);
    }
    cells.lights.sourceTitle = cells.cells.isEmpty() ? info.fileName() : Enc::tr("ENC %1").arg(cells.cells.join(QStringLiteral(", ")));
    return cells;
}

EncCells readEncCellBytes(const QByteArray &bytes, const QString &name)
{
    EncCells cells;
    EncCellRead read = readCellFromMemory(bytes, name);
    if (const auto why = whyCellRefused(read, 0, false))
        setError(cells, name, *why);
    else
        mergeCell(cells, std::move(read));
    cells.lights.sourceTitle = name;
    return cells;
}

bool looksLikeEncCell(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        bool updatesOnly = false;
        return !cellsUnder(path, &updatesOnly).isEmpty() || updatesOnly;
    }
    if (isBaseCellName(info.fileName().toUpper()))
        return true;
    if (whyNotReadable(path))
        return false;
    // The leader of an ISO 8211 data descriptive record: five digits of record length, then interchange
    // level 3, leader identifier L, inline code extension E, version 1 (ISO/IEC 8211:1994, 6.2).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray leader = file.read(24);
    if (leader.size() < 24)
        return false;
    for (int k = 0; k < 5; ++k) {
        if (leader[k] < '0' || leader[k] > '9')
            return false;
    }
    return leader.mid(5, 4) == QByteArrayLiteral("3LE1");
}

} // namespace vardelume::chart
