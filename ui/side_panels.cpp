#include "ui/side_panels.h"

#include "engine/clock.h"
#include "ui/controls/command_label.h"

namespace vardelume {

SidePanels::SidePanels(SidePanelWindow &form, ViewLabels labels, QWidget &cardFrame, QWidget &portFrame)
    : form_(form), timer_(form.clock().createTimer()), lights_(&labels.Lights), portTraffic_(&labels.PortTraffic),
      cardinals_(&labels.Cardinals), cardFrame_(&cardFrame), portFrame_(&portFrame)
{
}

SidePanels::~SidePanels() = default;

void SidePanels::showCurrent(CommandLabel *current)
{
    for (CommandLabel *label : {cardinals_, portTraffic_, lights_})
        label->setBorder(label != current);
}

void SidePanels::cardinalsClick()
{
    finishAnimation();
    showCurrent(cardinals_);
    widen([this] {
        portFrame_->setVisible(false);
        cardFrame_->setVisible(true);
    });
}

void SidePanels::portTrafficClick()
{
    finishAnimation();
    showCurrent(portTraffic_);
    widen([this] {
        cardFrame_->setVisible(false);
        portFrame_->setVisible(true);
        portFrame_->setEnabled(true);
    });
}

void SidePanels::lightsClick()
{
    finishAnimation();
    showCurrent(lights_);
    cardFrame_->setVisible(false);
    portFrame_->setVisible(false);
    if (form_.widthTwips() > form_.WideWidth - 20)
        animate(form_.WideWidth, form_.NarrowWidth, -15, [this] { finishLights(); });
    else
        finishLights();
}

void SidePanels::finishLights()
{
    portTraffic_->setBorder(true);
    cardinals_->setBorder(true);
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
    setStep(0);
    if (animation_.lastIndex == 0)
        finishAnimation();
    else
        armFrame();
}

void SidePanels::armFrame()
{
    timer_->start(FrameMs, [this] { frame(); });
}

void SidePanels::frame()
{
    const qint64 elapsed = form_.clock().now() - animation_.start;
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
    timer_->stop();
    if (animation_.index != animation_.lastIndex)
        setStep(animation_.lastIndex);
    const auto then = std::move(animation_.then);
    animation_ = {};
    if (then)
        then();
}

void SidePanels::stop()
{
    timer_->stop();
    animation_ = {};
}

} // namespace vardelume
