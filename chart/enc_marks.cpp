// SPDX-License-Identifier: GPL-3.0-or-later
// What an ENC light stands on: the buoy, beacon, light float, light vessel or landmark at its place, its
// topmark, and a fog signal or racon there (S-57 Appendix A object classes), in OpenSeaMap's words.
#include "chart/enc_codes.h"
#include "chart/enc_features.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace vardelume::chart {

namespace {

struct Enc
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Enc)
};

// The object classes of marks, as OpenSeaMap's seamark:type; buoys and beacons by their BOYSHP or
// BCNSHP, a landmark by its CATLMK.
struct MarkClass
{
    const char *objectClass;
    const char *type;
    char shape;     // 'o' buoy shape, 'e' beacon shape, 'l' landmark category, 0 none
    char category;  // 'c' cardinal, 'l' lateral, 0 none
};
constexpr MarkClass MarkClasses[] = {
    {"BOYCAR", "buoy_cardinal", 'o', 'c'},      {"BOYLAT", "buoy_lateral", 'o', 'l'},
    {"BOYSAW", "buoy_safe_water", 'o', 0},      {"BOYSPP", "buoy_special_purpose", 'o', 0},
    {"BOYISD", "buoy_isolated_danger", 'o', 0}, {"BCNCAR", "beacon_cardinal", 'e', 'c'},
    {"BCNLAT", "beacon_lateral", 'e', 'l'},     {"BCNSAW", "beacon_safe_water", 'e', 0},
    {"BCNSPP", "beacon_special_purpose", 'e', 0}, {"BCNISD", "beacon_isolated_danger", 'e', 0},
    {"LITFLT", "light_float", 0, 0},            {"LITVES", "light_vessel", 0, 0},
    {"LNDMRK", "landmark", 'l', 0},
};

const MarkClass *markClass(const QString &objectClass)
{
    for (const MarkClass &mark : MarkClasses) {
        if (objectClass == QLatin1String(mark.objectClass))
            return &mark;
    }
    return nullptr;
}

// A coded value in words, or the code kept as not read.
QString coded(const EncFeature &f, const char *acronym, QString (*words)(int), QStringList &unread)
{
    const QList<int> codes = f.codes(acronym);
    if (codes.isEmpty())
        return {};
    const QString word = words(codes.first());
    if (word.isEmpty())
        unread << QStringLiteral("%1=%2").arg(QLatin1String(acronym), f.value(acronym));
    return word;
}

QStringList colourWords(const EncFeature &f, QStringList &unread)
{
    QStringList words;
    for (int code : f.codes("COLOUR")) {
        const QString word = s57ColourWord(code);
        if (word.isEmpty())
            unread << QStringLiteral("COLOUR=%1").arg(code);
        else
            words << word;
    }
    return words;
}

StandsOn markOf(const EncFeature &f, const MarkClass &mark, QStringList &unread)
{
    StandsOn on;
    on.type = QString::fromLatin1(mark.type);
    if (mark.category == 'c')
        on.category = coded(f, "CATCAM", s57CardinalCategory, unread);
    else if (mark.category == 'l')
        on.category = coded(f, "CATLAM", s57LateralCategory, unread);
    if (mark.shape == 'o')
        on.shape = coded(f, "BOYSHP", s57BuoyShape, unread);
    else if (mark.shape == 'e')
        on.shape = coded(f, "BCNSHP", s57BeaconShape, unread);
    else if (mark.shape == 'l')
        on.shape = coded(f, "CATLMK", s57LandmarkCategory, unread);
    on.colours = colourWords(f, unread);
    on.colourPattern = coded(f, "COLPAT", s57ColourPattern, unread);
    const QList<int> system = f.codes("MARSYS");
    if (!system.isEmpty() && (system.first() == 1 || system.first() == 2))
        on.system = system.first() == 1 ? QStringLiteral("iala-a") : QStringLiteral("iala-b");
    return on;
}

