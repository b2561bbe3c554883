// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_form_layout.h"

#include "ui/controls/colours.h"

#include <QCoreApplication>

namespace vardelume {

using colours::Black;
using colours::Grey;
using colours::Red;

namespace {

const FontSpec Plain{"Arial", 10.2};
const FontSpec Bold{"Arial", 10.2, true};

ControlSpec label(const char *name, int left, int top, int width, int height, const QString &text,
                  std::optional<QColor> fore, FontSpec font, unsigned flags = 0)
{
    return {.name = name, .kind = ControlKind::Label, .left = left, .top = top, .width = width, .height = height,
            .text = text, .fore = fore, .font = font, .flags = flags};
}

ControlSpec label(const char *name, int left, int top, int width, int height, const char *text,
                  std::optional<QColor> fore, FontSpec font, unsigned flags = 0)
{
    return label(name, left, top, width, height, QString::fromUtf8(text), fore, font, flags);
}

} // namespace

const std::vector<ControlSpec> &aboutFormLayout()
{
    static const std::vector<ControlSpec> table = {
        // The emblem's place was laid out around it at its own size; filling that place it keeps its
        // proportions and leaves the plea beside it clear.
        {.name = "Image1", .kind = ControlKind::Picture, .left = 120, .top = 120, .width = 3168, .height = 2952,
         .flags = Stretch, .picture = QStringLiteral(":/stored/emblem.svg")},
        label("Label9", 3480, 120, 2172, 1812,
              "If you didn't run aground in the dark using this program, perhaps you would consider making a "
              "small contribution towards making a sad hull habitable?",
              Grey, Bold, SystemBack),
        label("Label3", 3480, 2040, 2052, 1212,
              "A message to the e-mail address below will get you payment details and updates on new programs.",
              Grey, Bold),
        label("Label5", 0, 3120, 3372, 252, "Where do you want to sail today?", Red, {"Eras Bold ITC", 7.8, true},
              Centred),
        label("Label6", 4200, 3240, 2172, 252, "E. Tarrowby", Grey, {"Arial", 10.2, true, true}),
        label("Label8", 600, 3360, 2412, 252, QCoreApplication::translate("AboutForm", "\u00a9 2026 Tarrowby"),
              std::nullopt, Plain),
        // A line from 240,3600 to 5640,3600: one pixel high.
        {.name = "Line1", .kind = ControlKind::Line, .left = 240, .top = 3600, .width = 5400, .height = 15,
         .fore = Grey},
        label("Label4", 2520, 3720, 2052, 372, "elspeth@example.org", std::nullopt, Plain),
        {.name = "Image3", .kind = ControlKind::Picture, .left = 5040, .top = 3840, .width = 384, .height = 384,
         .flags = Command, .picture = QStringLiteral(":/stored/warning.svg")},
        label("Label7", 960, 3960, 3612, 372, "https://tarrowby.example.org", std::nullopt, Plain),
        label("Label1", 120, 4080, 4692, 612, "Tarrowby Software", Red, {"Eras Bold ITC", 24, true}, Centred),
        {.name = "Image2", .kind = ControlKind::Picture, .left = 5040, .top = 4440, .width = 384, .height = 384,
         .flags = Command, .picture = QStringLiteral(":/stored/flag-p.svg")},
        label("Label10", 1320, 4680, 3252, 252, QCoreApplication::translate("AboutForm", "Programmed by Morwen Askew"),
              Black, Plain, RightAligned),
    };
    return table;
}

} // namespace vardelume
