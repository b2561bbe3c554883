#pragma once

#include <QLabel>

namespace vardelume {

// A label that acts as a button: a click on it runs its command, and its single-line border goes while
// the command runs, so it looks pressed.
class CommandLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CommandLabel(QWidget *parent = nullptr);

    void setBorder(bool border);
    bool hasBorder() const { return border_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool border_ = false;
    bool pressed_ = false;
};

} // namespace vardelume
