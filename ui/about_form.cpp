#include "ui/about_form.h"

#include "ui/about_form_layout.h"
#include "ui/controls/picture_control.h"
#include "ui/information_windows.h"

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

AboutForm::AboutForm(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Tarrowby Software"));
    // No icon: a clear one of its own, as a window without one would get its owner's icon or the
    // window manager's generic picture.
    setWindowIcon(clearIcon());
    setUpInformationWindow(*this, {744, 1752, 5772, 4980});
    buildControls(this, aboutFormLayout());
    connect(findChild<PictureControl *>(QStringLiteral("Image2")), &PictureControl::clicked, this, &QWidget::close);
    connect(findChild<PictureControl *>(QStringLiteral("Image3")), &PictureControl::clicked, this,
            &AboutForm::legalsRequested);
}

} // namespace vardelume
