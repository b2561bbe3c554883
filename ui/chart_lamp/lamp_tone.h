// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "ui/chart_lamp/tone_sink.h"

#include <QString>

#include <memory>

namespace vardelume {

// A soft tone while the lamp is lit, so that a learner who cannot see the lamp counts its flashes and hears
// a long flash from a short one. It opens its sink only while it is on, and is off until turned on.
class LampTone
{
public:
    // A brighter flash (the flash of a fixed-and-flashing light) sounds this much louder.
    static constexpr double Loudness = 0.8;
    static constexpr double BrighterLoudness = 1.0;

    // The sound system's tone unless another sink is given.
    explicit LampTone(ToneSinkFactory factory = {});
    ~LampTone();

    void setEnabled(bool on);
    bool enabled() const { return sink_ != nullptr; }
    // On, and its sound reaches a device: a machine without sound leaves it on but unheard.
    bool heard() const { return sink_ && sink_->reachesAnOutput(); }
    void setSinkFactory(ToneSinkFactory factory);

    // Sounds while `phase` is lit, at the loudness of its flash; silent while it is dark. `darkNext`: the
    // phase after it is dark, so the tone ends with this phase's length, not when told.
    void show(const chart::Phase &phase, bool darkNext = false);
    void silence();

private:
    ToneSinkFactory factory_;
    std::unique_ptr<ToneSink> sink_;
    double sounding_ = 0; // the loudness that sounds, 0 when silent
};

// The setting that keeps the tone on or off between runs.
QString toneWhileLitKey();
bool savedToneWhileLit();
void saveToneWhileLit(bool on);

} // namespace vardelume
