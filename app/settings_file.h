// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vardelume {

// The settings file, looked at before QSettings opens it: QSettings opens and reads the file, and its
// lock, as it is made, so a FIFO there would hold the start for good and a device be read without end.
namespace settings_file {

// Settings are a few lines; no settings file is ever larger.
constexpr qint64 LargestFile = 1024 * 1024;

// The file QSettings keeps an organisation's application settings in (its native place on Unix).
QString pathOf(const QString &organisation, const QString &application);
// Why `path`, or its lock beside it, cannot be read as settings ("it is a FIFO"); empty when it can be
// (a plain file, or nothing yet).
QString problemOf(const QString &path);
// Copies every setting of `oldPath` to `newPath` when `newPath` does not exist yet, so that a learner
// keeps the settings saved under the organisation's old name; the old file stays as it was. False when
// nothing was copied.
bool copyOnce(const QString &oldPath, const QString &newPath);

} // namespace settings_file

// Makes the application's settings safe to open, for as long as this lives: the old organisation's
// settings read once, and a settings file that cannot be read replaced, for this run, by settings in
// a folder of its own. The lines for stderr are in `lines`.
class SettingsStart
{
public:
    // The organisation and application names are already set.
    SettingsStart();
    QStringList lines;

private:
    std::unique_ptr<QTemporaryDir> aside_;
};

} // namespace vardelume
