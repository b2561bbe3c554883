// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/light_engine.h"

#include "engine/lamp_pictures.h"
#include "engine/numbers.h"
#include "engine/program_folder.h"

#include <QScopedValueRollback>

#include <cmath>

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
    const auto interval = stepInterval(WaitSeconds);
    stepArmed_ = interval.has_value();
    if (!stepArmed_)
        return;
    stepClock_.wait(*interval, [this] {
        stepArmed_ = false;
        Cursor += 1;
        step();
    });
}

void LightEngine::play(ShowStep show, Action afterLoop, Action then)
{
    if (playing_) {
        // A play started by hand over another one: the old one ends here, its light does not go on.
        QScopedValueRollback<bool> quiet(inPlayOnce_, true);
        stopPlay();
    }
    player_ = Player{std::move(show), std::move(afterLoop), std::move(then)};
    playing_ = true;
    Cursor = 0;
    stepClock_.beginPlay();
    step();
}

void LightEngine::playPhases(QList<int> phaseMs, ShowPhase show, Action then)
{
    if (playing_) {
        QScopedValueRollback<bool> quiet(inPlayOnce_, true);
        stopPlay();
    }
    player_ = Player{{}, {}, std::move(then)};
    phaseMs_ = std::move(phaseMs);
    showPhase_ = std::move(show);
    phase_ = 0;
    playing_ = true;
    stepClock_.beginPlay();
    phaseStep();
}

void LightEngine::phaseStep()
{
    while (phase_ < phaseMs_.size()) {
        const int index = phase_;
        showPhase_(index);
        if (phaseMs_.at(index) >= StepClock::ShortestWait) {
            stepArmed_ = true;
            stepClock_.wait(phaseMs_.at(index), [this] {
                stepArmed_ = false;
                ++phase_;
                phaseStep();
            });
            return;
        }
        ++phase_;
    }
    finishPlay();
}

void LightEngine::step()
{
    while (LightPattern::exists(Cursor)) {
        if (Pattern.duration(Cursor) == EndMark)
            break;
        player_.show(Pattern.state(Cursor));
        WaitSeconds = Pattern.duration(Cursor);
        if (stepObserver_)
            stepObserver_(Pattern.state(Cursor), WaitSeconds);
        Pause();
        if (stepArmed_)
            return;
        Cursor += 1;
    }
    finishPlay();
}

void LightEngine::finishPlay()
{
    playing_ = false;
    phaseMs_.clear();
    showPhase_ = {};
    const Player ended = std::move(player_);
    player_ = {};
    if (ended.afterLoop)
        ended.afterLoop();
    if (ended.then)
        ended.then();
    if (!inPlayOnce_ && light_.active)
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
            QScopedValueRollback<bool> building(inPlayOnce_, true);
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
