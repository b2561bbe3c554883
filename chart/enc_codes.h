// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QString>

#include <optional>

namespace vardelume::chart {

// The values of the S-57 attributes of lights and marks, from the IHO S-57 Object and Attribute
// Catalogue (S-57 Appendix A, Chapter 2, "Attributes"; the same tables as GDAL's s57expectedinput.csv).

// LITCHR, the light characteristic: its class as INT 1 writes it (P10), and whether its colours alternate.
struct S57Character
{
    int code = 0;
    const char *int1 = nullptr;    // "Fl", "Q", "Mo"; null where the trainer has no class for it
    bool alternating = false;      // Al.
    bool plusLongFlash = false;    // Q(6)+LFl
    const char *meaning = nullptr; // the catalogue's words: "quick-flash plus long-flash"
};
const S57Character *s57Character(int litchr);   // null for a code the catalogue does not have

// COLOUR: the colour of a light (white, red, green, yellow, blue, amber, violet, orange); every code in
// OpenSeaMap's word ("black", "magenta"), which follows the catalogue's.
std::optional<Colour> s57LightColour(int colour);
QString s57ColourWord(int colour);               // "white", ... "pink"; empty for an unknown code

// The catalogue's value in OpenSeaMap's words, for what a light stands on; empty for an unknown code.
QString s57BuoyShape(int boyshp);                // "conical", "can", "spherical", "pillar", ...
QString s57BeaconShape(int bcnshp);              // "stake", "withy", "tower", "lattice", ...
QString s57TopmarkShape(int topshp);             // "cone, point up", "2 cones up", "x-shape", ...
QString s57ColourPattern(int colpat);            // "horizontal", "vertical", "diagonal", ...
QString s57CardinalCategory(int catcam);         // "north", "east", "south", "west"
QString s57LateralCategory(int catlam);          // "port", "starboard", "preferred_channel_starboard", ...
QString s57LandmarkCategory(int catlmk);         // "tower", "chimney", "mast", ...
QString s57FogSignal(int catfog);                // "horn", "bell", "whistle", ...

// CATLIT, LITVIS, EXCLIT, STATUS in words for the remarks; empty for a code that says nothing a learner
// needs (a permanent light shown at night).
QString s57LightCategoryWords(int catlit);
QString s57VisibilityWords(int litvis);
QString s57ExhibitionWords(int exclit);
QString s57StatusWords(int status);

} // namespace vardelume::chart
