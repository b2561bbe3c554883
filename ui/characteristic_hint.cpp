// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/characteristic_hint.h"

#include "ui/controls/accessible_roles.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QToolTip>

namespace vardelume {

CharacteristicHint::CharacteristicHint(QWidget *owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CharacteristicHint"));
    // A screen reader reads a tooltip as it appears.
    setAccessibleRole(*this, QAccessible::ToolTip);
    unknownText_ = tr("This is not a light the trainer knows. It knows F, Oc, Iso, Fl, LFl, Q, VQ, UQ, IQ, IVQ, IUQ, "
                      "Fl(n), Fl(n+m), Oc(n), Oc(n+m), Q(n), VQ(n), Mo(letter), FFl and Al.XY. "
                      "The help (F1) tells more.");
    setText(unknownText_);
    setWordWrap(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    setFixedWidth(260);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleName(text());
}

CharacteristicHint::~CharacteristicHint()
{
    dismiss();
}

void CharacteristicHint::showBelow(QWidget &field)
{
    setWordWrap(true);
    setFixedWidth(260);
    setText(unknownText_);
    setAccessibleName(text());
    showAt(field);
}

void CharacteristicHint::showNoteBelow(QWidget &field, const QString &note)
{
    setWordWrap(false);
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setText(note);
    setAccessibleName(note);
    showAt(field);
}

void CharacteristicHint::showAt(QWidget &field)
{
    adjustSize();
    QPoint place = field.mapToGlobal(QPoint(0, field.height() + 2));
    if (const QScreen *screen = field.screen()) {
        const QRect area = screen->availableGeometry();
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() - width())));
        place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(place);
    show();
    if (!watching_) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
}

void CharacteristicHint::dismiss()
{
    if (watching_) {
        qApp->removeEventFilter(this);
        watching_ = false;
    }
    hide();
}

bool CharacteristicHint::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        dismiss();
        break;
    default:
        break;
    }
    return false;
}

} // namespace vardelume
