// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_lamp/audio_tone_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace vardelume {

namespace {

// The tone at full loudness, of the output's full scale: soft beside speech.
constexpr double Level = 0.2;

} // namespace

// The endless sine; its loudness moves to the asked one over the fade, a frame at a time.
class ToneWave
{
public:
    explicit ToneWave(const QAudioFormat &format)
        : format_(format), fadeStep_(1000.0 / (AudioToneSink::FadeMs * format.sampleRate())),
          turn_(2 * std::numbers::pi * AudioToneSink::PitchHz / format.sampleRate())
    {
    }

    // Sounds at `loudness`, falling silent after `frames` of the wave when they are given.
    void setLoudness(double loudness, std::optional<qint64> frames = {})
    {
        target_ = loudness;
        framesLeft_ = frames.value_or(-1);
    }
    double loudness() const { return target_; }
    // Frames until a timed stop, -1 when none is due.
    qint64 framesLeft() const { return framesLeft_; }
    // Faded out: what follows is silence until the next start.
    bool silent() const { return target_ == 0 && gain_ == 0; }

    // Where, in the frames last made, the tone began or ended to sound.
    struct Turn
    {
        qint64 frame;
        bool sounding;
    };
    const QList<Turn> &turns() const { return turns_; }

    // The next `bytes` of the wave, whole frames.
    QByteArray next(qint64 bytes)
    {
        turns_.clear();
        const int frameBytes = format_.bytesPerFrame();
        const qint64 frames = bytes / frameBytes;
        QByteArray data(frames * frameBytes, Qt::Uninitialized);
        for (qint64 i = 0; i < frames; ++i) {
            if (framesLeft_ >= 0 && framesLeft_-- == 0)
                target_ = 0;
            if ((target_ > 0) != sounding_) {
                sounding_ = target_ > 0;
                turns_.append({i, sounding_});
            }
            gain_ = gain_ < target_ ? std::min(target_, gain_ + fadeStep_) : std::max(target_, gain_ - fadeStep_);
            const float value = float(Level * gain_ * std::sin(angle_));
            angle_ = std::fmod(angle_ + turn_, 2 * std::numbers::pi);
            for (int c = 0; c < format_.channelCount(); ++c)
                writeSample(data.data() + i * frameBytes + c * format_.bytesPerSample(), value);
        }
        return data;
    }

private:
    void writeSample(char *at, float value) const
    {
        if (format_.sampleFormat() == QAudioFormat::Float) {
            std::memcpy(at, &value, sizeof value);
        } else {
            const auto sample = qint16(std::lround(value * 32767));
            std::memcpy(at, &sample, sizeof sample);
        }
    }

    QAudioFormat format_;
    double target_ = 0;
    qint64 framesLeft_ = -1;
    bool sounding_ = false;
    QList<Turn> turns_;
    double gain_ = 0;
    double fadeStep_;
    double turn_;
    double angle_ = 0;
};

AudioToneSink::AudioToneSink()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    QAudioFormat format = output.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format))
        format.setSampleFormat(QAudioFormat::Float);
    if (!output.isFormatSupported(format))
        return;
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->setBufferSize(format.bytesForDuration(BufferMs * 1000));
    stream_ = sink_->start();
    if (!stream_ || sink_->error() != QAudio::NoError) {
        sink_.reset();
        return;
    }
    wave_ = std::make_unique<ToneWave>(format);
    feedTimer_ = std::make_unique<QTimer>();
    feedTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(feedTimer_.get(), &QTimer::timeout, [this] { feed(); });
}

AudioToneSink::~AudioToneSink()
{
    if (sink_)
        sink_->stop();
}

void AudioToneSink::start(double loudness, std::optional<int> forMs)
{
    if (!wave_)
        return;
    const std::optional<qint64> frames = forMs ? std::optional(qint64(*forMs) * sink_->format().sampleRate() / 1000)
                                               : std::nullopt;
    wave_->setLoudness(std::clamp(loudness, 0.0, 1.0), frames);
    if (!feedTimer_->isActive()) {
        feedTimer_->start(FeedMs);
        feed();
    }
}

// A timed stop that is due within the buffer is the one the lamp shows now: it is already in the wave.
void AudioToneSink::stop()
{
    if (!wave_)
        return;
    const qint64 bufferFrames = qint64(BufferMs) * sink_->format().sampleRate() / 1000;
    if (wave_->framesLeft() < 0 || wave_->framesLeft() > 2 * bufferFrames)
        wave_->setLoudness(0);
}

void AudioToneSink::setHandoffObserver(Handoff observer)
{
    handoff_ = std::move(observer);
}

// Tops the stream up to its buffer: what it still holds is what plays before the new sound.
void AudioToneSink::feed()
{
    // The sound server went away: the tone stays silent rather than wake the loop for nothing.
    if (sink_->state() == QAudio::StoppedState) {
        feedTimer_->stop();
        return;
    }
    const qint64 free = sink_->bytesFree();
    if (free < sink_->format().bytesPerFrame())
        return;
    const QByteArray data = wave_->next(free);
    stream_->write(data);
    if (handoff_) {
        const qint64 held = std::max<qint64>(0, sink_->bufferSize() - free);
        for (const ToneWave::Turn &turn : wave_->turns())
            handoff_(turn.sounding, double(sink_->format().durationForBytes(qint32(held))) / 1000.0
                                        + 1000.0 * double(turn.frame) / sink_->format().sampleRate());
    }
    // Between flashes the stream runs dry and the loop sleeps; a start fills it anew at once.
    if (wave_->silent())
        feedTimer_->stop();
}

} // namespace vardelume
