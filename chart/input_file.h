// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vardelume::chart {

// A file of lights read whole into memory (a list's CSV, an Overpass JSON) is refused above this size: the
// largest real ones are a few tens of megabytes, and /dev/zero would otherwise be read until memory ends.
inline constexpr qint64 MaxWholeFileBytes = 256LL * 1024 * 1024;

// Why the file at `path` cannot be read as lights, found before it is opened: missing, a folder, not a
// regular file (a FIFO or a device, whose read may block for ever or never end), unreadable, or larger
// than `maxBytes` (no bound when negative). Empty when it may be opened and read.
std::optional<QString> whyNotReadable(const QString &path, qint64 maxBytes = MaxWholeFileBytes);

// How a reading of lights that runs in the background is followed: told how far it has come (from 0 to 1:
// a list's first half is its bytes read, its second the entries read as lights), and asked between blocks
// and entries whether to stop. Either may be empty.
struct ReadingWatch
{
    std::function<void(double done)> progressed;
    std::function<bool()> cancelled;
};

} // namespace vardelume::chart
