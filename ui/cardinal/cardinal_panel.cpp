// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cardinal/cardinal_panel.h"

#include "characteristics/trainer.h"
#include "ui/cardinal/cardinal_panel_layout.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"

#include <QButtonGroup>

#include <initializer_list>

namespace vardelume {

CardinalPanel::CardinalPanel(QWidget &window, Trainer &trainer) : trainer_(trainer)
{
    const Controls controls = buildControls(&window, cardinalPanelLayout());
    frame_ = &controls.get<QWidget>("CardFrame");
    cardN_ = &controls.get<PictureControl>("CardN");
    cardE_ = &controls.get<PictureControl>("CardE");
    cardS_ = &controls.get<PictureControl>("CardS");
    cardW_ = &controls.get<PictureControl>("CardW");
    danger_ = &controls.get<PictureControl>("Image3");
    quick_ = &controls.get<OptionButton>("CardQuick");
    veryQuick_ = &controls.get<OptionButton>("CardVQuick");
    auto *choice = new QButtonGroup(this);
    choice->addButton(quick_);
    choice->addButton(veryQuick_);
    // The choice is one Tab stop; the arrow keys move within it.
    veryQuick_->setFocusPolicy(Qt::ClickFocus);

    trainer.setCardinalLamps({*cardN_, *cardE_, *cardS_, *cardW_});
    connect(cardN_, &PictureControl::clicked, this, &CardinalPanel::cardNClick);
    connect(cardE_, &PictureControl::clicked, this, &CardinalPanel::cardEClick);
    connect(cardS_, &PictureControl::clicked, this, &CardinalPanel::cardSClick);
    connect(cardW_, &PictureControl::clicked, this, &CardinalPanel::cardWClick);

    // The danger ends the program at once, by the mouse only (Ctrl+Q ends it from the keyboard).
    danger_->setFocusPolicy(Qt::NoFocus);
    nameControls(controls);
}

void CardinalPanel::nameControls(const Controls &controls)
{
    const struct
    {
        PictureControl *lamp;
        const char *name;
        const char *tip;
    } lamps[] = {
        {cardN_, QT_TR_NOOP("North cardinal lamp"),
         QT_TR_NOOP("Plays the north cardinal light: quick or very quick flashes without a pause")},
        {cardE_, QT_TR_NOOP("East cardinal lamp"),
         QT_TR_NOOP("Plays the east cardinal light: groups of three quick or very quick flashes")},
        {cardS_, QT_TR_NOOP("South cardinal lamp"),
         QT_TR_NOOP("Plays the south cardinal light: groups of six quick or very quick flashes and a long flash")},
        {cardW_, QT_TR_NOOP("West cardinal lamp"),
         QT_TR_NOOP("Plays the west cardinal light: groups of nine quick or very quick flashes")},
    };
    for (const auto &lamp : lamps) {
        lamp.lamp->setAccessibleName(tr(lamp.name));
        lamp.lamp->setToolTip(tr(lamp.tip));
    }
    danger_->setAccessibleName(tr("Danger"));
    danger_->setToolTip(tr("Ends the trainer at once"));
    const struct
    {
        const char *name;
        std::initializer_list<const char *> pieces; // topmark first, then the body from the top
    } buoys[] = {
        {QT_TR_NOOP("north"), {"Image1", "Image4", "Image5", "Image6"}},
        {QT_TR_NOOP("east"), {"Image21", "Image19", "Image18", "Image17"}},
        {QT_TR_NOOP("south"), {"Image11", "Image9", "Image8", "Image7"}},
        {QT_TR_NOOP("west"), {"Image16", "Image14", "Image13", "Image12"}},
    };
    for (const auto &buoy : buoys) {
        bool topmark = true;
        for (const char *piece : buoy.pieces) {
            controls.get<PictureControl>(piece).setAccessibleName(
                (topmark ? tr("Topmark of the %1 buoy") : tr("Body of the %1 buoy")).arg(tr(buoy.name)));
            topmark = false;
        }
    }
}

QList<QWidget *> CardinalPanel::focusStops() const
{
    return {cardN_, cardE_, cardS_, cardW_, quick_, veryQuick_};
}

bool CardinalPanel::quick() const
{
    return quick_->isChecked();
}

void CardinalPanel::cardNClick()
{
    trainer_.CardNClick(quick());
}

void CardinalPanel::cardEClick()
{
    trainer_.CardEClick(quick());
}

void CardinalPanel::cardSClick()
{
    trainer_.CardSClick(quick());
}

void CardinalPanel::cardWClick()
{
    trainer_.CardWClick(quick());
}

} // namespace vardelume
