// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/side_panels.h"

#include "ui/controls/command_label.h"

#include <QButtonGroup>

namespace vardelume {

// Each click first completes the animation in progress, checks its label, then runs a width
// animation whose continuation shows the frame or clears the fields. The animation derives its
// position from elapsed clock time, so late frames skip steps instead of lengthening it.
SidePanels::SidePanels(SidePanelWindow &form, ViewLabels labels, QWidget &cardFrame, QWidget &portFrame)
    : form_(form), frames_(form.clock()), lights_(&labels.Lights), portTraffic_(&labels.PortTraffic),
      cardinals_(&labels.Cardinals), cardFrame_(&cardFrame), portFrame_(&portFrame)
{
    // The view that shows is the one chosen of the three; each draws its border from that.
    auto *views = new QButtonGroup(this);
    for (CommandLabel *label : {lights_, portTraffic_, cardinals_}) {
        label->setCheckable(true);
        views->addButton(label);
    }
}

SidePanels::~SidePanels() = default;

void SidePanels::showCurrent(CommandLabel *current)
{
    // The button group is exclusive by default, so this also unchecks the previous label.
    current->setChecked(true);
}

void SidePanels::showFrame(QWidget *shown)
{
    // Hiding comes first, so the two frames are never visible together; null leaves both hidden.
    for (QWidget *frame : {portFrame_, cardFrame_})
        if (frame != shown)
            frame->setVisible(false);
    if (shown)
        shown->setVisible(true);
}

void SidePanels::cardinalsClick()
{
    finishAnimation();
    showCurrent(cardinals_);
    widen([this] { showFrame(cardFrame_); });
}

void SidePanels::portTrafficClick()
{
    finishAnimation();
    showCurrent(portTraffic_);
    widen([this] {
        showFrame(portFrame_);
        portFrame_->setEnabled(true);
    });
}

void SidePanels::lightsClick()
{
    finishAnimation();
    showCurrent(lights_);
    showFrame(nullptr);
    // The margin is needed because widening can stop short of WideWidth: from 2868 to 7392 it ends
    // at 7388.
    if (form_.widthTwips() > form_.WideWidth - 20)
        animate(form_.WideWidth, form_.NarrowWidth, -15, [this] { finishLights(); });
    else
        finishLights();
}

void SidePanels::finishLights()
{
    form_.clearFields();
}

// Always from narrow, even when the window is wide already: the frame that shows stays until the last step.
void SidePanels::widen(std::function<void()> then)
{
    animate(form_.NarrowWidth, form_.WideWidth, 10, std::move(then));
}

void SidePanels::animate(int from, int to, int step, std::function<void()> then)
{
    // The widths lie on the steps from `from` that do not pass `to`.
    animation_ = Animation{true, from, step, (to - from) / step, 0, form_.clock().now(), std::move(then)};
    frames_.beginPlay();
    setStep(0);
    if (animation_.lastIndex == 0)
        finishAnimation();
    else
        armFrame();
}

void SidePanels::armFrame()
{
    frames_.wait(FrameMs, [this] { frame(); });
}

void SidePanels::frame()
{
    const qint64 elapsed = form_.clock().now() - animation_.start;
    // For example, 16 ms elapsed gives 160 / 11 = step 14. The cap keeps a late frame from passing
    // the last step.
    const int due = int(qMin<qint64>(animation_.lastIndex, elapsed * 10 / StepTenthsMs));
    if (due >= animation_.lastIndex) {
        finishAnimation();
        return;
    }
    if (due > animation_.index)
        setStep(due);
    armFrame();
}

void SidePanels::setStep(int index)
{
    animation_.index = index;
    form_.setWidthTwips(animation_.from + index * animation_.step);
}

void SidePanels::finishAnimation()
{
    if (!animation_.running)
        return;
    frames_.cancel();
    if (animation_.index != animation_.lastIndex)
        setStep(animation_.lastIndex);
    // The continuation is moved out and the state reset before the call, so it sees animating() as
    // false and may start another animation.
    const auto then = std::move(animation_.then);
    animation_ = {};
    if (then)
        then();
}

void SidePanels::stop()
{
    // Unlike finishAnimation(), this leaves the width where it is and never runs the continuation.
    frames_.cancel();
    animation_ = {};
}

} // namespace vardelume
