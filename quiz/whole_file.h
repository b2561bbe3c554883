// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace vardelume {

// Writes `bytes` in place of the file at `path`, whole or not at all: the new file takes the old one's
// place only once every byte of it stands on the disk, so a full disk or a failing device leaves the old
// file as it was. Returns the reason it failed, in the learner's words; empty when written.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace vardelume
