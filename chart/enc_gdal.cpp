// SPDX-License-Identifier: GPL-3.0-or-later
// GDAL's S-57 driver (OGR), through its C API: the cell opened with its updates, its features copied out
// into Qt types, GDAL's messages collected instead of printed.
#include "chart/enc_gdal.h"

#include "chart/mercator.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_api.h>

#include <mutex>

namespace vardelume::chart {

namespace {

struct Enc
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Enc)
};

// The object classes read besides LIGHTS: what a light stands on and what shares its place.
constexpr const char *PlaceClasses[] = {"BOYCAR", "BOYLAT", "BOYSAW", "BOYSPP", "BOYISD", "BCNCAR", "BCNLAT",
                                        "BCNSAW", "BCNSPP", "BCNISD", "LITFLT", "LITVES", "LNDMRK", "TOPMAR",
                                        "FOGSIG", "RTPBCN"};

// GDAL's messages of one thread while a cell is read, instead of its printing them to standard error.
class GdalMessages
{
public:
    GdalMessages()
    {
        CPLErrorReset();
        CPLPushErrorHandlerEx(&collect, this);
    }
    ~GdalMessages() { CPLPopErrorHandler(); }
    GdalMessages(const GdalMessages &) = delete;
    GdalMessages &operator=(const GdalMessages &) = delete;

    // The first failure, on one line; empty when there was none.
    QString failure() const { return failure_; }
    // GDAL's reason without the path it quotes ("`/tmp/x.000' not recognized ...") and its hints after " -- ".
    QString reason(const QByteArray &gdalPath) const
    {
        QString text = failure_;
        text.remove(QStringLiteral("`%1' ").arg(QString::fromLocal8Bit(gdalPath)));
        text = text.section(QStringLiteral(" -- "), 0, 0).trimmed();
        return text.isEmpty() ? text : Enc::tr("GDAL: %1").arg(text);
    }

private:
    static void CPL_STDCALL collect(CPLErr level, CPLErrorNum, const char *message)
    {
        auto *self = static_cast<GdalMessages *>(CPLGetErrorHandlerUserData());
        if (!self || level < CE_Failure || !self->failure_.isEmpty())
            return;
        self->failure_ = QString::fromUtf8(message).simplified();
    }
    QString failure_;
};

void setUpGdal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Debug messages off before any driver speaks; no driver but S-57 is asked to open a cell.
        CPLSetConfigOption("CPL_DEBUG", "OFF");
        // The driver's options are the trainer's own: none from the environment's OGR_S57_OPTIONS, and the
        // standard's object classes, not a profile's (S57_PROFILE).
        CPLSetConfigOption("OGR_S57_OPTIONS", "");
        CPLSetConfigOption("S57_PROFILE", "");
        GDALAllRegister();
    });
}

// The S-57 driver names the object classes and attributes from s57objectclasses.csv (Debian's
// gdal-data); without it every feature would come as a bare record.
bool gdalHasS57Tables()
{
    if (const char *folder = CPLGetConfigOption("S57_CSV", nullptr))
        return QFile::exists(QFile::decodeName(folder) + QStringLiteral("/s57objectclasses.csv"));
    return CPLFindFile("gdal", "s57objectclasses.csv") != nullptr;
}

QString fieldText(OGRFeatureH feature, int index, OGRFieldType type)
{
    if (type == OFTStringList || type == OFTIntegerList) {
        QStringList parts;
        if (type == OFTStringList) {
            for (char **list = OGR_F_GetFieldAsStringList(feature, index); list && *list; ++list)
                parts << QString::fromUtf8(*list);
        } else {
            int count = 0;
            const int *values = OGR_F_GetFieldAsIntegerList(feature, index, &count);
            for (int k = 0; k < count; ++k)
                parts << QString::number(values[k]);
        }
        return parts.join(QLatin1Char(','));
    }
    if (type == OFTReal)
        return QString::number(OGR_F_GetFieldAsDouble(feature, index), 'g', 12);
    return QString::fromUtf8(OGR_F_GetFieldAsString(feature, index));
}

