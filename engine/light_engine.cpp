// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/light_engine.h"

#include "engine/lamp_pictures.h"
#include "engine/numbers.h"
#include "engine/program_folder.h"

#include <QScopedValueRollback>

#include <cmath>
#include <memory>

namespace vardelume {

LightEngine::LightEngine(InputFields fields, Lamp &flash, Clock &clock, QString programFolder)
    : fields_(fields), flash_(flash), stepClock_(clock), programFolder_(std::move(programFolder))
{
}

QString LightEngine::picturePath(const QString &fileName) const
{
    return programFile(programFolder_, fileName);
}

void LightEngine::DoLen()
{
    const QString text = fields_.Text2.text();
    if (!text.isEmpty())
        Period = toPeriod(LeadingNumber(text));
    ShownPeriod = Period;
}

void LightEngine::DoAlt()
{
    ColourText = fields_.Colour.text().toUpper();
    if (!ColourText.isEmpty()) {
        if (const auto lit = colourPicture(ColourText.front()))
            OnPicture = picturePath(*lit);
        if (const auto dark = colourPicture(ColourText.back()))
            OffPicture = picturePath(*dark);
    } else {
        OnPicture = picturePath(WhiteLamp);
        OffPicture = picturePath(BlackLamp);
    }
    flash_.setPicture(OnPicture);
}

void LightEngine::restoreWhiteLamp()
{
    OnPicture = picturePath(WhiteLamp);
    flash_.setPicture(OnPicture);
    OffPicture.clear();
}

void LightEngine::showPeriod()
{
    fields_.Text2.setText(plainDecimal(ShownPeriod));
}

void LightEngine::DoSeq(Action then)
{
    showPeriod();
    play([this](float state) {
        if (state == Dark)
            flash_.setVisible(false);
        else if (state == Lit)
            flash_.setVisible(true);
    }, {}, std::move(then));
}

void LightEngine::DoAltSeq(Action then)
{
    showPeriod();
    play([this](float state) {
        if (state == Dark)
            flash_.setPicture(OffPicture);
        else if (state == Lit)
            flash_.setPicture(OnPicture);
        flash_.setVisible(true);
    }, [this] { flash_.setVisible(false); }, std::move(then));
}

std::optional<qint64> LightEngine::stepInterval(float seconds)
{
    const double ms = roundHalfEven(double(1000.0f * seconds));
    if (std::isnan(ms) || ms < double(StepClock::ShortestWait))
        return std::nullopt;
    if (ms > double(StepClock::LongestWait))
        return StepClock::LongestWait;
    return qint64(ms);
}

void LightEngine::Pause()
{
    armStep(stepInterval(WaitSeconds));
}

void LightEngine::play(ShowStep show, Action afterLoop, Action then)
{
    startPlay(Player{
        .rewind = [this] { Cursor = 0; },
        .stepRemains = [this] { return LightPattern::exists(Cursor) && Pattern.duration(Cursor) != EndMark; },
        .showStep = [this, show = std::move(show)] {
            show(Pattern.state(Cursor));
            WaitSeconds = Pattern.duration(Cursor);
            if (stepObserver_)
                stepObserver_(Pattern.state(Cursor), WaitSeconds, stepClock_.stepStart());
            Pause();
        },
        .advance = [this] { Cursor += 1; },
        .afterLoop = std::move(afterLoop),
        .then = std::move(then),
    });
}

void LightEngine::playPhases(QList<int> phaseMs, ShowPhase show, Action then)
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

void LightEngine::startPlay(Player player)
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
void LightEngine::step()
{
    while (player_.stepRemains()) {
        player_.showStep();
        if (stepArmed_)
            return;
        player_.advance();
    }
    finishPlay();
}

void LightEngine::armStep(std::optional<qint64> intervalMs)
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

void LightEngine::finishPlay()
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

void LightEngine::stopPlay()
{
    if (!playing_)
        return;
    stepClock_.cancel();
    stepArmed_ = false;
    finishPlay();
}

void LightEngine::startLight(int plays, Action playOnce, Action closing)
{
    endLight();
    light_ = Light{true, plays, std::move(playOnce), std::move(closing)};
    continueLight();
}

void LightEngine::endLight()
{
    if (!light_.active)
        return;
    light_.remaining = 0;
    if (playing_)
        stopPlay();
    else
        closeLight();
}

void LightEngine::continueLight()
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

void LightEngine::closeLight()
{
    light_.active = false;
    const Action closing = std::move(light_.closing);
    light_ = {};
    if (closing)
        closing();
}

} // namespace vardelume
