#include "ui/controls/control_table.h"

#include "ui/controls/command_label.h"
#include "ui/controls/line_control.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"
#include "ui/controls/text_box.h"
#include "ui/fonts.h"
#include "ui/hand_cursor.h"
#include "ui/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace vardelume {

namespace {

Qt::Alignment textAlignment(unsigned flags)
{
    const Qt::Alignment across = (flags & Centred) ? Qt::AlignHCenter : (flags & RightAligned) ? Qt::AlignRight : Qt::AlignLeft;
    return across | Qt::AlignTop;
}

QWidget *createWidget(const ControlSpec &spec, QWidget *container)
{
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(spec.text, container);
        label->setWordWrap(true);
        label->setAlignment(textAlignment(spec.flags));
        if (spec.flags & Border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case ControlKind::CommandLabel: {
        auto *label = new CommandLabel(container);
        label->setText(spec.text);
        label->setWordWrap(true);
        label->setAlignment(textAlignment(spec.flags));
        label->setBorder(spec.flags & Border);
        return label;
    }
    case ControlKind::TextBox:
        return new TextBox(container);
    case ControlKind::OptionButton: {
        auto *option = new OptionButton(container);
        option->setText(spec.text);
        option->setShowsCaption(spec.flags & ShowsCaption);
        option->setChecked(spec.flags & Checked);
        return option;
    }
    case ControlKind::Picture: {
        auto *picture = new PictureControl((spec.flags & Stretch) ? PictureControl::Fit::Stretch
                                                                  : PictureControl::Fit::Natural,
                                           container);
        picture->setBorder(spec.flags & Border);
        return picture;
    }
    case ControlKind::PictureBox: {
        auto *box = new QFrame(container);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return box;
    }
    case ControlKind::Frame:
        return new QGroupBox(spec.text, container);
    case ControlKind::Line:
    case ControlKind::Oval: {
        auto *line = new LineControl(spec.kind == ControlKind::Oval ? LineControl::Shape::Oval
                                                                    : LineControl::Shape::Line,
                                     container);
        line->setPen(spec.fore.value_or(Qt::black), spec.lineWidth, (spec.flags & Dotted) ? Qt::DotLine : Qt::SolidLine);
        return line;
    }
    }
    return nullptr;
}

void applyLook(QWidget *widget, const ControlSpec &spec)
{
    QPalette palette = widget->palette();
    if (spec.back) {
        palette.setColor(QPalette::Window, *spec.back);
        palette.setColor(QPalette::Base, *spec.back);
        palette.setColor(QPalette::Button, *spec.back);
        widget->setAutoFillBackground(true);
    } else if (spec.flags & SystemBack) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        widget->setAutoFillBackground(true);
    }
    if (spec.fore) {
        palette.setColor(QPalette::WindowText, *spec.fore);
        palette.setColor(QPalette::Text, *spec.fore);
        palette.setColor(QPalette::ButtonText, *spec.fore);
    }
    widget->setPalette(palette);
    widget->setFont(layoutFont(QString::fromUtf8(spec.font.family), spec.font.points, spec.font.bold, spec.font.italic));
    if (spec.flags & Hand)
        widget->setCursor(handCursor());
    if (spec.flags & Disabled)
        widget->setEnabled(false);
}

} // namespace

void buildControls(QWidget *window, const std::vector<ControlSpec> &table)
{
    for (const ControlSpec &spec : table) {
        QWidget *container = window;
        if (spec.container)
            container = window->findChild<QWidget *>(QString::fromUtf8(spec.container));
        Q_ASSERT(container);
        QWidget *widget = createWidget(spec, container);
        widget->setObjectName(QString::fromUtf8(spec.name));
        widget->setGeometry(twipsRect(spec.left, spec.top, spec.width, spec.height));
        applyLook(widget, spec);
        if (!spec.picture.isEmpty())
            if (auto *picture = qobject_cast<PictureControl *>(widget))
                picture->setStoredPicture(spec.picture);
        if (spec.flags & Hidden)
            widget->hide();
    }
}

} // namespace vardelume
