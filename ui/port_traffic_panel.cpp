#include "ui/port_traffic_panel.h"

#include "engine/lamp_pictures.h"
#include "engine/light_engine.h"
#include "ui/controls/picture_control.h"
#include "ui/port_traffic_panel_layout.h"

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
         QStringLiteral("Vessels may proceed unless navigating outside the main channel.")},
        {{"Image38", "Image39", "Image40", "Image41"}, GreenSignal, WhiteSignal, GreenSignal, YellowSignal,
         QStringLiteral("Vessels may proceed on receiving specific orders. "
                        "(Except vessels navigating outside main channel.)")},
    };
    return signals_;
}

PortTrafficPanel::PortTrafficPanel(QWidget &window, const LightEngine &engine, Clock &clock)
    : window_(window), engine_(engine), flashes_(clock)
{
    buildControls(&window, portTrafficPanelLayout());
    bigLamps_ = {child("BigTT"), child("BigTM"), child("BigTB")};
    exemptionLamp_ = child("BigTX");
    trafficText_ = window.findChild<QLabel *>(QStringLiteral("TrafficText"));
    Q_ASSERT(trafficText_);
    // A bordered label indents its text by half an x; the longest meanings need that room to fit.
    trafficText_->setIndent(1);
    for (const Signal &signal : signalList()) {
        for (const char *name : signal.lamps) {
            PictureControl *lamp = child(name);
            connect(lamp, &PictureControl::clicked, this, [this, &signal] { signalClick(signal); });
            if (!signal.flashes)
                otherLamps_.append(lamp);
        }
    }
}

PortTrafficPanel::~PortTrafficPanel() = default;

PictureControl *PortTrafficPanel::child(const char *name) const
{
    auto *found = window_.findChild<PictureControl *>(QString::fromUtf8(name));
    Q_ASSERT(found);
    return found;
}

void PortTrafficPanel::signalClick(const Signal &signal)
{
    bigLamps_[0]->setPicture(engine_.picturePath(signal.top));
    bigLamps_[1]->setPicture(engine_.picturePath(signal.middle));
    bigLamps_[2]->setPicture(engine_.picturePath(signal.bottom));
    exemptionLamp_->setPicture(engine_.picturePath(signal.exemption));
    trafficText_->setText(signal.text);
    if (signal.flashes)
        startFlashing();
}

// A click during the flashing starts the ten cycles again.
void PortTrafficPanel::startFlashing()
{
    setOtherSignalsEnabled(false);
    halfPeriodMs_ = qRound64(1000 * double(engine_.QuickTime));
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
