// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_lamp/chart_light_player.h"
#include "chart/entry_lamps.h"
#include "chart/timing_rules.h"

#include "engine/clock.h"
#include "engine/one_light.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/phase_strip.h"

#include <algorithm>

namespace vardelume {

ChartLightPlayer::ChartLightPlayer(OneLight &light, Clock &clock, ChartLampView &lamp, ToneSinkFactory toneSink)
    : light_(light), clock_(clock), lamp_(lamp), tone_(std::move(toneSink)), playheadTimer_(clock.createTimer())
{
    tone_.setEnabled(savedToneWhileLit());
}

ChartLightPlayer::~ChartLightPlayer() = default;


void ChartLightPlayer::play(QList<chart::Phase> phases, PhaseStrip *strip, int periods)
{
    playLamps({std::move(phases)}, strip, periods);
}

void ChartLightPlayer::playEntry(const chart::ChartEntry &entry, int sector, PhaseStrip *strip, int periods)
{
    lamp_.setLamps(entry);
    playLamps(chart::phasesOfLamps(entry, sector), strip, periods);
}

void ChartLightPlayer::playLamps(QList<QList<chart::Phase>> lamps, PhaseStrip *strip, int periods)
{
    light_.endLight();
    if (lamps.isEmpty() || lamps.first().isEmpty())
        return;
    lamps_ = std::move(lamps);
    phases_ = lamps_.first();
    lengths_.clear();
    phaseStart_.clear();
    for (const chart::Phase &phase : std::as_const(phases_)) {
        phaseStart_ << (phaseStart_.isEmpty() ? 0 : phaseStart_.last() + lengths_.last());
        lengths_ << phase.ms;
    }
    strip_ = strip;
    phase_ = -1;
    playing_ = true;
    light_.startLight(periods, [this] {
        light_.playPhases(lengths_, [this](int phase, qint64 onsetMs) { showPhase(phase, onsetMs); });
    }, [this] { finish(); });
}

void ChartLightPlayer::stop()
{
    if (playing_)
        light_.endLight();
}

void ChartLightPlayer::endLight()
{
    light_.endLight();
}

void ChartLightPlayer::halt()
{
    playheadTimer_->stop();
}

void ChartLightPlayer::setToneWhileLit(bool on)
{
    tone_.setEnabled(on);
    saveToneWhileLit(on);
    if (playing_ && phase_ >= 0)
        tone_.show(phases_.at(phase_));
}

void ChartLightPlayer::showPhase(int phase, qint64 onsetMs)
{
    const bool periodPlayed = phase == 0 && phase_ == phases_.size() - 1;
    phase_ = phase;
    onsetMs_ = onsetMs;
    QList<chart::Phase> shown;
    for (const QList<chart::Phase> &lamp : std::as_const(lamps_))
        shown << lamp.value(phase, phases_.at(phase));
    lamp_.showPhases(shown);
    tone_.show(phases_.at(phase), !phases_.at((phase + 1) % phases_.size()).lit());
    if (strip_)
        strip_->setPlayhead(phaseStart_.at(phase));
    lastMoveMs_ = onsetMs;
    armPlayhead();
    if (phaseObserver_)
        phaseObserver_(phase, onsetMs);
    if (periodPlayed && periodObserver_)
        periodObserver_();
}

// The next wake is when the play head reaches its next column within this phase; the next phase's onset
// moves it anyway.
void ChartLightPlayer::armPlayhead()
{
    playheadTimer_->stop();
    if (!strip_ || !strip_->isVisible() || !strip_->playhead())
        return;
    const auto nextMs = strip_->nextColumnMs(*strip_->playhead());
    const qint64 phaseEnd = phaseStart_.at(phase_) + phases_.at(phase_).ms;
    if (!nextMs || *nextMs >= phaseEnd)
        return;
    const qint64 deadline = std::max(onsetMs_ + *nextMs - phaseStart_.at(phase_), lastMoveMs_ + FrameMs);
    playheadTimer_->start(deadline, [this] { movePlayhead(); });
}

void ChartLightPlayer::movePlayhead()
{
    if (!playing_ || !strip_ || phase_ < 0)
        return;
    lastMoveMs_ = clock_.now();
    const qint64 into = std::clamp<qint64>(lastMoveMs_ - onsetMs_, 0, phases_.at(phase_).ms);
    // Between phases nothing else is painted: the play head paints in the wake that moved it.
    strip_->setPlayhead(phaseStart_.at(phase_) + into, PhaseStrip::Paint::AtOnce);
    armPlayhead();
}

void ChartLightPlayer::finish()
{
    // The last period ended as it should, not cut short.
    const bool periodPlayed = phase_ >= 0 && phase_ == phases_.size() - 1
                           && clock_.now() >= onsetMs_ + phases_.at(phase_).ms;
    playing_ = false;
    playheadTimer_->stop();
    lamp_.showDark();
    tone_.silence();
    if (strip_)
        strip_->setPlayhead(std::nullopt);
    strip_ = nullptr;
    phase_ = -1;
    if (periodPlayed && periodObserver_)
        periodObserver_();
}

} // namespace vardelume
