// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
class LightEngine : public TimingUnits
{
public:
    using Action = std::function<void()>;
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

    // Plays timed phases of whole milliseconds (a charted light) on the same step clock and as a play of
    // the one light that plays: `show` is told the index of each phase and its onset on the step clock's
    // schedule. A phase shorter than a millisecond is shown and passed over.
    using ShowPhase = std::function<void(int phase, qint64 onsetMs)>;
    void playPhases(QList<int> phaseMs, ShowPhase show, Action then = {});

    // The timer interval of a step of this many seconds, or none when the step is skipped.
    static std::optional<qint64> stepInterval(float seconds);

    // One light at a time: a light is a number of plays and the actions that close it. Starting a light
    // ends the one that plays (its remaining plays are dropped and its closing actions run).
    void startLight(int plays, Action playOnce, Action closing);
    void endLight();
    bool lightRunning() const { return light_.active; }
    bool playing() const { return playing_; }

    // Told at the onset of every step that plays, with the onset on the schedule, before its wait is armed
    // (for measuring).
    using StepObserver = std::function<void(float state, float seconds, qint64 onsetMs)>;
    void setStepObserver(StepObserver observer) { stepObserver_ = std::move(observer); }

    Lamp &flash() { return flash_; }
    InputFields &fields() { return fields_; }

protected:
    // Plays Pattern from column 0 until the end mark or the last column, each step shown by `show`;
    // `afterLoop` then `then` run when the play ends, also when it is ended early.
    void play(ShowStep show, Action afterLoop, Action then);
    // Writes ShownPeriod into the period field, as every player does first.
    void showPeriod();

private:
    // What a play walks through: it goes back to its first step, tells whether a step remains, shows the
    // step (which arms its wait unless the step is passed over) and moves on to the next.
    struct Player
    {
        Action rewind;
        std::function<bool()> stepRemains;
        Action showStep;
        Action advance;
        Action afterLoop;
        Action then;
    };
    struct Light
    {
        bool active = false;
        int remaining = 0;
        Action playOnce;
        Action closing;
    };

    void startPlay(Player player);
    void step();
    void armStep(std::optional<qint64> intervalMs);
    void finishPlay();
    void stopPlay();
    void continueLight();
    void closeLight();

    InputFields fields_;
    Lamp &flash_;
    StepClock stepClock_;
    QString programFolder_;
    Player player_;
    Light light_;
    StepObserver stepObserver_;
    bool playing_ = false;
    bool stepArmed_ = false;
    // While set, the end of a play leaves the light to whoever set it: the loop that builds the light's
    // plays one by one, or a play started by hand over the one that plays, which ends that one for good.
    bool lightHeld_ = false;
};

} // namespace vardelume
