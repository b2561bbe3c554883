// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cardinal/cardinal_panel_layout.h"

#include "ui/controls/colours.h"
#include "ui/side_panel_slot.h"

namespace vardelume {

using colours::Blue;
using colours::White;

namespace {

const FontSpec Caption{"Arial", 7.8, true};
const FontSpec Letter{"Arial", 16.2, true};

// One piece of a buoy: a topmark or a piece of the body, stretched, taking no clicks.
ControlSpec piece(const char *name, int left, int top, const char *drawing, int size = 252)
{
    return {.name = name, .kind = ControlKind::Picture, .left = left, .top = top, .width = size, .height = size,
            .flags = Stretch, .picture = QStringLiteral(":/stored/%1.svg").arg(QLatin1String(drawing)),
            .container = "CardFrame"};
}

// The lamp of a buoy: the unlit lantern until its first light.
ControlSpec lamp(const char *name, int left, int top)
{
    return {.name = name, .kind = ControlKind::Picture, .left = left, .top = top, .width = 252, .height = 252,
            .flags = Stretch | Hand | Command, .picture = QStringLiteral(":/stored/cardlamp-unlit.svg"),
            .container = "CardFrame"};
}

ControlSpec letter(const char *name, int left, int top, int width, int height, const char *text)
{
    return {.name = name, .kind = ControlKind::Label, .left = left, .top = top, .width = width, .height = height,
            .text = QString::fromLatin1(text), .fore = White, .font = Letter, .container = "CardFrame"};
}

ControlSpec option(const char *name, int top, int width, const char *caption, unsigned flags = 0)
{
    return {.name = name, .kind = ControlKind::OptionButton, .left = 2880, .top = top, .width = width,
            .height = 252, .text = QString::fromLatin1(caption), .back = Blue, .fore = White, .font = Caption,
            .flags = ShowsCaption | flags, .container = "CardFrame"};
}

} // namespace

const std::vector<ControlSpec> &cardinalPanelLayout()
{
    static const std::vector<ControlSpec> table = {
        {.name = "CardFrame", .kind = ControlKind::Frame, .left = SidePanelLeft, .top = SidePanelTop, .width = SidePanelSize,
         .height = SidePanelSize,
         .text = QStringLiteral("Cardinal Buoy Lights"), .back = Blue, .fore = White, .font = Caption,
         .flags = Hidden},
        // The oval around the danger lies under everything else.
        {.name = "Shape1", .kind = ControlKind::Oval, .left = 240, .top = 840, .width = 3492, .height = 2412,
         .container = "CardFrame"},
        {.name = "Image3", .kind = ControlKind::Picture, .left = 1200, .top = 1560, .width = 1692, .height = 852,
         .flags = Stretch | Command, .picture = QStringLiteral(":/stored/danger.svg"), .container = "CardFrame"},
        // North
        piece("Image1", 1920, 120, "topmark-north", 264),
        lamp("CardN", 1920, 480),
        piece("Image4", 1920, 720, "body-black", 264),
        piece("Image5", 1920, 960, "body-black-yellow"),
        piece("Image6", 1920, 1200, "body-yellow", 264),
        // East
        piece("Image21", 3600, 1200, "topmark-east"),
        lamp("CardE", 3600, 1560),
        piece("Image19", 3600, 1800, "body-black"),
        piece("Image18", 3600, 2040, "body-yellow"),
        piece("Image17", 3600, 2280, "body-black"),
        // South
        piece("Image11", 1800, 2520, "topmark-south"),
        lamp("CardS", 1800, 2880),
        piece("Image9", 1800, 3120, "body-yellow"),
        piece("Image8", 1800, 3360, "body-yellow-black"),
        piece("Image7", 1800, 3600, "body-black", 264),
        // West
        piece("Image16", 240, 1440, "topmark-west"),
        lamp("CardW", 240, 1800),
        piece("Image14", 240, 2040, "body-yellow"),
        piece("Image13", 240, 2280, "body-black"),
        piece("Image12", 240, 2520, "body-yellow"),
        letter("Label11", 1560, 1080, 252, 372, "N"),
        letter("Label6", 3240, 1800, 252, 492, "E"),
        letter("Label12", 2160, 2760, 252, 372, "S"),
        letter("Label4", 600, 1800, 372, 492, "W"),
        {.name = "Label13", .kind = ControlKind::Label, .left = 2640, .top = 240, .width = 1332, .height = 492,
         .text = QStringLiteral("Click any lamp to start a light."), .fore = White, .font = Caption,
         .flags = Centred, .container = "CardFrame"},
        option("CardQuick", 3360, 732, "Quick", Checked),
        option("CardVQuick", 3600, 1092, "Very Quick"),
    };
    return table;
}

} // namespace vardelume
