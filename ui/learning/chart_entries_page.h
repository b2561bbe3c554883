// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QList>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vardelume {

class ChartLampView;
class ChartLightPlayer;
class Clock;
class OneLight;
class PhaseStrip;

// "Chart entries": a typed entry, read and played at chart rates on a lamp as large as the view allows,
// with its INT 1 form, its reading and phases in words and one period to scale. Its lamp plays as the
// trainer's one light.
class ChartEntriesPage : public QWidget
{
    Q_OBJECT

public:
    ChartEntriesPage(OneLight &light, Clock &clock, QWidget *parent = nullptr);
    ~ChartEntriesPage() override;

    void playEntry();
    void stopEntry();
    void takeFocus();
    ChartLightPlayer &player() { return *player_; }
    ChartLampView &lamp() { return *lamp_; }

private:
    void buildLayout();
    void nameControls();
    // Shows why nothing plays: a refused entry, or a racon.
    void showNothingPlays(const QString &form, const QString &reading, const QString &phases);

    ChartLampView *lamp_;
    std::unique_ptr<ChartLightPlayer> player_;
    QLineEdit *entry_;
    QPushButton *play_;
    QPushButton *stop_;
    QLabel *form_;
    QLabel *reading_;
    QLabel *phasesText_;
    PhaseStrip *strip_;
};

} // namespace vardelume
