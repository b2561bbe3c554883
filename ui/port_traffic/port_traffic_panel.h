// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/step_clock.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace vardelume {

class Clock;
class Controls;
class PictureControl;

// The port traffic signal panel: builds its frame on the window; a click on any lamp of a signal shows
// that signal's big lamps and its meaning. The serious-emergency signal then flashes its three big lamps
// ten times on a step clock of its own, beside any light, while the lamps of the other signals take no
// clicks.
class PortTrafficPanel : public QObject
{
    Q_OBJECT

public:
    // One signal of the chart: its lamps, the pictures of its big lamps and its meaning.
    struct Signal
    {
        QList<const char *> lamps;
        QString top, middle, bottom, exemption;
        QString text;
        bool flashes = false;
    };

    // The number of on-and-off cycles of the serious-emergency signal.
    static constexpr int EmergencyCycles = 10;

    // What the panel takes from the light core: the full path of a lamp picture, and the unit of a quick
    // light, which times the flashing.
    struct Lights
    {
        std::function<QString(const QString &fileName)> picturePath;
        std::function<float()> quickTime;
    };

    PortTrafficPanel(QWidget &window, Lights lights, Clock &clock);
    ~PortTrafficPanel() override;

    // The seven signals, the emergency first, then the others in the order of their lamps' numbers.
    static const QList<Signal> &signalList();

    void signalClick(const Signal &signal);
    QWidget &frame() const { return *frame_; }
    // What the keyboard reaches in the panel, in Tab order: one stop for each signal, its first lamp.
    QList<QWidget *> focusStops() const { return focusStops_; }
    bool flashing() const { return halfPeriods_ > 0; }
    // Drops the flashing, as the program ends.
    void stop();

private:
    void nameControls(const Controls &controls);
    void startFlashing();
    void armHalfPeriod();
    void halfPeriodTick();
    void showBigLamps(bool visible);
    void setOtherSignalsEnabled(bool enabled);

    Lights lights_;
    StepClock flashes_;
    QList<PictureControl *> bigLamps_;     // top, middle, bottom
    PictureControl *exemptionLamp_;
    QLabel *trafficText_;
    QList<PictureControl *> otherLamps_;  // the lamps of the six signals other than the emergency
    QWidget *frame_;
    QList<QWidget *> focusStops_;
    qint64 halfPeriodMs_ = 0;
    int halfPeriods_ = 0; // the half periods still to go; none while not flashing
};

} // namespace vardelume
