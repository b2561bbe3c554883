#pragma once

#include <QWidget>

namespace vardelume {

// The about window: the maker's emblem, a plea for a small contribution and the ways to reach the maker.
// A top-level window of its owner; its flag picture or close box closes and discards it.
class AboutForm : public QWidget
{
    Q_OBJECT

public:
    explicit AboutForm(QWidget *owner = nullptr);

signals:
    // The warning picture was clicked: the legal notice is wanted.
    void legalsRequested();
};

} // namespace vardelume
