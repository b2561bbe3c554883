// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_lamp/lamp_tone.h"

#include "ui/chart_lamp/audio_tone_sink.h"
#include "ui/saved_place.h"

#include <QSettings>

namespace vardelume {

LampTone::LampTone(ToneSinkFactory factory) : factory_(std::move(factory))
{
    if (!factory_)
        factory_ = [] { return std::make_unique<AudioToneSink>(); };
}

LampTone::~LampTone() = default;

void LampTone::setEnabled(bool on)
{
    if (on == enabled())
        return;
    sounding_ = 0;
    sink_ = on ? factory_() : nullptr;
}

void LampTone::setSinkFactory(ToneSinkFactory factory)
{
    const bool on = enabled();
    setEnabled(false);
    factory_ = std::move(factory);
    setEnabled(on);
}

void LampTone::show(const chart::Phase &phase, bool darkNext)
{
    if (!sink_)
        return;
    const double loudness = !phase.lit() ? 0 : phase.brighter ? BrighterLoudness : Loudness;
    if (loudness == sounding_ && !(loudness > 0 && darkNext))
        return;
    sounding_ = loudness;
    if (loudness > 0)
        sink_->start(loudness, darkNext ? std::optional(phase.ms) : std::nullopt);
    else
        sink_->stop();
}

void LampTone::silence()
{
    show({});
}

QString toneWhileLitKey()
{
    return QStringLiteral("quiz/toneWhileLit");
}

bool savedToneWhileLit()
{
    QSettings settings;
    const QVariant saved = settings.value(toneWhileLitKey());
    const bool on = savedFlag(saved, false, "quiz/toneWhileLit");
    // What does not read is set aside once: the next reading finds the default in its place.
    if (saved.isValid() && !flagOf(saved))
        settings.setValue(toneWhileLitKey(), on);
    return on;
}

void saveToneWhileLit(bool on)
{
    QSettings().setValue(toneWhileLitKey(), on);
}

} // namespace vardelume
