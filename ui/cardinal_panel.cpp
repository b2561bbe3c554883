#include "ui/cardinal_panel.h"

#include "characteristics/trainer.h"
#include "ui/cardinal_panel_layout.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"

#include <QButtonGroup>

namespace vardelume {

CardinalPanel::CardinalPanel(QWidget &window, Trainer &trainer) : window_(window), trainer_(trainer)
{
    buildControls(&window, cardinalPanelLayout());
    quick_ = window.findChild<OptionButton *>(QStringLiteral("CardQuick"));
    auto *choice = new QButtonGroup(this);
    choice->addButton(quick_);
    choice->addButton(window.findChild<OptionButton *>(QStringLiteral("CardVQuick")));

    trainer.setCardinalLamps({*lamp("CardN"), *lamp("CardE"), *lamp("CardS"), *lamp("CardW")});
    connect(lamp("CardN"), &PictureControl::clicked, this, &CardinalPanel::cardNClick);
    connect(lamp("CardE"), &PictureControl::clicked, this, &CardinalPanel::cardEClick);
    connect(lamp("CardS"), &PictureControl::clicked, this, &CardinalPanel::cardSClick);
    connect(lamp("CardW"), &PictureControl::clicked, this, &CardinalPanel::cardWClick);
}

PictureControl *CardinalPanel::lamp(const char *name) const
{
    auto *found = window_.findChild<PictureControl *>(QString::fromUtf8(name));
    Q_ASSERT(found);
    return found;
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
