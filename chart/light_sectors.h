// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume::chart {

// Bearings of a sector's limits as lists give them: from seaward (the bearing of the light from the
// vessel), true, clockwise from `from` to `to`. "W. 288°-060°" runs from 288° through north to 060°.
struct BearingArc
{
    double from = 0;
    double to = 0;
    bool contains(double bearing) const;   // limits included
    double width() const;                  // degrees clockwise from `from` to `to`; 360 for a full circle
    bool operator==(const BearingArc &) const = default;
};

// What an arc of the remarks says of the light.
enum class ArcKind {
    Sector,      // "R. 284°-295°": the light shows this colour (and rhythm, where given) here
    Visible,     // "Visible 110°-133°": the light is seen only within its visible arcs
    Obscured,    // "Obscured 125°-160°": the light is hidden here
    Intensified, // "Intensified 022°30`-030°30`": brighter here; drawn, not a colour
    Unintensified, // "Unintensified 080°-224°": weaker here; drawn, not a colour
};

struct LightArc
{
    ArcKind kind = ArcKind::Sector;
    BearingArc arc;
    QList<Colour> colours;         // a sector's colour; two or more for an alternating sector "Al.W.R."
    bool alternating = false;      // "Al.W.G.-069°"
    QString rhythmText;            // the sector's own class as written, "Oc.G.", "Iso.R."; empty when
                                   // the sector names only its colour
    std::optional<double> rangeMiles; // the sector's own range, "R.(16M)-181°"
    QString note;                  // what the arc carries as text: "unintens.", "W. phase increasing
                                   // with bearing", "over Hand Deeps", "leading sector"
    QString text;                  // the arc as written in the remarks
    bool operator==(const LightArc &) const = default;
};

// The remarks of a list entry read for their arcs.
struct ReadRemarks
{
    QList<LightArc> arcs;          // in the order of the remarks
    QStringList unread;            // every part not understood, as written (trimmed): shown, never guessed
    int degreeSignsRead = 0;       // "?" after a bearing's three digits read as "°" (a misprint of the list)
};

// The arcs one light may have: Pub. 114's most sectored lights have about a dozen; more are not read.
inline constexpr int MaxArcs = 48;

// Reads the sectors and arcs of a list entry's remarks: "R. 284°-295°, W.-028°, R.-054°." (each
// sector after the first starts where the one before it ends), "Visible 110°-133°" (one or several
// arcs), "Obscured ...", "Intensified ...", "Unintensified ...", and sectors of their own rhythm ("Oc.G. 318°-321°,
// Oc.W.-326°", "Al.W.R.-203°30`"). Minutes are written "137°30`". Sentences of other things (fog
// signals, auxiliary lights, day ranges) stay in `unread`.
ReadRemarks readRemarks(const QString &remarks);

} // namespace vardelume::chart
