// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form_layout.h"

#include "ui/controls/colours.h"

namespace vardelume {

using colours::Blue;
using colours::Navy;
using colours::White;

namespace {

const QColor Magenta(255, 0, 255);
const QColor DarkPurple(64, 0, 64);
const QColor Yellow(255, 255, 0);
const QColor Olive(128, 128, 0);
const QColor Purple(192, 0, 192);
const QColor Green(0, 255, 0);
const QColor DarkGreen(0, 128, 0);
const QColor DarkBlue(35, 50, 103);
const QColor Cyan(0, 255, 255);
const QColor Teal(0, 96, 96);

const FontSpec SansSerif{"MS Sans Serif", 7.8};
const FontSpec Field{"Arial", 12, true};
const FontSpec Heading{"Arial", 10.2, true};

ControlSpec commandLabel(const char *name, int top, const char *text, QColor back, QColor fore, double points = 10.2)
{
    return {.name = name, .kind = ControlKind::CommandLabel, .left = 1920, .top = top, .width = 732, .height = 252,
            .text = QString::fromUtf8(text), .back = back, .fore = fore, .font = {"Arial", points, true},
            .flags = Border | Hand};
}

ControlSpec repeatOption(const char *name, int top, const char *caption, unsigned flags = 0)
{
    return {.name = name, .kind = ControlKind::OptionButton, .left = 2040, .top = top, .width = 132, .height = 252,
            .text = QString::fromUtf8(caption), .back = Blue, .font = SansSerif, .flags = flags};
}

ControlSpec repeatLabel(const char *name, int top, const char *text)
{
    return {.name = name, .kind = ControlKind::Label, .left = 2280, .top = top, .width = 372, .height = 252,
            .text = QString::fromUtf8(text), .back = Blue, .fore = White, .font = Heading};
}

} // namespace

const std::vector<ControlSpec> &mainFormLayout()
{
    static const std::vector<ControlSpec> table = {
        {.name = "Box", .kind = ControlKind::PictureBox, .left = 120, .top = 120, .width = 1692, .height = 1692,
         .back = Navy, .font = SansSerif},
        {.name = "Flash", .kind = ControlKind::Picture, .left = 480, .top = 480, .width = 732, .height = 732,
         .flags = Stretch | Hidden, .container = "Box"},
        {.name = "Label1", .kind = ControlKind::Label, .left = 120, .top = 1920, .width = 1572, .height = 252,
         .text = QStringLiteral("Characteristics"), .fore = White, .font = Heading},
        {.name = "Text1", .kind = ControlKind::TextBox, .left = 120, .top = 2160, .width = 1692, .height = 456,
         .back = Navy, .fore = White, .font = Field},
        {.name = "Label3", .kind = ControlKind::Label, .left = 120, .top = 2760, .width = 732, .height = 252,
         .text = QStringLiteral("Colour"), .fore = White, .font = {"Arial", 9.6, true}},
        {.name = "Label2", .kind = ControlKind::Label, .left = 1080, .top = 2760, .width = 732, .height = 252,
         .text = QStringLiteral("Period"), .fore = White, .font = {"Arial", 9.6, true}},
        {.name = "Colour", .kind = ControlKind::TextBox, .left = 120, .top = 3000, .width = 732, .height = 408,
         .back = Navy, .fore = White, .font = Field},
        {.name = "Text2", .kind = ControlKind::TextBox, .left = 1080, .top = 3000, .width = 732, .height = 408,
         .back = Navy, .fore = White, .font = Field},
        {.name = "Label5", .kind = ControlKind::Label, .left = 1080, .top = 3480, .width = 732, .height = 252,
         .text = QStringLiteral("Seconds"), .fore = DarkBlue, .font = {"Arial", 7.8, true}},
        commandLabel("Lights", 120, "Lights", Magenta, DarkPurple),
        commandLabel("PortTraffic", 480, "Traffic", Yellow, Olive),
        commandLabel("Cardinals", 840, "Card.", Purple, DarkPurple),
        commandLabel("Quiz", 1140, "Quiz", Cyan, Teal),
        commandLabel("Clear", 1440, "Clear", Green, DarkGreen),
        commandLabel("Repeat", 1800, "Repeat", Green, DarkGreen, 9),
        commandLabel("Go", 2160, "Go", Green, DarkGreen),
        {.name = "Label10", .kind = ControlKind::Label, .left = 1920, .top = 2520, .width = 732, .height = 252,
         .text = QStringLiteral("Repeat"), .fore = White, .font = Heading},
        repeatOption("Repeat1", 2760, "Option1"),
        repeatOption("Repeat5", 3000, "Option2", Checked),
        repeatOption("Repeat10", 3240, "Option3"),
        repeatLabel("Label7", 2760, "x1"),
        repeatLabel("Label8", 3000, "x5"),
        repeatLabel("Label9", 3240, "x10"),
        {.name = "Image2", .kind = ControlKind::Picture, .left = 120, .top = 3720, .width = 504, .height = 504,
         .flags = Stretch | Hand | Command, .picture = QStringLiteral(":/stored/ship.svg")},
        {.name = "Help", .kind = ControlKind::Picture, .left = 1200, .top = 3840, .width = 384, .height = 384,
         .flags = Hand | Command, .picture = QStringLiteral(":/stored/lifebuoy.svg")},
        {.name = "Exit", .kind = ControlKind::Picture, .left = 2160, .top = 3720, .width = 528, .height = 528,
         .flags = Stretch | Border | Hand | Command, .picture = QStringLiteral(":/stored/flag-p.svg")},
    };
    return table;
}

} // namespace vardelume
