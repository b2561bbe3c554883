// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legals_form_layout.h"

#include "ui/controls/colours.h"

#include <QCoreApplication>

namespace vardelume {

using colours::Grey;
using colours::Red;

namespace {

const FontSpec Notice{"Arial", 10.2, true};

ControlSpec notice(const char *name, int left, int top, int width, int height, const QString &text,
                   FontSpec font = Notice)
{
    return {.name = name, .kind = ControlKind::Label, .left = left, .top = top, .width = width, .height = height,
            .text = text, .fore = Grey, .font = font, .flags = SystemBack};
}

ControlSpec notice(const char *name, int left, int top, int width, int height, const char *text,
                   FontSpec font = Notice)
{
    return notice(name, left, top, width, height, QString::fromUtf8(text), font);
}

} // namespace

const std::vector<ControlSpec> &legalsFormLayout()
{
    static const std::vector<ControlSpec> table = {
        {.name = "Image1", .kind = ControlKind::Picture, .left = 120, .top = 120, .width = 384, .height = 384,
         .flags = Stretch, .picture = QStringLiteral(":/stored/ship.svg")},
        {.name = "Label1", .kind = ControlKind::Label, .left = 720, .top = 240, .width = 3132, .height = 372,
         .text = QStringLiteral("Please read this!"), .fore = Red, .font = {"Eras Bold ITC", 16.2, true},
         .flags = SystemBack},
        {.name = "Image3", .kind = ControlKind::Picture, .left = 5160, .top = 120, .width = 504, .height = 504,
         .flags = Stretch, .picture = QStringLiteral(":/stored/red-ensign.svg")},
        // A 3-pixel line from 120,720 to 5640,720, centred on its row.
        {.name = "Line1", .kind = ControlKind::Line, .left = 120, .top = 705, .width = 5520, .height = 45,
         .fore = Red, .lineWidth = 3},
        // The terms are those of LICENSE; the attribution is the one the ODbL asks for the lights of
        // OpenStreetMap that the chart shows (data/README.md).
        notice("Label2", 360, 840, 2292, 3252,
               QCoreApplication::translate(
                   "LegalsForm",
                   "This program is free software: it may be copied, changed and passed on under the terms of "
                   "the GNU General Public License, version 3 or any later version. It is supplied as it is, "
                   "without warranty of any kind, and is used at the user's own risk. Its lights of "
                   "OpenStreetMap are \u00a9 OpenStreetMap contributors, ODbL 1.0.")),
        // A dotted line from 2880,840 to 2880,4080: one pixel wide.
        {.name = "Line2", .kind = ControlKind::Line, .left = 2880, .top = 840, .width = 15, .height = 3240,
         .flags = Dotted},
        notice("Label3", 3120, 840, 2412, 972,
               "No liability is accepted for either errors or for the misuse of this product."),
        notice("Label4", 3120, 1920, 2532, 1692,
               "While all products are pre-screened for viruses, it is recommended that users carry out further "
               "screening on their own PC before running the product."),
        notice("Label5", 3120, 3720, 1452, 492, QCoreApplication::translate("LegalsForm", "\u00a9 2026 Tarrowby Software"),
               {"Arial", 7.8, true}),
        {.name = "Image2", .kind = ControlKind::Picture, .left = 5160, .top = 3720, .width = 384, .height = 384,
         .flags = Command, .picture = QStringLiteral(":/stored/flag-p.svg")},
    };
    return table;
}

} // namespace vardelume
