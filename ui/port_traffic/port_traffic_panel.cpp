// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/port_traffic/port_traffic_panel.h"

#include "engine/lamp_pictures.h"
#include "ui/controls/picture_control.h"
#include "ui/port_traffic/port_traffic_panel_layout.h"

#include <QLabel>

namespace vardelume {

namespace {

// The big lamp pictures beside the program.
const QString RedSignal = QStringLiteral("\\RedLightOn.ico");
const QString GreenSignal = QStringLiteral("\\GreenLightOn.ico");
const QString WhiteSignal = QStringLiteral("\\WhiteLightOn.ico");
const QString YellowSignal = QStringLiteral("\\YellowLightOn.ico");
const QString SignalOut = QStringLiteral("\\BlueOut.ico");

} // namespace

const QList<PortTrafficPanel::Signal> &PortTrafficPanel::signalList()
{
    static const QList<Signal> signals_ = {
        {{"Image10", "Image15", "Image20"}, RedLamp, RedLamp, RedLamp, SignalOut,
         QStringLiteral("Serious emergency! All vessels to stop or divert according to instructions."), true},
        {{"Image22", "Image23", "Image24"}, RedSignal, RedSignal, RedSignal, SignalOut,
         QStringLiteral("Vessels shall not proceed. (See possible exemptions.) [Lights fixed or slow occulting.]")},
        {{"Image25", "Image26", "Image27"}, GreenSignal, GreenSignal, GreenSignal, SignalOut,
         QStringLiteral("Vessels may proceed. One-way traffic. [Lights fixed or slow occulting.]")},
        {{"Image28", "Image29", "Image30"}, GreenSignal, GreenSignal, WhiteSignal, SignalOut,
         QStringLiteral("Vessels may proceed. Two-way traffic. [Lights fixed or slow occulting.]")},
        {{"Image31", "Image32", "Image33"}, GreenSignal, WhiteSignal, GreenSignal, SignalOut,
         QStringLiteral("Vessels may proceed only on receiving specific orders. [Lights fixed or slow occulting.]")},
        {{"Image34", "Image35", "Image36", "Image37"}, RedSignal, RedSignal, RedSignal, YellowSignal,
         QStringLiteral("Vessels shall not proceed unless navigating outside the main channel.")},
        {{"Image38", "Image39", "Image40", "Image41"}, GreenSignal, WhiteSignal, GreenSignal, YellowSignal,
         QStringLiteral("Vessels may proceed on receiving specific orders. "
                        "(Except vessels navigating outside main channel.)")},
    };
    return signals_;
}

PortTrafficPanel::PortTrafficPanel(QWidget &window, Lights lights, Clock &clock)
    : lights_(std::move(lights)), flashes_(clock)
{
    const Controls controls = buildControls(&window, portTrafficPanelLayout());
    const auto picture = [&controls](const char *name) { return &controls.get<PictureControl>(name); };
    frame_ = &controls.get<QWidget>("PortFrame");
    bigLamps_ = {picture("BigTT"), picture("BigTM"), picture("BigTB")};
    exemptionLamp_ = picture("BigTX");
    trafficText_ = &controls.get<QLabel>("TrafficText");
    // A bordered label indents its text by half an x; the longest meanings need that room to fit.
    trafficText_->setIndent(1);
    for (const Signal &signal : signalList()) {
        PictureControl *first = picture(signal.lamps.front());
        focusStops_.append(first);
        for (const char *name : signal.lamps) {
            PictureControl *lamp = picture(name);
            connect(lamp, &PictureControl::clicked, this, [this, &signal] { signalClick(signal); });
            if (!signal.flashes)
                otherLamps_.append(lamp);
            // The lamps of a signal are one stop for the keyboard.
            if (lamp != first) {
                lamp->setFocusPolicy(Qt::NoFocus);
                lamp->setFocusProxy(first);
            }
        }
    }
    nameControls(controls);
}

PortTrafficPanel::~PortTrafficPanel() = default;

void PortTrafficPanel::nameControls(const Controls &controls)
{
    // The signals in the order of the list, by their meaning.
    static const char *const names[] = {
        QT_TR_NOOP("Serious emergency"),
        QT_TR_NOOP("Vessels shall not proceed"),
        QT_TR_NOOP("One-way traffic"),
        QT_TR_NOOP("Two-way traffic"),
        QT_TR_NOOP("Proceed only on specific orders"),
        QT_TR_NOOP("Exemption to shall not proceed"),
        QT_TR_NOOP("Exemption to specific orders"),
    };
    static const char *const places[] = {QT_TR_NOOP("top lamp"), QT_TR_NOOP("middle lamp"),
                                         QT_TR_NOOP("bottom lamp")};
    const QList<Signal> &list = signalList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Signal &signal = list[i];
        const QString name = tr(names[i]);
        const QString tip = signal.flashes ? tr("Shows the signal %1 and flashes it").arg(name)
                                           : tr("Shows the signal %1").arg(name);
        // An exemption signal's yellow lamp comes first, left of the three.
        const qsizetype firstOfThree = signal.lamps.size() - 3;
        for (qsizetype lamp = 0; lamp < signal.lamps.size(); ++lamp) {
            auto &control = controls.get<PictureControl>(signal.lamps[lamp]);
            const QString place = lamp < firstOfThree ? tr("exemption lamp") : tr(places[lamp - firstOfThree]);
            control.setAccessibleName(tr("%1 signal, %2").arg(name, place));
            control.setToolTip(tip);
        }
    }
    const struct
    {
        const char *control;
        const char *name;
    } bigLamps[] = {
        {"BigTT", QT_TR_NOOP("Shown signal, top lamp")},
        {"BigTM", QT_TR_NOOP("Shown signal, middle lamp")},
        {"BigTB", QT_TR_NOOP("Shown signal, bottom lamp")},
        {"BigTX", QT_TR_NOOP("Shown signal, exemption lamp")},
    };
    for (const auto &lamp : bigLamps)
        controls.get<PictureControl>(lamp.control).setAccessibleName(tr(lamp.name));
    trafficText_->setAccessibleDescription(tr("The meaning of the shown signal"));
}

