// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLockFile;

namespace vardelume {

// Takes the progress file's lock without waiting, or says why not, of the file ("its lock is ...").
// A lock path that holds anything but a file is never opened: a FIFO there would block the open for
// good, a folder never frees. A lock that no running trainer holds (empty, unreadable, or left by a
// trainer that ended) is stale at once and taken over, rather than waited on for its age.
QString takeProgressLock(QLockFile &lock);

} // namespace vardelume
