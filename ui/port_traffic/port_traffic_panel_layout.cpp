// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/port_traffic/port_traffic_panel_layout.h"

#include "ui/controls/colours.h"
#include "ui/side_panel_slot.h"

namespace vardelume {

using colours::Black;
using colours::Blue;
using colours::White;

namespace {

const FontSpec Heading{"Arial", 10.2, true};

// A small lamp of the chart: its signal's colour, stretched, with the hand pointer.
ControlSpec lamp(const char *name, int left, int top, const char *drawing, int size = 252)
{
    return {.name = name, .kind = ControlKind::Picture, .left = left, .top = top, .width = size, .height = size,
            .flags = Stretch | Hand | Command, .picture = QStringLiteral(":/stored/port-%1.svg").arg(QLatin1String(drawing)),
            .container = "PortFrame"};
}

// A big lamp of the display: no picture until a signal is shown, then the picture at its own size.
ControlSpec bigLamp(const char *name, int left, int top)
{
    return {.name = name, .kind = ControlKind::Picture, .left = left, .top = top, .width = 372, .height = 372,
            .container = "PortFrame"};
}

ControlSpec heading(const char *name, int left, int width, const char *text)
{
    return {.name = name, .kind = ControlKind::Label, .left = left, .top = 840, .width = width, .height = 252,
            .text = QString::fromLatin1(text), .fore = White, .font = Heading, .container = "PortFrame"};
}

} // namespace

const std::vector<ControlSpec> &portTrafficPanelLayout()
{
    static const std::vector<ControlSpec> table = {
        {.name = "PortFrame", .kind = ControlKind::Frame, .left = SidePanelLeft, .top = SidePanelTop, .width = SidePanelSize,
         .height = SidePanelSize,
         .text = QStringLiteral("Port Traffic Lights"), .back = Blue, .fore = Black, .font = {"Arial", 7.8, true},
         .flags = Hidden | Disabled},
        // Serious emergency and shall not proceed
        lamp("Image10", 240, 360, "starburst"),
        lamp("Image15", 240, 600, "starburst"),
        lamp("Image20", 240, 840, "starburst"),
        lamp("Image22", 960, 360, "red"),
        lamp("Image23", 960, 600, "red"),
        lamp("Image24", 960, 840, "red", 264),
        // One-way, two-way, specific orders
        lamp("Image25", 240, 1320, "green", 264),
        lamp("Image26", 240, 1560, "green"),
        lamp("Image27", 240, 1800, "green", 264),
        lamp("Image28", 960, 1320, "green"),
        lamp("Image29", 960, 1560, "green"),
        lamp("Image30", 960, 1800, "white"),
        lamp("Image31", 1560, 1320, "green"),
        lamp("Image32", 1560, 1560, "white"),
        lamp("Image33", 1560, 1800, "green"),
        // The two exemptions, each with its yellow lamp left of the top one
        lamp("Image34", 3360, 360, "yellow"),
        lamp("Image35", 3600, 360, "red"),
        lamp("Image36", 3600, 600, "red"),
        lamp("Image37", 3600, 840, "red"),
        lamp("Image38", 3360, 1320, "yellow", 264),
        lamp("Image39", 3600, 1320, "green"),
        lamp("Image40", 3600, 1560, "white"),
        lamp("Image41", 3600, 1800, "green"),
        heading("Label14", 1440, 492, "Main"),
        // 1092 twips would clip the heading's last letter in its font; it reaches no further than the lamps.
        heading("Label15", 2280, 1200, "Exemptions"),
        {.name = "Line2", .kind = ControlKind::Line, .left = 2160, .top = 240, .width = 15, .height = 1920,
         .fore = White, .flags = Dotted, .container = "PortFrame"},
        {.name = "Line1", .kind = ControlKind::Line, .left = 240, .top = 2280, .width = 3600, .height = 15,
         .fore = White, .container = "PortFrame"},
        bigLamp("BigTT", 720, 2520),
        bigLamp("BigTM", 720, 2880),
        bigLamp("BigTB", 720, 3240),
        bigLamp("BigTX", 360, 2520),
        {.name = "TrafficText", .kind = ControlKind::Label, .left = 1200, .top = 2400, .width = 2652, .height = 1572,
         .fore = White, .font = {"Arial", 12, true}, .flags = Border, .container = "PortFrame"},
    };
    return table;
}

} // namespace vardelume
