// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_form.h"

#include "ui/about_form_layout.h"
#include "ui/controls/picture_control.h"

#include <QIcon>
#include <QPixmap>

namespace vardelume {

namespace {

QIcon clearIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48}) {
        QPixmap clear(side, side);
        clear.fill(Qt::transparent);
        icon.addPixmap(clear);
    }
    return icon;
}

} // namespace

AboutForm::AboutForm(QWidget *owner)
    : InformationWindow(owner, "AboutForm", QStringLiteral("Tarrowby Software"), {744, 1752, 5772, 4980},
                        aboutFormLayout())
{
    // No icon: a clear one of its own, as a window without one would get its owner's icon or the
    // window manager's generic picture.
    setWindowIcon(clearIcon());
    auto &warning = controls().get<PictureControl>("Image3");
    warning.setAccessibleName(tr("Legal notice"));
    warning.setToolTip(tr("Legal notice"));
    connect(&warning, &PictureControl::clicked, this, &AboutForm::legalsRequested);
    controls().get<PictureControl>("Image1").setAccessibleName(tr("Tarrowby emblem"));
}

} // namespace vardelume
