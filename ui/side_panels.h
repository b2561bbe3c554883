// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/step_clock.h"

#include <QObject>

#include <functional>

class QWidget;

namespace vardelume {

class Clock;
class CommandLabel;

// The window as its side panels see it: its widths, its clock and its fields.
class SidePanelWindow
{
public:
    qint16 NarrowWidth = 0;
    qint16 WideWidth = 0;

    virtual int widthTwips() const = 0;
    // The one place the window's width is set.
    virtual void setWidthTwips(int twips) = 0;
    virtual Clock &clock() = 0;
    // Empties the three fields and puts the focus in the characteristic.
    virtual void clearFields() = 0;

protected:
    ~SidePanelWindow() = default;
};

// The labels that switch the views.
struct ViewLabels
{
    CommandLabel &Lights;
    CommandLabel &PortTraffic;
    CommandLabel &Cardinals;
};

// The views of the window (plain, port traffic, cardinal buoys) and the width
// animation between them. Opening a panel snaps the window back to narrow and widens it in steps of 10 twips; the plain view
// narrows it in steps of 15. The steps follow each other on a step clock of their own, so a light goes on
// playing while the width changes, and the event loop is never nested.
class SidePanels : public QObject
{
    Q_OBJECT

public:
    SidePanels(SidePanelWindow &form, ViewLabels labels, QWidget &cardFrame, QWidget &portFrame);
    ~SidePanels() override;

    void lightsClick();
    // Shows the lights view as chosen, as the window starts.
    void showLights() { showCurrent(lights_); }
    void portTrafficClick();
    void cardinalsClick();

    bool animating() const { return animation_.running; }
    // Ends the animation that runs at once: its last width, then what follows it.
    void finishAnimation();
    // Drops the animation that runs, as the program ends.
    void stop();

    // Widths are set this often while the window changes width; each frame jumps to where the steps
    // would stand by then at one step per StepTenthsMs / 10 ms.
    static constexpr int FrameMs = 16;
    static constexpr int StepTenthsMs = 11;

private:
    struct Animation
    {
        bool running = false;
        int from = 0;
        int step = 0;
        int lastIndex = 0;
        int index = 0;
        qint64 start = 0;
        std::function<void()> then;
    };

    void showCurrent(CommandLabel *current);
    // After the widening: only `shown` of the side panels' frames is visible.
    void showFrame(QWidget *shown);
    void widen(std::function<void()> then);
    void animate(int from, int to, int step, std::function<void()> then);
    void armFrame();
    void frame();
    void setStep(int index);
    void finishLights();

    SidePanelWindow &form_;
    StepClock frames_;
    Animation animation_;
    CommandLabel *lights_;
    CommandLabel *portTraffic_;
    CommandLabel *cardinals_;
    QWidget *cardFrame_;
    QWidget *portFrame_;
};

} // namespace vardelume
