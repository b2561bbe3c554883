// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/light_engine.h"

#include "engine/lamp_pictures.h"
#include "engine/numbers.h"
#include "engine/program_folder.h"

#include <cmath>

namespace vardelume {

LightEngine::LightEngine(InputFields fields, Lamp &flash, Clock &clock, QString programFolder)
    : OneLight(clock), fields_(fields), flash_(flash), programFolder_(std::move(programFolder))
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
            observeStep(Pattern.state(Cursor), WaitSeconds);
            Pause();
        },
        .advance = [this] { Cursor += 1; },
        .afterLoop = std::move(afterLoop),
        .then = std::move(then),
    });
}

} // namespace vardelume
