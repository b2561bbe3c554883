// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/enc_codes.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

namespace vardelume::chart {

namespace {

struct Enc
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Enc)
};

// LITCHR (S-57 Appendix A, attribute 107). INT 1 P10 has no class for 14 to 16, and the trainer none
// for UQ+LFl (27) or Al.FFl (29); 21 to 24 are not in the catalogue.
constexpr std::array Characters{
    S57Character{1, "F", false, false, "fixed"},
    S57Character{2, "Fl", false, false, "flashing"},
    S57Character{3, "LFl", false, false, "long-flashing"},
    S57Character{4, "Q", false, false, "quick-flashing"},
    S57Character{5, "VQ", false, false, "very quick-flashing"},
    S57Character{6, "UQ", false, false, "ultra quick-flashing"},
    S57Character{7, "Iso", false, false, "isophased"},
    S57Character{8, "Oc", false, false, "occulting"},
    S57Character{9, "IQ", false, false, "interrupted quick-flashing"},
    S57Character{10, "IVQ", false, false, "interrupted very quick-flashing"},
    S57Character{11, "IUQ", false, false, "interrupted ultra quick-flashing"},
    S57Character{12, "Mo", false, false, "morse"},
    S57Character{13, "FFl", false, false, "fixed / flash"},
    S57Character{14, nullptr, false, false, "flash / long-flash"},
    S57Character{15, nullptr, false, false, "occulting / flash"},
    S57Character{16, nullptr, false, false, "fixed / long-flash"},
    S57Character{17, "Oc", true, false, "occulting alternating"},
    S57Character{18, "LFl", true, false, "long-flash alternating"},
    S57Character{19, "Fl", true, false, "flash alternating"},
    S57Character{20, "Fl", true, false, "group alternating"},
    S57Character{25, "Q", false, true, "quick-flash plus long-flash"},
    S57Character{26, "VQ", false, true, "very quick-flash plus long-flash"},
    S57Character{27, nullptr, false, true, "ultra quick-flash plus long-flash"},
    S57Character{28, "F", true, false, "alternating"},
    S57Character{29, nullptr, true, false, "fixed and alternating flashing"},
};

// COLOUR (attribute 75), in OpenSeaMap's words, which are the catalogue's.
constexpr std::array<const char *, 13> ColourWords{"white", "black", "red",    "green",   "blue",
                                                   "yellow", "grey", "brown", "amber",   "violet",
                                                   "orange", "magenta", "pink"};

template<std::size_t N>
QString wordOf(const std::array<const char *, N> &words, int code)
{
    return code >= 1 && code <= int(N) && words[std::size_t(code - 1)] ? QString::fromLatin1(words[std::size_t(code - 1)])
                                                                       : QString();
}

} // namespace

const S57Character *s57Character(int litchr)
{
    for (const S57Character &c : Characters) {
        if (c.code == litchr)
            return &c;
    }
    return nullptr;
}

std::optional<Colour> s57LightColour(int colour)
{
    switch (colour) {
    case 1: return Colour::White;
    case 3: return Colour::Red;
    case 4: return Colour::Green;
    case 5: return Colour::Blue;
    case 6: return Colour::Yellow;
    case 9: return Colour::Amber;
    case 10: return Colour::Violet;
    case 11: return Colour::Orange;
    default: return std::nullopt; // black, grey, brown, magenta, pink: no colour of a light
    }
}

QString s57ColourWord(int colour)
{
    return wordOf(ColourWords, colour);
}

// BOYSHP (attribute 4), as OpenSeaMap's seamark:buoy_*:shape.
QString s57BuoyShape(int boyshp)
{
    static constexpr std::array<const char *, 8> Words{"conical", "can", "spherical", "pillar",
                                                       "spar", "barrel", "super-buoy", "ice-buoy"};
    return wordOf(Words, boyshp);
}

// BCNSHP (attribute 2), as seamark:beacon_*:shape.
QString s57BeaconShape(int bcnshp)
{
    static constexpr std::array<const char *, 7> Words{"stake", "withy", "tower", "lattice", "pile", "cairn", "buoyant"};
    return wordOf(Words, bcnshp);
}

