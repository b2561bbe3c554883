// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace vardelume {

// A decoration: a straight line (from one corner of the control to the other, or along one edge when
// flat), or an oval outline inscribed in the control. It takes no clicks.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    enum class Shape { Line, Oval };

    LineControl(Shape shape, QWidget *parent = nullptr);
    void setPen(const QColor &colour, int width, Qt::PenStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape shape_;
    QColor colour_ = Qt::black;
    int width_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
};

} // namespace vardelume
