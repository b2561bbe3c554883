// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace vardelume {

// A drawing of an IALA mark (see markPictures()), drawn whole within the control at its shape's aspect,
// rendered afresh for the device pixel ratio so it stays crisp at any scale. To accessibility it is an
// image named for its mark and described by its shape, colours and topmark.
class MarkPictureView : public QWidget
{
    Q_OBJECT

public:
    explicit MarkPictureView(QWidget *parent = nullptr);
    ~MarkPictureView() override;

    // A picture by its name, e.g. "north-cardinal-pillar"; an unknown name or none shows nothing.
    void setPicture(const QString &name);
    QString picture() const { return name_; }
    bool hasPicture() const { return svg_ != nullptr; }
    // While the mark is the question, accessibility hears "The mark to name" and what the eye sees, not
    // the mark's name.
    void setNameHidden(bool hidden);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF pictureRect() const;
    void nameForAccessibility();

    QString name_;
    bool nameHidden_ = false;
    std::unique_ptr<QSvgRenderer> svg_;
    mutable QImage drawn_; // the picture at the size and pixel ratio it was last drawn
};

} // namespace vardelume
