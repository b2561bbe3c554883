// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/window_parts.h"
#include "ui/controls/command_button.h"

#include <QImage>
#include <QList>

#include <memory>

class QSvgRenderer;

namespace vardelume {

// An image control: a picture stored with the window (an SVG resource) or read from an icon file, either
// stretched to the control or at its natural size (the control then takes the picture's size). It takes
// clicks while enabled and, unlike a stock label, draws its picture unchanged when disabled. A picture that
// runs a command is a button to accessibility, any other an image.
class PictureControl : public CommandButton, public Lamp
{
    Q_OBJECT

public:
    enum class Fit { Stretch, Natural };

    explicit PictureControl(Fit fit, QWidget *parent = nullptr);
    ~PictureControl() override;

    // A picture stored with the window, e.g. ":/stored/ship.svg"; natural size is the drawing's own.
    void setStoredPicture(const QString &resource);
    // Lamp: reads the icon file anew (see readPictureSizes), and decodes only the image it draws; no
    // file: no picture.
    void setPicture(const QString &path) override;
    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    void setEnabled(bool enabled) override { QWidget::setEnabled(enabled); }

    bool hasPicture() const;
    QString pictureFile() const { return file_; }
    // The picture's size in logical pixels as it would be shown unstretched.
    QSize naturalSize() const;

    QSize sizeHint() const override;

    // Makes the picture a command (a button, reached by Tab) or a plain image.
    void setCommand(bool command);
    bool isCommand() const { return command_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void pictureChanged();

    Fit fit_;
    std::unique_ptr<QSvgRenderer> svg_;
    QList<QSize> sizes_;        // of the file's images, read at every use
    mutable QImage drawn_;      // the one image decoded for drawing, and which it is
    mutable int drawnIndex_ = -1;
    QString file_;
    bool command_ = false;
};

} // namespace vardelume
