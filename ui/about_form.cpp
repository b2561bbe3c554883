#include "ui/about_form.h"

#include "ui/about_form_layout.h"
#include "ui/controls/picture_control.h"
#include "ui/information_windows.h"

#include <QIcon>

namespace vardelume {

AboutForm::AboutForm(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Tarrowby Software"));
    // An empty icon of its own, so that it does not show its owner's.
    setWindowIcon(QIcon());
    setUpInformationWindow(*this, {744, 1752, 5772, 4980});
    buildControls(this, aboutFormLayout());
    connect(findChild<PictureControl *>(QStringLiteral("Image2")), &PictureControl::clicked, this, &QWidget::close);
    connect(findChild<PictureControl *>(QStringLiteral("Image3")), &PictureControl::clicked, this,
            &AboutForm::legalsRequested);
}

} // namespace vardelume
