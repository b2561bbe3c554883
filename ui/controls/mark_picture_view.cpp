// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/mark_picture_view.h"

#include "marks/mark_pictures.h"
#include "ui/controls/accessible_roles.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vardelume {

MarkPictureView::MarkPictureView(QWidget *parent) : QWidget(parent)
{
    setAccessibleRole(*this, QAccessible::Graphic);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

MarkPictureView::~MarkPictureView() = default;

void MarkPictureView::setPicture(const QString &name)
{
    name_ = name;
    drawn_ = {};
    svg_.reset();
    const MarkPicture *picture = findMarkPicture(name);
    if (picture) {
        svg_ = std::make_unique<QSvgRenderer>(markPictureResource(name));
        if (!svg_->isValid())
            svg_.reset();
    }
    nameForAccessibility();
    updateGeometry();
    update();
}

void MarkPictureView::setNameHidden(bool hidden)
{
    nameHidden_ = hidden;
    nameForAccessibility();
}

void MarkPictureView::nameForAccessibility()
{
    const MarkPicture *picture = svg_ ? findMarkPicture(name_) : nullptr;
    setAccessibleName(!picture ? QString() : nameHidden_ ? tr("The mark to name") : markPictureName(*picture));
    setAccessibleDescription(picture ? markPictureDescription(*picture) : QString());
}

QSize MarkPictureView::sizeHint() const
{
    return svg_ ? svg_->defaultSize() : QSize(120, 160);
}

int MarkPictureView::heightForWidth(int width) const
{
    const QSize natural = sizeHint();
    return natural.width() > 0 ? width * natural.height() / natural.width() : width;
}

QRectF MarkPictureView::pictureRect() const
{
    QSizeF size = sizeHint();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void MarkPictureView::paintEvent(QPaintEvent *)
{
    if (!svg_)
        return;
    const QRectF target = pictureRect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (target.size() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // Drawn into an image of the device's own pixels, so no scaling blurs the outlines.
    if (drawn_.size() != pixels || !qFuzzyCompare(drawn_.devicePixelRatio(), ratio)) {
        drawn_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        painter.setRenderHint(QPainter::Antialiasing);
        svg_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        painter.end();
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(target.topLeft(), drawn_);
}

} // namespace vardelume
