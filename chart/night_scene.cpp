// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/night_scene.h"

#include <algorithm>
#include <functional>

namespace vardelume::chart {

// A light's period as runs of one look (a colour, brighter or not, or dark): the scene wakes only where
// the look changes, not between two phases that look alike.
struct NightScene::Schedule
{
    qint64 periodMs = 0;
    qint64 offsetMs = 0;
    QList<qint64> runEnds;     // the end of each run, from the start of the period
    QList<int> runPhases;      // the first phase of each run: the look it shows
    int run = 0;               // the run shown now
    qint64 periodStartMs = 0;  // when the period that holds it began
    quint32 generation = 0;    // a queued change of another generation is stale
    bool timed = false;
};

namespace {

bool looksAlike(const Phase &a, const Phase &b)
{
    return a.colour == b.colour && a.brighter == b.brighter;
}

struct Runs
{
    QList<qint64> ends;
    QList<int> phases;
};

Runs runsOf(const QList<Phase> &phases)
{
    Runs runs;
    qint64 at = 0;
    for (qsizetype i = 0; i < phases.size(); ++i) {
        if (i == 0 || !looksAlike(phases[i - 1], phases[i]))
            runs.phases.append(int(i));
        at += phases[i].ms;
        if (i + 1 == phases.size() || !looksAlike(phases[i], phases[i + 1]))
            runs.ends.append(at);
    }
    // The last run goes on into the first of the next period when they look alike: one change, not two.
    if (runs.ends.size() > 1 && looksAlike(phases.first(), phases.last())) {
        runs.ends.removeLast();
        runs.phases.removeLast();
    }
    return runs;
}

} // namespace

NightScene::NightScene(Clock &clock, Listener listener)
    : clock_(clock), listener_(std::move(listener)), timer_(clock.createTimer())
{
}

NightScene::~NightScene() = default;

qint64 NightScene::phaseOffsetMs(const QString &number, qint64 periodMs)
{
    if (periodMs <= 0)
        return 0;
    // FNV-1a over the number's characters: fixed, unlike Qt's seeded hashes, so every start agrees.
    quint64 hash = 14695981039346656037ull;
    for (QChar c : number) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    const quint64 steps = quint64(std::max<qint64>(1, periodMs / OffsetStepMs));
    return qint64(hash % steps) * OffsetStepMs;
}

void NightScene::setLights(QList<SceneLight> lights)
{
    epochMs_ = clock_.now();
    lights_ = std::move(lights);
    schedules_.assign(size_t(lights_.size()), Schedule{});
    shown_.assign(size_t(lights_.size()), NotShown);
    QList<int> all;
    for (int i = 0; i < lights_.size(); ++i)
        all.append(i);
    for (int i = 0; i < lights_.size(); ++i)
        setPhases(i, lights_[i].phases);
    setTimed(all);
}

void NightScene::setPhases(int light, QList<Phase> phases)
{
    Schedule &s = schedules_[size_t(light)];
    lights_[light].phases = std::move(phases);
    const QList<Phase> &p = lights_[light].phases;
    s.periodMs = 0;
    for (const Phase &phase : p)
        s.periodMs += phase.ms;
    s.offsetMs = phaseOffsetMs(lights_[light].number, s.periodMs);
    Runs runs = runsOf(p);
    s.runEnds = std::move(runs.ends);
    s.runPhases = std::move(runs.phases);
    ++s.generation;
    shown_[size_t(light)] = NotShown;
    if (s.timed)
        schedule(light);
    arm();
}

void NightScene::setTimed(const QList<int> &lights)
{
    for (Schedule &s : schedules_)
        s.timed = false;
    std::fill(shown_.begin(), shown_.end(), NotShown);
    for (int light : lights)
        schedules_[size_t(light)].timed = true;
    queue_.clear();
    for (int light : lights) {
        ++schedules_[size_t(light)].generation;
        schedule(light);
    }
    armedFor_ = -1;
    arm();
}

const SceneLight &NightScene::light(int index) const
{
    return lights_[index];
}

// Puts the light in the run it shows now and queues the end of that run.
void NightScene::schedule(int light)
{
    Schedule &s = schedules_[size_t(light)];
    if (s.periodMs <= 0 || s.runEnds.size() < 2) { // dark, fixed or of one look: it never changes
        const QList<Phase> &phases = lights_[light].phases;
        shown_[size_t(light)] = !phases.isEmpty() && phases.first().lit() ? 0 : Dark;
        return;
    }
    const qint64 into = msIntoPeriod(light);
    s.periodStartMs = clock_.now() - into;
    s.run = int(std::upper_bound(s.runEnds.begin(), s.runEnds.end(), into) - s.runEnds.begin());
    if (s.run == s.runEnds.size()) { // the last run that goes on into the next period
        s.run = 0;
        s.periodStartMs += s.periodMs;
    }
    showRun(light);
    queue_.push_back({s.periodStartMs + s.runEnds[s.run], light, s.generation});
    std::push_heap(queue_.begin(), queue_.end(), std::greater<>{});
}

void NightScene::showRun(int light)
{
    const Schedule &s = schedules_[size_t(light)];
    const int phase = s.runPhases[s.run];
    shown_[size_t(light)] = lights_[light].phases[phase].lit() ? phase : Dark;
}

qint64 NightScene::msIntoPeriod(int light) const
{
    const Schedule &s = schedules_[size_t(light)];
    if (s.periodMs <= 0)
        return 0;
    const qint64 t = clock_.now() - epochMs_ + s.offsetMs;
    return ((t % s.periodMs) + s.periodMs) % s.periodMs;
}

const Phase *NightScene::phaseNow(int light) const
{
    // A timed light shows the run its last change put it in, so a paint always agrees with the changes heard.
    const int shown = shown_[size_t(light)];
    if (shown == Dark)
        return nullptr;
    const QList<Phase> &phases = lights_[light].phases;
    if (shown >= 0)
        return &phases[shown];
    const Schedule &s = schedules_[size_t(light)];
    if (s.periodMs <= 0 || s.runEnds.size() == 1) // a light given no time, or of one look, shows that look
        return !phases.isEmpty() && phases.first().lit() ? &phases.first() : nullptr;
    qint64 into = msIntoPeriod(light);
    for (const Phase &phase : phases) {
        if (into < phase.ms)
            return phase.lit() ? &phase : nullptr;
        into -= phase.ms;
    }
    return nullptr;
}

qint64 NightScene::nextChangeMs(int light) const
{
    const Schedule &s = schedules_[size_t(light)];
    if (!s.timed || s.runEnds.size() < 2)
        return -1;
    return s.periodStartMs + s.runEnds[s.run];
}

void NightScene::onTick()
{
    ++wakeUps_;
    armedFor_ = -1;
    const qint64 now = clock_.now();
    QList<SceneChange> changes;
    while (!queue_.empty() && queue_.front().dueMs <= now) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>{});
        const Due due = queue_.back();
        queue_.pop_back();
        Schedule &s = schedules_[size_t(due.light)];
        if (due.generation != s.generation)
            continue;
        // The next run, on the light's own schedule: a late tick never shifts it.
        qint64 next = due.dueMs;
        while (next <= now) {
            if (++s.run == s.runEnds.size()) {
                s.run = 0;
                s.periodStartMs += s.periodMs;
            }
            next = s.periodStartMs + s.runEnds[s.run];
        }
        showRun(due.light);
        queue_.push_back({next, due.light, s.generation});
        std::push_heap(queue_.begin(), queue_.end(), std::greater<>{});
        changes.append({due.light, due.dueMs});
    }
    arm();
    if (!changes.isEmpty() && listener_)
        listener_(changes);
}

void NightScene::arm()
{
    while (!queue_.empty() && queue_.front().generation != schedules_[size_t(queue_.front().light)].generation) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>{});
        queue_.pop_back();
    }
    if (queue_.empty()) {
        timer_->stop();
        armedFor_ = -1;
        return;
    }
    const qint64 due = lastDueBy(queue_.front().dueMs + GatherMs);
    if (due == armedFor_)
        return;
    armedFor_ = due;
    timer_->start(due, [this] { onTick(); });
}

// The latest change queued at or before limitMs: the heap is walked only where it holds such changes.
qint64 NightScene::lastDueBy(qint64 limitMs) const
{
    qint64 last = queue_.front().dueMs;
    std::vector<size_t> open{0};
    while (!open.empty()) {
        const size_t at = open.back();
        open.pop_back();
        const Due &due = queue_[at];
        if (due.dueMs > limitMs)
            continue; // and so is everything under it
        if (due.generation == schedules_[size_t(due.light)].generation)
            last = std::max(last, due.dueMs);
        for (size_t child = 2 * at + 1; child <= 2 * at + 2 && child < queue_.size(); ++child)
            open.push_back(child);
    }
    return last;
}

} // namespace vardelume::chart
