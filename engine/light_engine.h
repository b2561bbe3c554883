// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/one_light.h"
#include "engine/pattern.h"
#include "engine/step_clock.h"
#include "engine/timing_units.h"
#include "engine/window_parts.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vardelume {

// The light pattern, the period, the lamp pictures, the step timer and the players of the main window.
// A play is driven by the step timer's ticks: Pause arms it and its tick carries the play on, so the
// window stays live while a light plays and no event loop is ever nested. How this clock, the one-light
// rule and the two ways of playing a light fit together: docs/ARCHITECTURE.md.
class LightEngine : public TimingUnits, public OneLight
{
public:
    // Shows one step of a play on its lamp, from the step's state (1 lit, 0 dark).
    using ShowStep = std::function<void(float state)>;

    LightEngine(InputFields fields, Lamp &flash, Clock &clock, QString programFolder);
    LightEngine(const LightEngine &) = delete;
    LightEngine &operator=(const LightEngine &) = delete;

    LightPattern Pattern;
    float Cursor = 0.0f;
    float Period = 0.0f;
    float ShownPeriod = 0.0f;
    float WaitSeconds = 0.0f;
    QString ColourText;
    QString OnPicture;
    QString OffPicture;

    // The full path of a file in the program's folder ("\litew.ico" and "litew.ico" alike).
    QString picturePath(const QString &fileName) const;

    // Reads the period from the period field; an empty field keeps the caller's default in Period.
    void DoLen();
    // Chooses the lit and dark-step pictures from the colour letters and puts the lit one on the lamp.
    void DoAlt();
    // Puts the white lamp back: the lit picture white, no dark-step picture.
    void restoreWhiteLamp();
    // Plays Pattern by showing and hiding the lamp; then runs `then` when the play has ended.
    void DoSeq(Action then = {});
    // Plays Pattern by swapping the lamp's picture between the lit and dark-step pictures.
    void DoAltSeq(Action then = {});
    // Arms the step timer for WaitSeconds; the tick goes on to the next step. A step that the timer
    // cannot wait (zero, negative, not a number) is skipped; one beyond its range waits the longest wait.
    void Pause();

    // The timer interval of a step of this many seconds, or none when the step is skipped.
    static std::optional<qint64> stepInterval(float seconds);

    Lamp &flash() { return flash_; }
    InputFields &fields() { return fields_; }

protected:
    // Plays Pattern from column 0 until the end mark or the last column, each step shown by `show`;
    // `afterLoop` then `then` run when the play ends, also when it is ended early.
    void play(ShowStep show, Action afterLoop, Action then);
    // Writes ShownPeriod into the period field, as every player does first.
    void showPeriod();

private:
    InputFields fields_;
    Lamp &flash_;
    QString programFolder_;
};

} // namespace vardelume
