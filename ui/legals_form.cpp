#include "ui/legals_form.h"

#include "ui/controls/picture_control.h"
#include "ui/information_windows.h"
#include "ui/legals_form_layout.h"

#include <QIcon>

namespace vardelume {

LegalsForm::LegalsForm(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("LegalsForm"));
    setWindowTitle(QStringLiteral("Tarrowby Legal Matters"));
    setWindowIcon(QIcon(QStringLiteral(":/stored/warning.svg")));
    setUpInformationWindow(*this, {648, 1404, 5772, 4236});
    buildControls(this, legalsFormLayout());
    connect(findChild<PictureControl *>(QStringLiteral("Image2")), &PictureControl::clicked, this, &QWidget::close);
}

} // namespace vardelume
