// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legals_form.h"

#include "ui/controls/picture_control.h"
#include "ui/legals_form_layout.h"

#include <QIcon>

namespace vardelume {

LegalsForm::LegalsForm(QWidget *owner)
    : InformationWindow(owner, "LegalsForm", QStringLiteral("Tarrowby Legal Matters"), {648, 1404, 5772, 4236},
                        legalsFormLayout())
{
    setWindowIcon(QIcon(QStringLiteral(":/stored/warning.svg")));
    controls().get<PictureControl>("Image1").setAccessibleName(tr("Tarrowby ship"));
    controls().get<PictureControl>("Image3").setAccessibleName(tr("Red ensign"));
}

} // namespace vardelume
