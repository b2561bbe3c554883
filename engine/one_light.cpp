// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/one_light.h"

#include <QScopedValueRollback>

#include <memory>

namespace vardelume {

OneLight::OneLight(Clock &clock) : stepClock_(clock)
{
}

void OneLight::observeStep(float state, float seconds) const
{
    if (stepObserver_)
        stepObserver_(state, seconds, stepClock_.stepStart());
}

void OneLight::playPhases(QList<int> phaseMs, ShowPhase show, Action then)
{
    auto phase = std::make_shared<int>(0);
    startPlay(Player{
        .rewind = [phase] { *phase = 0; },
        .stepRemains = [phase, count = phaseMs.size()] { return *phase < count; },
        .showStep = [this, phase, phaseMs = std::move(phaseMs), show = std::move(show)] {
            show(*phase, stepClock_.stepStart());
            const qint64 ms = phaseMs.at(*phase);
            armStep(ms >= StepClock::ShortestWait ? std::optional<qint64>(ms) : std::nullopt);
        },
        .advance = [phase] { ++*phase; },
        .afterLoop = {},
        .then = std::move(then),
    });
}

void OneLight::startPlay(Player player)
{
    if (playing_) {
        // A play started by hand over another one: the old one ends here, its light does not go on.
        QScopedValueRollback<bool> held(lightHeld_, true);
        stopPlay();
    }
    player_ = std::move(player);
    playing_ = true;
    player_.rewind();
    stepClock_.beginPlay();
    step();
}

// Shows step after step until one has a wait to arm, or the play has no step left.
void OneLight::step()
{
    while (player_.stepRemains()) {
        player_.showStep();
        if (stepArmed_)
            return;
        player_.advance();
    }
    finishPlay();
}

void OneLight::armStep(std::optional<qint64> intervalMs)
{
    stepArmed_ = intervalMs.has_value();
    if (!stepArmed_)
        return;
    stepClock_.wait(*intervalMs, [this] {
        stepArmed_ = false;
        player_.advance();
        step();
    });
}

void OneLight::finishPlay()
{
    playing_ = false;
    const Player ended = std::move(player_);
    player_ = {};
    if (ended.afterLoop)
        ended.afterLoop();
    if (ended.then)
        ended.then();
    if (!lightHeld_ && light_.active)
        continueLight();
}

void OneLight::stopPlay()
{
    if (!playing_)
        return;
    stepClock_.cancel();
    stepArmed_ = false;
    finishPlay();
}

void OneLight::startLight(int plays, Action playOnce, Action closing)
{
    endLight();
    light_ = Light{true, plays, std::move(playOnce), std::move(closing)};
    continueLight();
}

void OneLight::endLight()
{
    if (!light_.active)
        return;
    light_.remaining = 0;
    if (playing_)
        stopPlay();
    else
        closeLight();
}

void OneLight::continueLight()
{
    while (light_.active && light_.remaining > 0) {
        --light_.remaining;
        {
            QScopedValueRollback<bool> held(lightHeld_, true);
            light_.playOnce();
        }
        if (playing_)
            return; // the end of this play carries the light on
    }
    if (light_.active)
        closeLight();
}

void OneLight::closeLight()
{
    light_.active = false;
    const Action closing = std::move(light_.closing);
    light_ = {};
    if (closing)
        closing();
}

} // namespace vardelume
