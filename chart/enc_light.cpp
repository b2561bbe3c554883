// SPDX-License-Identifier: GPL-3.0-or-later
// One LIGHTS feature's attributes (S-57 Appendix A, object class 75) in the parts of a chart's light.
#include "chart/enc_codes.h"
#include "chart/enc_place.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace vardelume::chart {

namespace {

struct Enc
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Enc)
};

QString detail(const char *acronym, const QString &value, const QString &why = {})
{
    return QStringLiteral("%1=%2").arg(QLatin1String(acronym), value) + (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why));
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// SIGGRP: "(2)", "(2+1)", "(2)(1)", "(A)" for Morse, "()" or "(1)" for no group (S-57 Appendix A, 141).
struct Groups
{
    QList<int> counts;
    QString morse;
    bool ok = true;
};

Groups readGroups(const QString &siggrp)
{
    Groups groups;
    static const QRegularExpression bracket(QStringLiteral("\\(([^()]*)\\)"));
    const QString text = siggrp.simplified().remove(QLatin1Char(' '));
    qsizetype covered = 0;
    for (auto it = bracket.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        covered += match.capturedLength();
        const QString inside = match.captured(1);
        if (inside.isEmpty())
            continue;
        if (inside.contains(QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$"))) && !inside.front().isDigit()) {
            groups.morse += inside.toUpper();
            continue;
        }
        for (const QString &part : inside.split(QLatin1Char('+'))) {
            bool ok = false;
            const int n = part.toInt(&ok);
            groups.ok = groups.ok && ok && n > 0 && n < 100;
            groups.counts << n;
        }
    }
    groups.ok = groups.ok && covered == text.size();
    return groups;
}

// The class as INT 1 prints it from LITCHR and SIGGRP; empty, with `unread` told, where it cannot be.
QString classText(const EncFeature &f, QStringList &unread)
{
    const QString litchr = f.value("LITCHR");
    if (litchr.isEmpty()) {
        unread << detail("LITCHR", Enc::tr("not given"));
        return {};
    }
    const S57Character *c = s57Character(litchr.toInt());
    if (!c || !c->int1) {
        unread << detail("LITCHR", litchr, c ? QString::fromLatin1(c->meaning) : Enc::tr("not in the S-57 catalogue"));
        return {};
    }
    QString text = QString::fromLatin1(c->int1);
    const QString siggrp = f.value("SIGGRP");
    const Groups groups = readGroups(siggrp);
    if (!groups.ok)
        unread << detail("SIGGRP", siggrp);
    else if (c->code == 12)
        text += QStringLiteral("(%1)").arg(groups.morse);
    else if (c->plusLongFlash)
        text += (groups.counts.isEmpty() ? QString() : QStringLiteral("(%1)").arg(groups.counts.first())) + QStringLiteral("+LFl");
    else if (!groups.counts.isEmpty() && groups.counts != QList<int>{1})
        text += groupsForm(groups.counts);
    if (c->alternating)
        text = c->code == 28 ? QStringLiteral("Al") : QStringLiteral("Al.") + text;
    return text;
}

QList<Colour> lightColours(const EncFeature &f, QStringList &unread)
{
    QList<Colour> colours;
    for (int code : f.codes("COLOUR")) {
        if (const auto colour = s57LightColour(code))
            colours << *colour;
        else
            unread << detail("COLOUR", QString::number(code), s57ColourWord(code));
    }
    return colours;
}

// SIGSEQ: lit and eclipsed seconds, eclipses in brackets: "00.4+(03.6)".
QList<ListedPhase> readSequence(const QString &sigseq, bool *ok)
{
    QList<ListedPhase> phases;
    *ok = true;
    for (QString part : sigseq.simplified().remove(QLatin1Char(' ')).split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const bool dark = part.startsWith(QLatin1Char('(')) && part.endsWith(QLatin1Char(')'));
        if (dark)
            part = part.mid(1, part.size() - 2);
        bool read = false;
        const double seconds = part.toDouble(&read);
        if (!read || !(seconds > 0) || seconds > 3600) {
            *ok = false;
            return {};
        }
        const int ms = int(std::lround(seconds * 1000));
        if (!phases.isEmpty() && phases.last().lit == !dark)
            phases.last().ms += ms;
        else
            phases << ListedPhase{!dark, ms};
    }
    return phases;
}

void readTiming(const EncFeature &f, EncLight &light)
{
    if (const auto period = f.number("SIGPER")) {
        if (*period > 0 && *period <= 3600)
            light.periodMs = int(std::lround(*period * 1000));
        else
            light.unread << detail("SIGPER", f.value("SIGPER"));
    }
    const QString sigseq = f.value("SIGSEQ");
    bool ok = true;
    if (!sigseq.isEmpty())
        light.phases = readSequence(sigseq, &ok);
    if (!ok)
        light.unread << detail("SIGSEQ", sigseq);
}

void readCategories(const EncFeature &f, EncLight &light)
{
    for (int code : f.codes("CATLIT")) {
        if (code == 1)
            light.directional = true;
        else if (code == 19 || code == 20)
            light.arrangement = code == 20 ? QStringLiteral("(vert)") : QStringLiteral("(hor)");
        else if (const QString words = s57LightCategoryWords(code); !words.isEmpty())
            light.remarks << words;
    }
    if (const auto mltylt = f.number("MLTYLT"); mltylt && *mltylt > 1) {
        if (!light.arrangement.isEmpty() && *mltylt < 10)
            light.lamps = int(*mltylt);
        else
            light.unread << detail("MLTYLT", f.value("MLTYLT"));
    }
    for (int code : f.codes("LITVIS")) {
        if (code == 7)
            light.obscured = true;
        if (const QString words = s57VisibilityWords(code); !words.isEmpty())
            light.visibility << words;
    }
    for (int code : f.codes("EXCLIT"))
        light.remarks << s57ExhibitionWords(code);
    for (int code : f.codes("STATUS"))
        light.remarks << s57StatusWords(code);
    if (const auto orient = f.number("ORIENT"))
        light.remarks << Enc::tr("Orientation %1°").arg(number(*orient));
    light.remarks << f.value("INFORM").simplified();
    light.remarks.removeAll(QString());
}

} // namespace

