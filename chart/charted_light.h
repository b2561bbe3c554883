// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/input_file.h"
#include "chart/light_list.h"
#include "chart/light_places.h"
#include "chart/light_sectors.h"
#include "chart/light_source.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume::chart {

// A nominal range of the list's range column: "W. 11" (for one colour) or "12" (for all colours).
struct ListedRange
{
    std::optional<Colour> colour; // empty: the range of every colour
    double miles = 0;
    bool operator==(const ListedRange &) const = default;
};

// Reads the range column: one number per colour ("W. 11\nR. 9"), or one for all ("12"), or unlabelled
// numbers in the order of `colours` ("15/10" for W, R). Empty when the list gives none.
QList<ListedRange> readRanges(const QString &rangeColumn, const QList<Colour> &colours = {});

// Where the list gives no range, a light is taken to be seen this far, and says so.
inline constexpr double AssumedRangeMiles = 2.0;

// A light at its place, from any source: the entry read, its position, its ranges and its arcs. A light
// of a list keeps the list's entry; a light of another source fills the entry's columns that it has
// (name, structure and remarks in words, the international number) so that the pane shows them alike.
struct ChartedLight
{
    LightSource source = LightSource::List;
    QString id;                    // unique within its source: the list's number ("100"), "node/123" or
                                   // "way/45" for OpenStreetMap, the feature's LNAM for an ENC cell
    LightListEntry listed;         // the entry as the list gives it
    QString name;                  // the listed name, simplified; a second light of one number, which
                                   // the list leaves unnamed, takes the name of the light before it
    ChartEntry entry;              // read by readListEntry
    GeoPosition position;
    QList<ListedRange> ranges;
    QList<LightArc> arcs;          // sectors, visible, obscured and intensified arcs, as the remarks give them
    QStringList unreadRemarks;     // what the remarks hold that was not understood, as written
    std::optional<StandsOn> standsOn; // what it stands on, where the source describes it in fields
    QStringList unreadDetails;     // the source's fields that did not read, as "tag=value", for the pane
    QString sourceNote;            // what the pane says of the source: attribution, or "not for navigation"
    QStringList readingNotes;      // how the reader read what the source misprinted or left unread, in the
                                   // learner's language: "'?' after a bearing read as '°' in the remarks"

    QString number() const;        // the feature number, each run of white space as one space: "100 A0078"
    QList<int> sectorIndexes() const; // the indexes in `arcs` of the arcs of kind Sector
    // The range of one colour: the colour's own, else the one for all colours; empty when none is listed.
    std::optional<double> rangeOf(Colour colour) const;
    // The longest listed range; empty when none is listed.
    std::optional<double> longestRange() const;
};

// Reads one list entry as a charted light. Empty, with `why` set, for an entry that is no light (a
// radar beacon, a fog signal alone), whose position does not read, or whose entry the reader refuses.
std::optional<ChartedLight> chartLight(const LightListEntry &listed, QString *why = nullptr);

// The lights of one source (a list of lights, an OpenSeaMap file, ENC cells), or of several merged.
struct ChartedLights
{
    QString sourceTitle;           // for the window and the pane: "List of Lights, Pub. 114 (sample)"
    QList<ChartedLight> lights;    // in the order of the source
    QStringList skipped;           // "line 12: Foo Buoy: a radar beacon, not a light", one per entry left out
    QString error;                 // set when the file cannot be read whole; `lights` holds what came before
};
// Every light of a list of lights (CSV of the columns of data/light-list-england-wales.csv).
ChartedLights readChartedLights(QIODevice &device, const ReadingWatch &watch = {});

// What a vessel sees of a light.
enum class Sight {
    Seen,       // within the range of the colour it sees, and in an arc where the light shows
    Obscured,   // within the light's longest range, but outside every sector and visible arc, or
                // inside an obscured arc
    OutOfRange, // beyond the range that counts: the sector colour's where the light shows, else the longest
};

struct Sighting
{
    Sight sight = Sight::Seen;
    double bearing = 0;            // of the light from the vessel, true
    double distanceMiles = 0;
    int arc = -1;                  // the index in light.arcs of the sector the vessel is in; -1 when none
    QList<Colour> colours;         // the colour seen (two or more when alternating); empty when obscured
    double rangeMiles = 0;         // the range that counted
    bool rangeAssumed = false;     // no range listed: AssumedRangeMiles counted
    // A light of several colours (not alternating) whose sectors the list does not give or the reader
    // could not read: `colours` holds every colour it may show here, none known for certain.
    bool sectorUnknown = false;
    // The light to play as seen from here: phasesOfOnePeriod(entry, colourIndex). For a sector light the
    // entry keeps its colours and colourIndex picks the sector's; a sector of its own rhythm has an entry
    // of its own, with colourIndex 0.
    ChartEntry entry;
    int colourIndex = 0;

    bool seen() const { return sight == Sight::Seen; }
    // The colour as charted, for lists and the command line: "W", "Bu", "WR" for an alternating
    // sector, "W/R/G" where the sector is unknown; "obscured" or "out of range" when not seen.
    QString colourText() const;
};

// What a vessel at `vessel` sees of `light`. Inside a sector the range of that sector's colour counts
// (the sector's own where it gives one; the shortest listed where its colour has none); an alternating
// light, or a light of several colours seen outside sectors, reaches as far as its longest range; a
// light with no listed range is seen within AssumedRangeMiles. An obscured light counts its longest.
Sighting whatIsSeen(const ChartedLight &light, const GeoPosition &vessel);

// The lights whose range reaches `vessel` (seen or obscured there) with what is seen of each, nearest
// first; of equal distance, in the order of the list.
struct SeenLight
{
    const ChartedLight *light = nullptr; // points into the list given
    Sighting sighting;
};
QList<SeenLight> lightsReaching(const QList<ChartedLight> &lights, const GeoPosition &vessel);

// The light by its full place as the list heads it ("Usk River - Dallimores wharf"), else its name.
QString fullPlace(const ChartedLight &light);

} // namespace vardelume::chart
