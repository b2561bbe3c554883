#include "ui/about_form.h"

#include "ui/about_form_layout.h"
#include "ui/controls/picture_control.h"

#include <QIcon>

namespace vardelume {

AboutForm::AboutForm(QWidget *owner)
    : InformationWindow(owner, "AboutForm", QStringLiteral("Tarrowby Software"), {744, 1752, 5772, 4980},
                        aboutFormLayout())
{
    // An empty icon of its own, so that it does not show its owner's.
    setWindowIcon(QIcon());
    auto &warning = controls().get<PictureControl>("Image3");
    warning.setAccessibleName(tr("Legal notice"));
    warning.setToolTip(tr("Legal notice"));
    connect(&warning, &PictureControl::clicked, this, &AboutForm::legalsRequested);
    controls().get<PictureControl>("Image1").setAccessibleName(tr("Tarrowby emblem"));
}

} // namespace vardelume
