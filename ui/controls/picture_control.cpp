// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/picture_control.h"

#include "ui/controls/picture_file.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vardelume {

PictureControl::PictureControl(Fit fit, QWidget *parent) : CommandButton(parent), fit_(fit) {}

PictureControl::~PictureControl() = default;

void PictureControl::setStoredPicture(const QString &resource)
{
    sizes_.clear();
    drawn_ = {};
    drawnIndex_ = -1;
    file_.clear();
    svg_ = std::make_unique<QSvgRenderer>(resource);
    if (!svg_->isValid())
        svg_.reset();
    pictureChanged();
}

void PictureControl::setPicture(const QString &path)
{
    svg_.reset();
    file_ = path;
    sizes_ = readPictureSizes(path);
    drawn_ = {};
    drawnIndex_ = -1;
    pictureChanged();
}

bool PictureControl::hasPicture() const
{
    return svg_ || !sizes_.isEmpty();
}

QSize PictureControl::naturalSize() const
{
    if (svg_)
        return svg_->defaultSize();
    if (!sizes_.isEmpty())
        return sizes_.front();
    return {};
}

void PictureControl::pictureChanged()
{
    if (fit_ == Fit::Natural && hasPicture())
        resize(naturalSize());
    update();
}

void PictureControl::setCommand(bool command)
{
    command_ = command;
    setFocusPolicy(command ? Qt::TabFocus : Qt::NoFocus);
}

QSize PictureControl::sizeHint() const
{
    return fit_ == Fit::Natural && hasPicture() ? naturalSize() : CommandButton::sizeHint();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target = fit_ == Fit::Stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), naturalSize());
    if (svg_) {
        svg_->render(&painter, target);
    } else if (!sizes_.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        const QSize want(qCeil(target.width() * ratio), qCeil(target.height() * ratio));
        const int best = bestImage(sizes_, want);
        if (best != drawnIndex_) {
            drawn_ = readPictureImage(file_, best);
            drawnIndex_ = best;
        }
        if (!drawn_.isNull())
            painter.drawImage(target, drawn_);
    }
    if (hasBorder()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawBorder(painter, rect());
    }
    paintFocus(painter);
}

} // namespace vardelume
