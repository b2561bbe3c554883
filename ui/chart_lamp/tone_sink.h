// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace vardelume {

// Where the lamp's tone is heard: it sounds from start() until stop(), fading in and out so that it does
// not click.
class ToneSink
{
public:
    virtual ~ToneSink() = default;
    // Sounds the tone, or changes its loudness (0 to 1 of the tone's own soft level); when `forMs` is
    // given it falls silent that long after its start as heard, however much sound the sink holds ahead.
    virtual void start(double loudness, std::optional<int> forMs) = 0;
    virtual void stop() = 0;
    // Whether what it sounds reaches an output: false where no sound device answered.
    virtual bool reachesAnOutput() const { return true; }
};

using ToneSinkFactory = std::function<std::unique_ptr<ToneSink>()>;

} // namespace vardelume