// TOPSHP (attribute 171), as seamark:topmark:shape.
QString s57TopmarkShape(int topshp)
{
    static constexpr std::array<const char *, 33> Words{
        "cone, point up", "cone, point down", "sphere", "2 spheres", "cylinder", "board", "x-shape", "cross",
        "cube, point up", "2 cones point together", "2 cones base together", "rhombus", "2 cones up",
        "2 cones down", "besom, point up", "besom, point down", "flag", "sphere over rhombus", "square",
        "rectangle, horizontal", "rectangle, vertical", "trapezium, up", "trapezium, down", "triangle, point up",
        "triangle, point down", "circle", "2 upright crosses", "t-shape", "triangle, point up over circle",
        "upright cross over circle", "rhombus over circle", "circle over triangle, point up", "other"};
    return wordOf(Words, topshp);
}

// COLPAT (attribute 76), as seamark:*:colour_pattern.
QString s57ColourPattern(int colpat)
{
    static constexpr std::array<const char *, 6> Words{"horizontal", "vertical", "diagonal", "squared", "stripes", "border"};
    return wordOf(Words, colpat);
}

// CATCAM (attribute 13) and CATLAM (attribute 36), as seamark:*:category.
QString s57CardinalCategory(int catcam)
{
    static constexpr std::array<const char *, 4> Words{"north", "east", "south", "west"};
    return wordOf(Words, catcam);
}

QString s57LateralCategory(int catlam)
{
    static constexpr std::array<const char *, 4> Words{"port", "starboard", "preferred_channel_starboard",
                                                       "preferred_channel_port"};
    return wordOf(Words, catlam);
}

// CATLMK (attribute 35), as seamark:landmark:category.
QString s57LandmarkCategory(int catlmk)
{
    static constexpr std::array<const char *, 20> Words{
        "cairn", "cemetery", "chimney", "dish_aerial", "flagstaff", "flare_stack", "mast", "windsock",
        "monument", "column", "memorial", "obelisk", "statue", "cross", "dome", "radar_scanner", "tower",
        "windmill", "windmotor", "spire"};
    return wordOf(Words, catlmk);
}

// CATFOG (attribute 27), as seamark:fog_signal:category.
QString s57FogSignal(int catfog)
{
    static constexpr std::array<const char *, 10> Words{"explosive", "diaphone", "siren", "nautophone", "reed",
                                                        "tyfon", "bell", "whistle", "gong", "horn"};
    return wordOf(Words, catfog);
}

// CATLIT (attribute 37); a directional light (1) is read into the class, "Dir.".
QString s57LightCategoryWords(int catlit)
{
    switch (catlit) {
    case 4: return Enc::tr("leading light");
    case 5: return Enc::tr("aero light");
    case 6: return Enc::tr("air obstruction light");
    case 7: return Enc::tr("fog detector light");
    case 8: return Enc::tr("floodlight");
    case 9: return Enc::tr("strip light");
    case 10: return Enc::tr("subsidiary light");
    case 11: return Enc::tr("spotlight");
    case 12: return Enc::tr("front light");
    case 13: return Enc::tr("rear light");
    case 14: return Enc::tr("lower light");
    case 15: return Enc::tr("upper light");
    case 16: return Enc::tr("moiré effect light");
    case 17: return Enc::tr("emergency light");
    case 18: return Enc::tr("bearing light");
    default: return {};
    }
}

// LITVIS (attribute 108).
QString s57VisibilityWords(int litvis)
{
    switch (litvis) {
    case 1: return Enc::tr("high intensity");
    case 2: return Enc::tr("low intensity");
    case 3: return Enc::tr("faint");
    case 4: return Enc::tr("intensified");
    case 5: return Enc::tr("unintensified");
    case 6: return Enc::tr("visibility deliberately restricted");
    case 7: return Enc::tr("obscured");
    case 8: return Enc::tr("partially obscured");
    default: return {};
    }
}

// EXCLIT (attribute 92): a night light (4) or one shown without change (1) is the usual light.
QString s57ExhibitionWords(int exclit)
{
    switch (exclit) {
    case 2: return Enc::tr("shown by day");
    case 3: return Enc::tr("shown in fog");
    default: return {};
    }
}

// STATUS (attribute 149): only what changes when or whether the light is seen.
QString s57StatusWords(int status)
{
    switch (status) {
    case 2: return Enc::tr("occasional");
    case 4: return Enc::tr("disused");
    case 5: return Enc::tr("periodic or intermittent");
    case 7: return Enc::tr("temporary");
    case 8: return Enc::tr("private");
    case 11: return Enc::tr("extinguished");
    case 15: return Enc::tr("synchronized");
    case 17: return Enc::tr("unwatched");
    case 18: return Enc::tr("existence doubtful");
    default: return {};
    }
}

} // namespace vardelume::chart