void PortTrafficPanel::signalClick(const Signal &signal)
{
    bigLamps_[0]->setPicture(lights_.picturePath(signal.top));
    bigLamps_[1]->setPicture(lights_.picturePath(signal.middle));
    bigLamps_[2]->setPicture(lights_.picturePath(signal.bottom));
    exemptionLamp_->setPicture(lights_.picturePath(signal.exemption));
    trafficText_->setText(signal.text);
    if (signal.flashes)
        startFlashing();
}

// A click during the flashing starts the ten cycles again.
void PortTrafficPanel::startFlashing()
{
    setOtherSignalsEnabled(false);
    halfPeriodMs_ = qRound64(1000 * double(lights_.quickTime()));
    flashes_.beginPlay();
    halfPeriods_ = 2 * EmergencyCycles;
    showBigLamps(true);
    armHalfPeriod();
}

// Each change falls due on the schedule from the start, so late ticks do not stretch the flashing.
void PortTrafficPanel::armHalfPeriod()
{
    flashes_.wait(halfPeriodMs_, [this] { halfPeriodTick(); });
}

void PortTrafficPanel::halfPeriodTick()
{
    --halfPeriods_;
    // Lit in the first half of every cycle, dark in the second; lit again at the end.
    showBigLamps(halfPeriods_ % 2 == 0);
    if (halfPeriods_ > 0)
        armHalfPeriod();
    else
        setOtherSignalsEnabled(true);
}

void PortTrafficPanel::showBigLamps(bool visible)
{
    for (PictureControl *lamp : bigLamps_)
        lamp->setVisible(visible);
}

void PortTrafficPanel::setOtherSignalsEnabled(bool enabled)
{
    for (PictureControl *lamp : otherLamps_)
        lamp->setEnabled(enabled);
}

void PortTrafficPanel::stop()
{
    flashes_.cancel();
    halfPeriods_ = 0;
}

} // namespace vardelume