EncFeature featureOf(OGRFeatureH feature, OGRFeatureDefnH definition, const char *objectClass)
{
    EncFeature out;
    out.objectClass = QString::fromLatin1(objectClass);
    const int fields = OGR_FD_GetFieldCount(definition);
    for (int k = 0; k < fields; ++k) {
        if (!OGR_F_IsFieldSetAndNotNull(feature, k))
            continue;
        OGRFieldDefnH field = OGR_FD_GetFieldDefn(definition, k);
        out.attributes.insert(QString::fromUtf8(OGR_Fld_GetNameRef(field)), fieldText(feature, k, OGR_Fld_GetType(field)));
    }
    out.lnam = out.attributes.value(QStringLiteral("LNAM"));
    return out;
}

void readPoints(GDALDatasetH dataset, const char *objectClass, QList<EncFeature> &out)
{
    OGRLayerH layer = GDALDatasetGetLayerByName(dataset, objectClass);
    if (!layer)
        return;
    OGR_L_ResetReading(layer);
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
        if (geometry && wkbFlatten(OGR_G_GetGeometryType(geometry)) == wkbPoint && !OGR_G_IsEmpty(geometry)) {
            EncFeature read = featureOf(feature, definition, objectClass);
            read.position = {OGR_G_GetY(geometry, 0), OGR_G_GetX(geometry, 0)};
            if (std::abs(read.position.latitude) <= 90 && std::abs(read.position.longitude) <= 180)
                out << std::move(read);
        }
        OGR_F_Destroy(feature);
    }
}

QList<QPointF> mercatorPoints(OGRGeometryH line)
{
    QList<QPointF> points;
    const int count = OGR_G_GetPointCount(line);
    points.reserve(count);
    for (int k = 0; k < count; ++k) {
        const double lat = OGR_G_GetY(line, k), lon = OGR_G_GetX(line, k);
        if (std::abs(lat) < 85 && std::abs(lon) <= 180)
            points << mercator(lon, lat);
    }
    return points;
}

double signedArea(const QList<QPointF> &ring)
{
    double twice = 0;
    for (qsizetype k = 0; k < ring.size(); ++k) {
        const QPointF &a = ring[k], &b = ring[(k + 1) % ring.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

QRectF boundsOf(const QList<QPointF> &points)
{
    double left = points.first().x(), right = left, bottom = points.first().y(), top = bottom;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

// A polygon's rings with land on their left: the outer counterclockwise at level 1, its holes clockwise.
void addPolygon(OGRGeometryH polygon, QList<CoastRing> &land)
{
    const int rings = OGR_G_GetGeometryCount(polygon);
    for (int k = 0; k < rings; ++k) {
        CoastRing ring;
        ring.level = k == 0 ? 1 : 2;
        ring.points = mercatorPoints(OGR_G_GetGeometryRef(polygon, k));
        if (ring.points.size() > 1 && ring.points.first() == ring.points.last())
            ring.points.removeLast();
        if (ring.points.size() < 3)
            continue;
        if ((signedArea(ring.points) > 0) != (ring.level == 1))
            std::reverse(ring.points.begin(), ring.points.end());
        ring.bounds = boundsOf(ring.points);
        land << std::move(ring);
    }
}

void readLand(GDALDatasetH dataset, EncCellRead &out)
{
    for (const char *name : {"LNDARE", "COALNE"}) {
        OGRLayerH layer = GDALDatasetGetLayerByName(dataset, name);
        if (!layer)
            continue;
        OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
            const OGRwkbGeometryType type = geometry ? wkbFlatten(OGR_G_GetGeometryType(geometry)) : wkbUnknown;
            if (type == wkbPolygon)
                addPolygon(geometry, out.land);
            else if (type == wkbMultiPolygon)
                for (int k = 0; k < OGR_G_GetGeometryCount(geometry); ++k)
                    addPolygon(OGR_G_GetGeometryRef(geometry, k), out.land);
            else if (type == wkbLineString && QLatin1String(name) == QLatin1String("COALNE"))
                out.coastline << mercatorPoints(geometry);
            else if (type == wkbMultiLineString && QLatin1String(name) == QLatin1String("COALNE"))
                for (int k = 0; k < OGR_G_GetGeometryCount(geometry); ++k)
                    out.coastline << mercatorPoints(OGR_G_GetGeometryRef(geometry, k));
            OGR_F_Destroy(feature);
        }
    }
    out.coastline.removeIf([](const QList<QPointF> &line) { return line.size() < 2; });
}

// The producing agency by its S-57 code, from GDAL's s57agencies.csv (IHO S-62); the code where the
// table does not have it.
QString agencyName(int code)
{
    const char *table = CPLFindFile("gdal", "s57agencies.csv");
    QFile file(table ? QFile::decodeName(table) : QString());
    if (table && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
            if (fields.size() >= 4 && fields[2].toInt() == code)
                return fields.mid(3).join(QLatin1Char(',')).trimmed();
        }
    }
    return Enc::tr("agency %1").arg(code);
}

void readDatasetInfo(GDALDatasetH dataset, EncCellRead &out)
{
    OGRLayerH layer = GDALDatasetGetLayerByName(dataset, "DSID");
    OGRFeatureH dsid = layer ? (OGR_L_ResetReading(layer), OGR_L_GetNextFeature(layer)) : nullptr;
    if (!dsid)
        return;
    const EncFeature f = featureOf(dsid, OGR_L_GetLayerDefn(layer), "DSID");
    OGR_F_Destroy(dsid);
    out.info.name = f.value("DSID_DSNM").section(QLatin1Char('.'), 0, 0);
    out.info.edition = f.value("DSID_EDTN");
    out.info.update = f.value("DSID_UPDN").toInt();
    out.exchangePurpose = f.value("DSID_EXPP").toInt();
    out.info.producer = agencyName(f.value("DSID_AGEN").toInt());
}

// The buoyage system of the cell's navigational system areas (M_NSYS), where they name only one.
int cellMarkSystem(GDALDatasetH dataset)
{
    OGRLayerH layer = GDALDatasetGetLayerByName(dataset, "M_NSYS");
    if (!layer)
        return 0;
    QSet<int> systems;
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        const int field = OGR_F_GetFieldIndex(feature, "MARSYS");
        if (field >= 0 && OGR_F_IsFieldSetAndNotNull(feature, field))
            systems << OGR_F_GetFieldAsInteger(feature, field);
        OGR_F_Destroy(feature);
    }
    return systems.size() == 1 ? *systems.begin() : 0;
}

} // namespace

