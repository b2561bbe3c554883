// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_panel_layout.h"

#include "ui/controls/colours.h"
#include "ui/side_panel_slot.h"

#include <QCoreApplication>

namespace vardelume {

using colours::Blue;
using colours::Navy;
using colours::White;

namespace {

const QColor Sky(128, 255, 255);
const QColor Teal(0, 96, 96);
const FontSpec Small{"Arial", 7.8, true};
const FontSpec Entry{"Arial", 9.6, true};

// The captions are the learner's words, looked up where the panel's own tr() finds them.
ControlSpec command(const char *name, int left, int top, int width, const char *text, unsigned flags = 0)
{
    return {.name = name, .kind = ControlKind::CommandLabel, .left = left, .top = top, .width = width, .height = 252,
            .text = QCoreApplication::translate("vardelume::QuizPanel", text), .back = Sky, .fore = Teal, .font = Small,
            .flags = Border | Hand | Centred | flags, .container = "QuizFrame"};
}

ControlSpec text(const char *name, int left, int top, int width, int height, unsigned flags = 0, FontSpec font = Small)
{
    return {.name = name, .kind = ControlKind::Label, .left = left, .top = top, .width = width, .height = height,
            .fore = White, .font = font, .flags = flags, .container = "QuizFrame"};
}

ControlSpec field(const char *name, int left, int top, int width, int height, unsigned flags = 0)
{
    return {.name = name, .kind = ControlKind::TextBox, .left = left, .top = top, .width = width, .height = height,
            .back = Navy, .fore = White, .font = Entry, .flags = flags, .container = "QuizFrame"};
}

} // namespace

const std::vector<ControlSpec> &quizPanelLayout()
{
    static const std::vector<ControlSpec> table = {
        {.name = "QuizFrame", .kind = ControlKind::Frame, .left = SidePanelLeft, .top = SidePanelTop, .width = SidePanelSize,
         .height = SidePanelSize,
         .text = QCoreApplication::translate("vardelume::QuizPanel", "Chart Lights and Quiz"), .back = Blue, .fore = White, .font = Small,
         .flags = Hidden},
        // What the panel does: play a charted light, or ask from one of the three decks.
        command("QuizChart", 120, 300, 900, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Chart")),
        command("QuizRhythms", 1080, 300, 900, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Rhythms")),
        command("QuizMarks", 2040, 300, 900, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Marks")),
        command("QuizLights", 3000, 300, 972, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Lights")),
        {.name = "QuizBox", .kind = ControlKind::PictureBox, .left = 120, .top = 720, .width = 1080, .height = 1080,
         .back = Navy, .container = "QuizFrame"},

        // Chart entries
        field("ChartEntry", 1320, 720, 2652, 360),
        command("ChartPlay", 1320, 1200, 1260, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Play")),
        command("ChartStop", 2712, 1200, 1260, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Stop")),
        text("ChartForm", 1320, 1560, 2652, 252, 0, Entry),
        text("ChartReading", 120, 1920, 3852, 780),
        text("ChartPhases", 120, 3120, 3852, 852),

        // The quiz
        text("QuizPrompt", 1320, 720, 2652, 540, Hidden, Entry),
        text("QuizScore", 1320, 1320, 2652, 480, Hidden),
        command("QuizChoice1", 120, 1920, 3852, "", Hidden),
        command("QuizChoice2", 120, 2184, 3852, "", Hidden),
        command("QuizChoice3", 120, 2448, 3852, "", Hidden),
        command("QuizChoice4", 120, 2712, 3852, "", Hidden),
        field("QuizTyped", 120, 3048, 2652, 336, Hidden),
        command("QuizAnswer", 2880, 3090, 1092, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Answer"), Hidden),
        text("QuizResult", 120, 1920, 3852, 996, Hidden),
        text("QuizMineLabel", 120, 3456, 3852, 252, Hidden),
        command("QuizReplay", 120, 3720, 900, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Replay"), Hidden),
        command("QuizMine", 1080, 3720, 900, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Mine"), Hidden),
        command("QuizNext", 2040, 3720, 900, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Next"), Hidden),
        command("QuizReset", 3000, 3720, 972, QT_TRANSLATE_NOOP("vardelume::QuizPanel", "Reset"), Hidden),
    };
    return table;
}

} // namespace vardelume
