#pragma once

#include <QObject>

class QWidget;

namespace vardelume {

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

private:
    PictureControl *lamp(const char *name) const;

    QWidget &window_;
    Trainer &trainer_;
    OptionButton *quick_;
};

} // namespace vardelume
