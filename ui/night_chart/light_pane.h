// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace vardelume {

class MarkPictureView;
class NightChart;
class PhaseStrip;

// The selected light in full: its name, number, position, the entry as listed and the INT 1 way, its
// reading in words, one period as a strip whose cursor follows the light on the chart, its elevation,
// ranges, structure (drawn, where it names a buoy of the IALA system) and remarks, and from the vessel its bearing, distance and the colour seen.
class LightPane : public QWidget
{
    Q_OBJECT

public:
    explicit LightPane(NightChart &chart, QWidget *parent = nullptr);

    PhaseStrip &strip() { return *strip_; }
    QString fieldText(const QString &objectName) const;

private:
    void show(int light);
    void showHidden(int light);
    QLabel *fieldLabel(const char *objectName) const;
    void follow(const QList<int> &changed);
    void moveCursor();

    NightChart &chart_;
    QLabel *title_ = nullptr;
    PhaseStrip *strip_ = nullptr;
    MarkPictureView *mark_ = nullptr; // the buoy, where the structure names an IALA mark
    QList<QLabel *> fields_;
};

} // namespace vardelume
