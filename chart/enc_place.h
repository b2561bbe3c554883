// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/enc_features.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume::chart {

// One LIGHTS feature read: its attributes in the parts a chart prints (INT 1 P10 to P16).
struct EncLight
{
    const EncFeature *feature = nullptr;
    QString classText;             // "Fl(2+1)", "Al.Fl", "Q(6)+LFl", "Mo(A)"; empty when LITCHR does not read
    bool directional = false;      // CATLIT 1: "Dir."
    int lamps = 1;                 // MLTYLT, with CATLIT 19 or 20
    QString arrangement;           // "(vert)", "(hor)"
    QList<Colour> colours;
    std::optional<int> periodMs;   // SIGPER
    std::optional<double> height;  // HEIGHT, metres
    std::optional<double> range;   // VALNMR, nautical miles
    QString rangeText;             // "4M", "16/11M"
    QList<ListedPhase> phases;     // SIGSEQ
    std::optional<BearingArc> sector; // SECTR1 to SECTR2, from seaward, clockwise
    bool obscured = false;         // LITVIS 7: the sector is an obscured arc
    QStringList visibility;        // LITVIS in words
    QStringList remarks;           // CATLIT, EXCLIT, STATUS, ORIENT, INFORM in words
    QStringList unread;            // "LITCHR=14 (flash / long-flash)"

    bool alternating() const { return classText.startsWith(QLatin1String("Al.")); }
    // The light as a chart prints it: "Fl(2)R.10s4.6m4M"; with the listed phases of SIGSEQ after it
    // ("fl. 0.4s, ec. 3.6s") when `phases`; with `classText` replaced by `asClass` when given.
    QString entryText(bool withPhases, const QString &asClass = {}) const;
    // The class, colours and period of a sector of its own rhythm: "Oc.G.4s".
    QString rhythmText() const;
    QList<ListedRange> ranges() const;
};

EncLight readEncLight(const EncFeature &feature);

// The ranges of `colours` as a chart prints them ("16/11M"): every colour's, or the longest alone.
QString rangesText(const QList<Colour> &colours, const QList<ListedRange> &ranges);

// Features by their place: those within a metre of one another stand at one place.
class PlaceIndex
{
public:
    void add(const EncFeature *feature, int group = -1);
    QList<const EncFeature *> at(const GeoPosition &position) const;
    int groupOf(const EncFeature *feature) const { return groups_.value(feature, -1); }

private:
    QHash<QPair<qint64, qint64>, QList<const EncFeature *>> buckets_;
    QHash<const EncFeature *, int> groups_;
};

} // namespace vardelume::chart
