// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QObject>

class QLabel;
class QWidget;

namespace vardelume {

class ChartLampView;
class ChartLightPlayer;
class CommandLabel;
class Controls;
class PhaseStrip;
class TextBox;

// The chart entries of the chart and quiz panel: a typed entry, read and played at chart rates on the
// panel's lamp, with its INT 1 form, its reading in words and one period to scale.
class ChartEntryView : public QObject
{
    Q_OBJECT

public:
    ChartEntryView(const Controls &controls, ChartLampView &lamp, ChartLightPlayer &player);

    void playEntry();
    void stopEntry();
    void setShown(bool shown);
    void takeFocus();
    QList<QWidget *> focusStops() const;

private:
    void nameControls();
    // Shows why nothing plays: a refused entry, or a racon.
    void showNothingPlays(const QString &form, const QString &reading, const QString &phases);

    ChartLampView &lamp_;
    ChartLightPlayer &player_;
    TextBox *entry_;
    CommandLabel *play_;
    CommandLabel *stop_;
    QLabel *form_;
    QLabel *reading_;
    QLabel *phasesText_;
    PhaseStrip *strip_;
};

} // namespace vardelume
