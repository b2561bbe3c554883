// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace vardelume {

enum class ControlKind { Label, CommandLabel, TextBox, OptionButton, Picture, PictureBox, Frame, Line, Oval };

enum ControlFlag : unsigned {
    Border = 1u << 0,      // a single-line border
    Hand = 1u << 1,        // the pointing-hand mouse pointer
    Stretch = 1u << 2,     // a picture stretched to the control (else at its natural size)
    Centred = 1u << 3,
    RightAligned = 1u << 4,
    Hidden = 1u << 5,
    Disabled = 1u << 6,
    Dotted = 1u << 7,      // a dotted line
    ShowsCaption = 1u << 8, // an option button wide enough to show its caption
    SystemBack = 1u << 9,  // the desktop's window colour behind the text
    Checked = 1u << 10,    // an option chosen at start
    Command = 1u << 11,    // a picture that acts as a button: it takes the focus by Tab
};

struct FontSpec
{
    const char *family = "Arial";
    double points = 7.8;
    bool bold = false;
    bool italic = false;
};

// One control of a window's layout: its name, kind, place and size in twips within its container, text,
// colours (no back colour: transparent), font and flags. A line's place is its bounding box.
struct ControlSpec
{
    const char *name;
    ControlKind kind;
    int left, top, width, height;
    QString text = {};
    std::optional<QColor> back = {};
    std::optional<QColor> fore = {};
    FontSpec font = {};
    unsigned flags = 0;
    QString picture = {};        // a stored picture, e.g. ":/stored/ship.svg"
    const char *container = nullptr; // the name of the frame or box it lies in; none: the window
    int lineWidth = 1;
};

// The controls built from a table, by name. A control asked for that is not there, or not of the kind
// asked for, is a fault in the tables: it ends the program at once, in every build.
class Controls
{
public:
    template<typename T> T &get(const char *name) const
    {
        T *typed = qobject_cast<T *>(widget(name));
        if (!typed)
            missing(name, T::staticMetaObject.className());
        return *typed;
    }
    void add(const char *name, QWidget *widget);

private:
    QWidget *widget(const char *name) const;
    [[noreturn]] static void missing(const char *name, const char *kind);

    QHash<QString, QWidget *> widgets_;
};

// Creates every control of the table on the window, in order, each with its name as objectName, and
// returns them. A container must come before what it holds.
Controls buildControls(QWidget *window, const std::vector<ControlSpec> &table);

} // namespace vardelume