EncCellRead readCellWithGdal(const QByteArray &gdalPath)
{
    setUpGdal();
    EncCellRead out;
    GdalMessages messages;
    if (!gdalHasS57Tables()) {
        out.error = Enc::tr("GDAL's S-57 tables (s57objectclasses.csv, Debian's gdal-data) are not installed");
        return out;
    }
    const char *drivers[] = {"S57", nullptr};
    const char *options[] = {"UPDATES=APPLY", "RETURN_PRIMITIVES=OFF", "RETURN_LINKAGES=OFF", "LNAM_REFS=ON",
                             "SPLIT_MULTIPOINT=OFF", "ADD_SOUNDG_DEPTH=OFF", "RECODE_BY_DSSI=ON", nullptr};
    GDALDatasetH dataset = GDALOpenEx(gdalPath.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR,
                                      drivers, options, nullptr);
    if (!dataset) {
        out.error = messages.failure().isEmpty() ? Enc::tr("GDAL's S-57 driver does not open it") : messages.reason(gdalPath);
        return out;
    }
    readDatasetInfo(dataset, out);
    if (messages.failure().isEmpty()) {
        readPoints(dataset, "LIGHTS", out.features);
        for (const char *name : PlaceClasses)
            readPoints(dataset, name, out.features);
        readLand(dataset, out);
        out.info.markSystem = cellMarkSystem(dataset);
    }
    GDALClose(dataset);
    out.error = messages.reason(gdalPath);
    if (out.error.isEmpty() && out.info.name.isEmpty())
        out.error = Enc::tr("it has no data set identification (DSID)");
    return out;
}

EncCellRead readCellFromMemory(const QByteArray &bytes, const QString &name)
{
    setUpGdal();
    static QAtomicInteger<quint64> serial;
    const QByteArray path = QByteArrayLiteral("/vsimem/vardelume/") + QByteArray::number(serial.fetchAndAddRelaxed(1))
                            + QByteArrayLiteral("/") + QFile::encodeName(name).replace('/', '_');
    VSILFILE *file = VSIFileFromMemBuffer(path.constData(), reinterpret_cast<GByte *>(const_cast<char *>(bytes.constData())),
                                          vsi_l_offset(bytes.size()), FALSE);
    if (!file)
        return EncCellRead{{}, 0, {}, {}, {}, Enc::tr("GDAL cannot hold it in memory")};
    VSIFCloseL(file);
    EncCellRead read = readCellWithGdal(path);
    VSIUnlink(path.constData());
    return read;
}

} // namespace vardelume::chart
