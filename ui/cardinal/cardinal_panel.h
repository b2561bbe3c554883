// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QButtonGroup;
class QWidget;

namespace vardelume {

class Controls;
class OptionButton;
class PictureControl;
class Trainer;

// The cardinal buoy panel: builds its frame on the window, gives its four lamps to the trainer and plays a
// buoy's light on its lamp when the lamp is clicked, quick or very quick as the panel's option says.
class CardinalPanel : public QObject
{
    Q_OBJECT

public:
    CardinalPanel(QWidget &window, Trainer &trainer);

    // The option chosen in the panel: quick, else very quick.
    bool quick() const;

    void cardNClick();
    void cardEClick();
    void cardSClick();
    void cardWClick();

    QWidget &frame() const { return *frame_; }
    // What the keyboard reaches in the panel, in Tab order: the four lamps, then the option.
    QList<QWidget *> focusStops() const;
    // The danger in the middle of the buoys.
    PictureControl &danger() const { return *danger_; }

private:
    void nameControls(const Controls &controls);

    Trainer &trainer_;
    QWidget *frame_;
    PictureControl *cardN_;
    PictureControl *cardE_;
    PictureControl *cardS_;
    PictureControl *cardW_;
    PictureControl *danger_;
    OptionButton *quick_;
    OptionButton *veryQuick_;
};

} // namespace vardelume
