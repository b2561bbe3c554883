// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QAbstractButton;
class QWidget;

namespace vardelume {

// Gives a control the accessible role of what it is to the user (an image, say), whatever widget draws it.
void setAccessibleRole(QWidget &widget, QAccessible::Role role);

// Tells a screen reader that `label` labels this button, as the question labels each of its answers.
void setLabelledBy(QAbstractButton &button, QWidget &label);

// Installs, once, the accessibility of the trainer's own controls: the role set above; a command is a button
// that its press runs at once; a picture that is not a command is an image; a window is a window.
void installAccessibleRoles();

} // namespace vardelume