// The mark's kind as lists of lights name it ("North cardinal", "Port lateral", "Safe water").
QString kindWords(const StandsOn &on)
{
    static const QHash<QString, QString> lateral{{QStringLiteral("port"), QStringLiteral("Port lateral")},
                                                 {QStringLiteral("starboard"), QStringLiteral("Starboard lateral")},
                                                 {QStringLiteral("preferred_channel_port"), QStringLiteral("Preferred channel to port")},
                                                 {QStringLiteral("preferred_channel_starboard"), QStringLiteral("Preferred channel to starboard")}};
    const QString kind = on.type.section(QLatin1Char('_'), 1);
    if (kind == QLatin1String("cardinal") && !on.category.isEmpty())
        return on.category.left(1).toUpper() + on.category.mid(1) + QStringLiteral(" cardinal");
    if (kind == QLatin1String("lateral"))
        return lateral.value(on.category, QStringLiteral("Lateral"));
    QString words = QString(kind.isEmpty() ? on.type : kind).replace(QLatin1Char('_'), QLatin1Char(' '));
    return words.left(1).toUpper() + words.mid(1);
}

// The structure in the words of a list's structure column, which the pane's picture of the mark reads:
// "Port lateral buoy, IALA region B, pillar, green; topmark: cylinder, green". English, as a list's is.
QString markWords(const StandsOn &on)
{
    const QString body = on.type.section(QLatin1Char('_'), 0, 0);
    QStringList parts{kindWords(on) + (body == QLatin1String("buoy") || body == QLatin1String("beacon") ? u' ' + body : QString())};
    if (!on.system.isEmpty())
        parts << QStringLiteral("IALA region ") + on.system.right(1).toUpper();
    parts << on.shape;
    if (!on.colours.isEmpty())
        parts << on.colours.join(QLatin1Char('/')) + (on.colourPattern.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(on.colourPattern));
    parts.removeAll(QString());
    QString text = parts.join(QStringLiteral(", "));
    if (!on.topmarkShape.isEmpty())
        text += QStringLiteral("; topmark: ") + QStringList{on.topmarkShape, on.topmarkColours.join(QLatin1Char('/'))}.join(QStringLiteral(", "));
    return text;
}

QString fogSignal(const EncFeature &f, QStringList &unread)
{
    QString text = Enc::tr("Fog signal");
    const QString kind = coded(f, "CATFOG", s57FogSignal, unread);
    if (!kind.isEmpty())
        text += QStringLiteral(": ") + kind;
    if (const auto period = f.number("SIGPER"); period && *period > 0)
        text += Enc::tr(", every %1 s").arg(*period);
    return text;
}

// A racon's Morse letter is its SIGGRP: "(K)".
QString racon(const EncFeature &f)
{
    const QString group = f.value("SIGGRP").simplified();
    return group.isEmpty() ? Enc::tr("Racon") : Enc::tr("Racon %1").arg(group);
}

} // namespace

EncStructure encStructure(const QList<const EncFeature *> &atPlace, int cellSystem)
{
    EncStructure out;
    QStringList topmarkShapes, topmarkColours;
    for (const EncFeature *f : atPlace) {
        if (const MarkClass *mark = markClass(f->objectClass); mark && !out.standsOn) {
            out.standsOn = markOf(*f, *mark, out.unread);
            out.name = f->value("OBJNAM").simplified();
        } else if (f->objectClass == QLatin1String("TOPMAR") && topmarkShapes.isEmpty()) {
            topmarkShapes << coded(*f, "TOPSHP", s57TopmarkShape, out.unread);
            topmarkColours = colourWords(*f, out.unread);
        } else if (f->objectClass == QLatin1String("FOGSIG")) {
            out.remarks << fogSignal(*f, out.unread);
        } else if (f->objectClass == QLatin1String("RTPBCN")) {
            out.remarks << racon(*f);
        }
    }
    if (out.standsOn && !topmarkShapes.isEmpty()) {
        out.standsOn->topmarkShape = topmarkShapes.first();
        out.standsOn->topmarkColours = topmarkColours;
    }
    if (out.standsOn && out.standsOn->system.isEmpty() && (cellSystem == 1 || cellSystem == 2))
        out.standsOn->system = cellSystem == 1 ? QStringLiteral("iala-a") : QStringLiteral("iala-b");
    if (out.standsOn)
        out.structure = markWords(*out.standsOn);
    return out;
}

std::optional<double> EncFeature::number(const char *acronym) const
{
    const QString text = value(acronym);
    bool ok = false;
    const double n = text.toDouble(&ok);
    return ok && std::isfinite(n) ? std::optional(n) : std::nullopt;
}

QList<int> EncFeature::codes(const char *acronym) const
{
    QList<int> out;
    for (const QString &part : value(acronym).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = part.trimmed().toInt(&ok);
        if (ok)
            out << code;
    }
    return out;
}

} // namespace vardelume::chart
