// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "engine/clock.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vardelume::chart {

// One light of the night chart: the phases of one period as seen (chart rates), and the number that sets
// its place in its period.
struct SceneLight
{
    QString number;
    QList<Phase> phases; // empty: not shown (out of range, or in an obscured arc)
};

// A change the scene made: the light and the moment it was due.
struct SceneChange
{
    int light = 0;
    qint64 dueMs = 0;
};

// Many lights flashing at once, each on its own schedule, with no frame loop: a queue of every shown
// light's next change and one deadline timer to the earliest. At each tick the lights that fell due
// change, and the listener hears which, so that only they are drawn again.
class NightScene
{
public:
    using Listener = std::function<void(const QList<SceneChange> &changes)>;

    // Lights stand in their periods on steps of this many ms: a screen shows a new picture every 16.7 ms
    // at 60 Hz, so changes that share a step look as one moment anyway, and one wake draws them all.
    static constexpr qint64 OffsetStepMs = 20;
    // A wake waits this long past the first change due for the changes that follow it: never early, and
    // never later than this (and the loop's own lateness) for the first.
    static constexpr qint64 GatherMs = 1;

    NightScene(Clock &clock, Listener listener);
    ~NightScene();

    // Every light of the chart, all shown; their schedules start now.
    void setLights(QList<SceneLight> lights);
    // Another period for one light (the vessel crossed into another sector), on the light's own schedule.
    void setPhases(int light, QList<Phase> phases);
    // Only these lights are timed (the ones in view); the others keep their schedules, unwoken.
    void setTimed(const QList<int> &lights);

    int count() const { return int(lights_.size()); }
    const SceneLight &light(int index) const;
    // The phase the light shows now; nullptr when it shows none.
    const Phase *phaseNow(int light) const;
    // The same read from the scene's array of looks alone, for a light in view: the phase shown, Dark,
    // or NotShown where the clock must tell (a light not timed).
    static constexpr int Dark = -1, NotShown = -2;
    int shownPhase(int light) const { return shown_[size_t(light)]; }
    // How far into its period the light is now.
    qint64 msIntoPeriod(int light) const;
    // The light's next change, or -1 when it never changes or is not timed.
    qint64 nextChangeMs(int light) const;
    // Wake-ups of the scene's timer so far.
    qint64 wakeUps() const { return wakeUps_; }

    // Where in its period a light stands at the scene's start: drawn from its number, the same at every
    // start and spread over the period on OffsetStepMs steps, so that lights seldom flash in step.
    static qint64 phaseOffsetMs(const QString &number, qint64 periodMs);

private:
    struct Schedule;
    struct Due
    {
        qint64 dueMs;
        int light;
        quint32 generation;
        bool operator>(const Due &other) const { return dueMs > other.dueMs; }
    };

    void schedule(int light);
    void showRun(int light);
    void onTick();
    void arm();
    qint64 lastDueBy(qint64 limitMs) const;

    Clock &clock_;
    Listener listener_;
    std::unique_ptr<Timer> timer_;
    qint64 epochMs_ = 0;
    QList<SceneLight> lights_;
    std::vector<Schedule> schedules_;
    // Of each timed light, the phase it shows, or Dark; read at every paint. NotShown: worked out from the
    // clock.
    std::vector<int> shown_;
    std::vector<Due> queue_; // a min-heap on dueMs
    qint64 armedFor_ = -1;
    qint64 wakeUps_ = 0;
};

} // namespace vardelume::chart
