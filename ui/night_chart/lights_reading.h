// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/lights_file.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

class QProgressBar;
class QPushButton;
class QStatusBar;

namespace vardelume {

// A file of lights read in the background (chart::readLightsFrom on a worker thread), so that the window
// answers every key while it reads: a progress bar and Cancel stand in the status bar meanwhile. Nothing
// is told until the file is read whole or refused, so the lights shown stay until then.
class LightsReading : public QObject
{
    Q_OBJECT

public:
    explicit LightsReading(QStatusBar &bar, QObject *parent = nullptr);
    ~LightsReading() override;

    // Starts reading `path`; a reading under way is cancelled first.
    void start(const QString &path);
    void cancel();
    bool running() const { return !path_.isEmpty(); }

signals:
    void read(const QString &path, const chart::LightsAndLand &read); // whole, with one light at least
    void refused(const QString &path, const QString &why);
    void cancelled(const QString &path);

private:
    void finished();
    void showRunning(bool on);

    QStatusBar &bar_;
    QProgressBar *progress_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QFutureWatcher<chart::LightsAndLand> watcher_;
    QString path_; // being read; empty when none
};

} // namespace vardelume
