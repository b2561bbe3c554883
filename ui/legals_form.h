#pragma once

#include <QWidget>

namespace vardelume {

// The legal-notice window: distribution, liability and virus screening. A top-level window of its owner;
// its flag picture or close box closes and discards it.
class LegalsForm : public QWidget
{
    Q_OBJECT

public:
    explicit LegalsForm(QWidget *owner = nullptr);
};

} // namespace vardelume
