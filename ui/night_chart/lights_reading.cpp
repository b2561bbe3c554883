// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/lights_reading.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QStatusBar>
#include <QtConcurrent>

#include <algorithm>

namespace vardelume {

namespace {

constexpr int ProgressSteps = 1000;

// The reading on the worker thread: how far it has come, in thousandths, stopped at the next block or
// entry when cancelled. A reader that tells no progress shows a busy bar.
void readInBackground(QPromise<chart::LightsAndLand> &promise, const QString &path)
{
    chart::ReadingWatch watch;
    watch.progressed = [&promise](double done) {
        promise.setProgressRange(0, ProgressSteps);
        promise.setProgressValue(int(std::clamp(done, 0.0, 1.0) * ProgressSteps));
    };
    watch.cancelled = [&promise] { return promise.isCanceled(); };
    chart::LightsAndLand read = chart::readLightsAndLandFrom(path, watch);
    if (!promise.isCanceled())
        promise.addResult(std::move(read));
}

} // namespace

LightsReading::LightsReading(QStatusBar &bar, QObject *parent) : QObject(parent), bar_(bar)
{
    progress_ = new QProgressBar(&bar_);
    progress_->setObjectName(QStringLiteral("lightsProgress"));
    progress_->setAccessibleName(tr("Reading the lights"));
    progress_->setMaximumWidth(200);
    cancel_ = new QPushButton(tr("Cancel"), &bar_);
    cancel_->setObjectName(QStringLiteral("cancelLights"));
    cancel_->setToolTip(tr("Stops reading the file; the lights shown stay"));
    bar_.addPermanentWidget(progress_);
    bar_.addPermanentWidget(cancel_);
    showRunning(false);
    connect(cancel_, &QPushButton::clicked, this, &LightsReading::cancel);
    connect(&watcher_, &QFutureWatcherBase::progressRangeChanged, progress_, &QProgressBar::setRange);
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &LightsReading::finished);
}

// The worker stops at its next block; nothing waits for it here.
LightsReading::~LightsReading()
{
    watcher_.disconnect(this);
    watcher_.cancel();
}

void LightsReading::start(const QString &path)
{
    if (running())
        cancel();
    path_ = path;
    progress_->setRange(0, 0); // busy until the reader tells how far it is
    showRunning(true);
    bar_.showMessage(tr("Reading %1…").arg(QFileInfo(path).fileName()));
    watcher_.setFuture(QtConcurrent::run(&readInBackground, path));
}

void LightsReading::cancel()
{
    if (!running())
        return;
    const QString path = std::exchange(path_, QString());
    watcher_.cancel();
    showRunning(false);
    emit cancelled(path);
}

void LightsReading::finished()
{
    const QFuture<chart::LightsAndLand> future = watcher_.future();
    if (!running() || future.isCanceled() || future.resultCount() == 0)
        return;
    const QString path = std::exchange(path_, QString());
    showRunning(false);
    const chart::LightsAndLand whole = future.result();
    // Half a file is never shown as if it were whole.
    if (!whole.lights.error.isEmpty())
        emit refused(path, whole.lights.error);
    else if (whole.lights.lights.isEmpty())
        emit refused(path, tr("it holds no light"));
    else
        emit read(path, whole);
}

void LightsReading::showRunning(bool on)
{
    progress_->setVisible(on);
    cancel_->setVisible(on);
}

} // namespace vardelume
