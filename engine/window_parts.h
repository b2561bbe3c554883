// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vardelume {

// A text field of the window as the core sees it.
class TextField
{
public:
    virtual ~TextField() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

// A lamp picture of the window: shown or hidden, enabled or not, with a picture read from a file.
class Lamp
{
public:
    virtual ~Lamp() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Reads the picture file anew; an empty path, a missing or an unreadable file gives an empty picture.
    virtual void setPicture(const QString &path) = 0;
};

// The three input fields of the main window.
struct InputFields
{
    TextField &Text1;  // the characteristic
    TextField &Colour; // the colour letters
    TextField &Text2;  // the period in seconds
};

} // namespace vardelume
