// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/control_table.h"

#include "ui/controls/accessible_roles.h"
#include "ui/controls/command_label.h"
#include "ui/controls/fonts.h"
#include "ui/controls/frame_control.h"
#include "ui/controls/hand_cursor.h"
#include "ui/controls/line_control.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"
#include "ui/controls/text_box.h"
#include "ui/controls/twips.h"

#include <QFrame>
#include <QLabel>

namespace vardelume {

namespace {

Qt::Alignment textAlignment(unsigned flags)
{
    const Qt::Alignment across = (flags & Centred) ? Qt::AlignHCenter : (flags & RightAligned) ? Qt::AlignRight : Qt::AlignLeft;
    return across | Qt::AlignTop;
}

QWidget *createWidget(const ControlSpec &row, QWidget *container)
{
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(row.text, container);
        label->setWordWrap(true);
        label->setAlignment(textAlignment(row.flags));
        if (row.flags & Border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case ControlKind::CommandLabel: {
        auto *label = new CommandLabel(container);
        label->setText(row.text);
        label->setAlignment(textAlignment(row.flags));
        label->setBorder(row.flags & Border);
        return label;
    }
    case ControlKind::TextBox:
        return new TextBox(container);
    case ControlKind::OptionButton: {
        auto *option = new OptionButton(container);
        option->setText(row.text);
        option->setShowsCaption(row.flags & ShowsCaption);
        option->setChecked(row.flags & Checked);
        return option;
    }
    case ControlKind::Picture: {
        auto *picture = new PictureControl((row.flags & Stretch) ? PictureControl::Fit::Stretch
                                                                  : PictureControl::Fit::Natural,
                                           container);
        picture->setBorder(row.flags & Border);
        picture->setCommand(row.flags & Command);
        return picture;
    }
    case ControlKind::PictureBox: {
        auto *box = new QFrame(container);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return box;
    }
    case ControlKind::Frame:
        return new FrameControl(row.text, container);
    case ControlKind::Line:
    case ControlKind::Oval: {
        auto *line = new LineControl(row.kind == ControlKind::Oval ? LineControl::Shape::Oval
                                                                    : LineControl::Shape::Line,
                                     container);
        line->setPen(row.fore.value_or(Qt::black), row.lineWidth, (row.flags & Dotted) ? Qt::DotLine : Qt::SolidLine);
        return line;
    }
    }
    return nullptr;
}

void applyLook(QWidget *widget, const ControlSpec &row)
{
    QPalette palette = widget->palette();
    if (row.back) {
        palette.setColor(QPalette::Window, *row.back);
        palette.setColor(QPalette::Base, *row.back);
        palette.setColor(QPalette::Button, *row.back);
        widget->setAutoFillBackground(true);
    } else if (row.flags & SystemBack) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        widget->setAutoFillBackground(true);
    }
    if (row.fore) {
        palette.setColor(QPalette::WindowText, *row.fore);
        palette.setColor(QPalette::Text, *row.fore);
        palette.setColor(QPalette::ButtonText, *row.fore);
    }
    widget->setPalette(palette);
    widget->setFont(layoutFont(QString::fromUtf8(row.font.family), row.font.points, row.font.bold, row.font.italic));
    if (row.flags & Hand)
        widget->setCursor(handCursor());
    if (row.flags & Disabled)
        widget->setEnabled(false);
}

} // namespace

void Controls::add(const char *name, QWidget *widget)
{
    widgets_.insert(QString::fromUtf8(name), widget);
}

QWidget *Controls::widget(const char *name) const
{
    return widgets_.value(QString::fromUtf8(name));
}

void Controls::missing(const char *name, const char *kind)
{
    qFatal("The window has no control %s of kind %s", name, kind);
}

Controls buildControls(QWidget *window, const std::vector<ControlSpec> &table)
{
    installAccessibleRoles();
    Controls controls;
    for (const ControlSpec &row : table) {
        QWidget *container = row.container ? &controls.get<QWidget>(row.container) : window;
        QWidget *widget = createWidget(row, container);
        widget->setObjectName(QString::fromUtf8(row.name));
        widget->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        applyLook(widget, row);
        if (!row.picture.isEmpty())
            if (auto *picture = qobject_cast<PictureControl *>(widget))
                picture->setStoredPicture(row.picture);
        if (row.flags & Hidden)
            widget->hide();
        controls.add(row.name, widget);
    }
    return controls;
}

} // namespace vardelume