EncLight readEncLight(const EncFeature &f)
{
    EncLight light;
    light.feature = &f;
    light.classText = classText(f, light.unread);
    light.colours = lightColours(f, light.unread);
    readTiming(f, light);
    readCategories(f, light);
    light.height = f.number("HEIGHT");
    light.range = f.number("VALNMR");
    if (light.range && !(*light.range > 0 && *light.range < 100)) {
        light.unread << detail("VALNMR", f.value("VALNMR"));
        light.range.reset();
    }
    if (light.range)
        light.rangeText = number(*light.range) + QLatin1Char('M');
    const auto from = f.number("SECTR1"), to = f.number("SECTR2");
    if (from && to && std::isfinite(*from) && std::isfinite(*to))
        light.sector = BearingArc{*from, *to};
    else if (from || to)
        light.unread << detail(from ? "SECTR1" : "SECTR2", f.value(from ? "SECTR1" : "SECTR2"), Enc::tr("the other limit is missing"));
    if (!light.visibility.isEmpty() && !light.sector)
        light.remarks << light.visibility;
    return light;
}

QString EncLight::entryText(bool withPhases, const QString &asClass) const
{
    QStringList letters;
    for (Colour c : colours)
        letters << abbreviation(c);
    QString text;
    if (lamps > 1)
        text += QStringLiteral("%1 ").arg(lamps);
    if (directional)
        text += QStringLiteral("Dir.");
    text += (asClass.isEmpty() ? classText : asClass) + QLatin1Char('.') + letters.join(QString()) + QLatin1Char('.') + arrangement;
    if (periodMs && (asClass.isEmpty() || asClass != QLatin1String("F")))
        text += secondsText(*periodMs) + QLatin1Char('s');
    if (height && *height > 0 && *height < 10000)
        text += number(*height) + QLatin1Char('m');
    text += rangeText;
    if (withPhases && !phases.isEmpty()) {
        QStringList listed;
        for (const ListedPhase &p : phases)
            listed << (p.lit ? QStringLiteral("fl. %1s") : QStringLiteral("ec. %1s")).arg(secondsText(p.ms));
        text += QLatin1Char(' ') + listed.join(QStringLiteral(", "));
    }
    return text;
}

QString EncLight::rhythmText() const
{
    QStringList letters;
    for (Colour c : colours)
        letters << abbreviation(c);
    return classText + QLatin1Char('.') + letters.join(QString()) + QLatin1Char('.')
           + (periodMs ? secondsText(*periodMs) + QLatin1Char('s') : QString());
}

QList<ListedRange> EncLight::ranges() const
{
    if (!range)
        return {};
    if (colours.size() == 1)
        return {ListedRange{colours.first(), *range}};
    return {ListedRange{std::nullopt, *range}};
}

QString rangesText(const QList<Colour> &colours, const QList<ListedRange> &ranges)
{
    QStringList miles;
    std::optional<double> longest;
    for (Colour c : colours) {
        for (const ListedRange &r : ranges) {
            if (r.colour == c) {
                miles << number(r.miles);
                break;
            }
        }
    }
    for (const ListedRange &r : ranges)
        longest = std::max(longest.value_or(0.0), r.miles);
    if (!longest)
        return {};
    return (miles.size() == colours.size() ? miles.join(QLatin1Char('/')) : number(*longest)) + QLatin1Char('M');
}

void PlaceIndex::add(const EncFeature *feature, int group)
{
    const QPair<qint64, qint64> key{std::llround(feature->position.latitude * 1e5), std::llround(feature->position.longitude * 1e5)};
    buckets_[key] << feature;
    if (group >= 0)
        groups_.insert(feature, group);
}

QList<const EncFeature *> PlaceIndex::at(const GeoPosition &p) const
{
    QList<const EncFeature *> found;
    const qint64 lat = std::llround(p.latitude * 1e5), lon = std::llround(p.longitude * 1e5);
    for (qint64 dlat = -1; dlat <= 1; ++dlat) {
        for (qint64 dlon = -1; dlon <= 1; ++dlon) {
            for (const EncFeature *f : buckets_.value({lat + dlat, lon + dlon})) {
                if (distanceMiles(p, f->position) * 1852.0 <= 1.0)
                    found << f;
            }
        }
    }
    return found;
}

} // namespace vardelume::chart
