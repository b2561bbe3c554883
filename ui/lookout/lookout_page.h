// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/horizon.h"
#include "chart/vessel_under_way.h"
#include "engine/clock.h"
#include "ui/chart_lamp/lamp_tone.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vardelume {

class NightChart;
class Panorama;

// The Lookout view: the horizon as the night chart's vessel sees it, her heading, speed, height of eye and
// the night's visibility set here and kept, and under way in real time or faster. The vessel is the chart's:
// moving one moves the other, and the chart draws her track.
class LookoutPage : public QWidget
{
    Q_OBJECT

public:
    // How much faster than real time the passage runs.
    static constexpr int Rates[] = {1, 10, 60};
    // Under way, the horizon is reckoned again when a light has moved a device pixel on it, but at least
    // this often (a light rises, dips or changes sector between) and at most as often as a frame.
    static constexpr qint64 LongestStepMs = 1000;
    static constexpr qint64 ShortestStepMs = 40;
    // The chart, which reckons every light of the list from her, follows her this often under way.
    static constexpr qint64 ChartFollowsMs = 250;

    LookoutPage(NightChart &chart, Clock &clock, ToneSinkFactory toneSink = {}, QWidget *parent = nullptr);
    ~LookoutPage() override;

    Panorama &panorama() { return *panorama_; }
    const chart::VesselUnderWay &vessel() const { return vessel_; }
    const chart::Horizon &horizon() const { return horizon_; }
    QListWidget &list() { return *list_; }

    void setHeading(double degrees);
    void setSpeed(double knots);
    void setConditions(const chart::Conditions &night);
    void setField(int degrees);
    // Under way at Rates[rate] times real time, or stopped.
    void setUnderWay(bool on);
    bool underWay() const { return underWay_; }
    void setRate(int rate);
    // Steps the passage a number of minutes on (back for a negative number).
    void stepMinutes(int minutes);
    // While a question asks from here, a light chosen tells its bearing alone.
    void setInQuestion(bool on) { inQuestion_ = on; }
    // Chooses a light of the horizon: selects it here and on the chart, and returns what is told of it.
    QString choose(int light);
    // What was told last of a chosen light, or of an answer given from here.
    QString told() const;
    void tell(const QString &text);
    // What a screen reader hears: the lights in view, one line each, by bearing.
    QStringList spokenLights() const;
    void saveSettings() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildVesselRow();
    QWidget *buildPassageRow();
    void connectChart();
    void chartSightChanged();
    void refresh();
    void fillList();
    void moveVessel(bool chartNow = true);
    void tick();
    void armTick();
    qint64 stepMs() const;
    void soundSelected();
    void restoreSettings();
    void askedChanged(int light);

    NightChart &chart_;
    Clock &clock_;
    chart::Horizon horizon_;
    chart::VesselUnderWay vessel_;
    Panorama *panorama_ = nullptr;
    QListWidget *list_ = nullptr;
    QLineEdit *position_ = nullptr;
    QSpinBox *heading_ = nullptr;
    QDoubleSpinBox *speed_ = nullptr;
    QDoubleSpinBox *eye_ = nullptr;
    QDoubleSpinBox *visibility_ = nullptr;
    QComboBox *field_ = nullptr;
    QPushButton *underWayButton_ = nullptr;
    QComboBox *rate_ = nullptr;
    QCheckBox *tone_ = nullptr;
    QLabel *told_ = nullptr;
    LampTone lampTone_;
    std::unique_ptr<Timer> timer_;
    QList<chart::HorizonLight> seen_;
    qint64 lastTickMs_ = 0;
    qint64 chartMovedMs_ = 0;
    std::optional<chart::GeoPosition> onChart_; // where she was put on the chart last
    bool underWay_ = false;
    bool movingVessel_ = false;
    bool inQuestion_ = false;
    std::optional<double> ownHeading_; // the learner's, while a question heads the vessel at its light
};

} // namespace vardelume
