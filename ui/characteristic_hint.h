// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace vardelume {

// A small note beside a field, in the manner of a tooltip: it tells why nothing plays, and goes at the
// next key or click anywhere in the program.
class CharacteristicHint : public QLabel
{
    Q_OBJECT

public:
    explicit CharacteristicHint(QWidget *owner);
    ~CharacteristicHint() override;

    // Shows the note for the characteristic that the trainer does not know, just below `field`.
    void showBelow(QWidget &field);
    // Shows one line of `note` just below `field`: what of a light the trainer knows it does not play.
    void showNoteBelow(QWidget &field, const QString &note);
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAt(QWidget &field);
    bool watching_ = false;
    QString unknownText_;
};

} // namespace vardelume
