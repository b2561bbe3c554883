// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/information_window.h"

#include "ui/controls/colours.h"
#include "ui/controls/picture_control.h"
#include "ui/controls/twips.h"

#include <QShortcut>

namespace vardelume {

InformationWindow::InformationWindow(QWidget *owner, const char *name, const QString &caption, QRect twips,
                                     const std::vector<ControlSpec> &layout)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette look = palette();
    look.setColor(QPalette::Window, colours::White);
    setPalette(look);
    setAutoFillBackground(true);
    move(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
    resize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    controls_ = buildControls(this, layout);
    auto &flag = controls_.get<PictureControl>("Image2");
    flag.setAccessibleName(tr("Close"));
    flag.setToolTip(tr("Close (Esc)"));
    connect(&flag, &PictureControl::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

} // namespace vardelume
