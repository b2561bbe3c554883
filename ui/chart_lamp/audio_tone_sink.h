// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart_lamp/tone_sink.h"


#include <functional>
#include <memory>

class QAudioSink;
class QIODevice;
class QTimer;

namespace vardelume {

class ToneWave;

// The tone on the sound system's default output: a soft sine fed to an open stream in small steps while it
// sounds, so that a start or a stop reaches the speaker one small buffer later rather than after a new
// stream has set itself up; once faded out, the stream runs dry until the next start. Where there is no
// output (a machine without sound) it stays silent.
class AudioToneSink : public ToneSink
{
public:
    static constexpr double PitchHz = 660;
    static constexpr double FadeMs = 4;
    // The stream holds this much sound ahead of the speaker, topped up this often: enough to ride out a
    // busy moment of the window. A start finds the stream dry and sounds at once; a timed stop is placed
    // in the wave, so only an untimed one (the light stopped) waits behind the buffer.
    static constexpr int BufferMs = 40;
    static constexpr int FeedMs = 10;

    AudioToneSink();
    ~AudioToneSink() override;

    void start(double loudness, std::optional<int> forMs) override;
    void stop() override;
    bool open() const { return sink_ != nullptr; }
    bool reachesAnOutput() const override { return open(); }

    // For measuring: told when the stream is handed the start or the end of a tone, with how long until it
    // is heard: the sound that the stream still holds ahead of it, and where it lies in what is handed.
    using Handoff = std::function<void(bool sounding, double aheadMs)>;
    void setHandoffObserver(Handoff observer);

private:
    void feed();

    std::unique_ptr<ToneWave> wave_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QTimer> feedTimer_;
    QIODevice *stream_ = nullptr; // the sink's
    Handoff handoff_;
};

} // namespace vardelume
