// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/coast.h"
#include "engine/clock.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QSettings;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class QToolBar;

namespace vardelume {

class LightPane;
class LightsInViewModel;
class LightsReading;
class NightChart;
class NightChartView;

// "Vardelume Night Chart": the coast of the list with every light flashing at its place, the vessel and
// what it sees, the light selected in a pane, and the lights in view as a list. It keeps its size, place,
// view and vessel between runs. It stands as a window of its own, or as the chart view of the learning
// window. Its lights run on their own scene, beside the trainer's one light.
class NightChartWindow : public QMainWindow
{
    Q_OBJECT

public:
    // With a parent it is a view within that window, which keeps the place and closes. `opened`: the title
    // of the file the lights were read from; empty for the lights that come with the program.
    explicit NightChartWindow(Clock &clock, QList<chart::ChartedLight> lights, QWidget *parent = nullptr,
                              QString opened = QString());
    ~NightChartWindow() override;

    NightChart &chart() { return *chart_; }
    NightChartView &view() { return *view_; }
    LightsInViewModel &list() { return *model_; }
    QTableView &table() { return *table_; }

    // Places the vessel at a typed position; false (and a word in the status bar) when it does not read.
    bool placeVessel(const QString &position);
    // Reads the lights of a file or folder of any source (chart::readLightsFrom) in the background and
    // shows them once read whole; when it cannot be read whole or holds no light, the reason is told in
    // the status bar and the lights shown stay.
    void openLights(const QString &path);
    LightsReading &reading() { return *reading_; }
    // Shows these lights in place of those shown, over the land of their ENC cells where they have it;
    // `opened` as for the constructor.
    void showLights(QList<chart::ChartedLight> lights, const QString &opened, QList<chart::CoastRing> land = {},
                    QList<QList<QPointF>> coastline = {});
    // The title of the file whose lights are shown; empty for the lights that come with the program.
    const QString &opened() const { return opened_; }
    // Selects the first light whose name or number holds `text`, the next one at each repeat.
    void findLight(const QString &text);
    // A question of passage: the vessel placed where it asks, the chart from the vessel, the asked light
    // ringed (-1: none) and in sight. The learner's own vessel and choice come back at endPassage().
    void showPassage(const chart::GeoPosition &vessel, int askedLight);
    void endPassage();
    bool inPassage() const { return ownBefore_.has_value(); }
    // Keeps the view, the vessel and the choices (and as a window of its own, its place) for the next run.
    void saveSettings() const;

signals:
    // Other lights are shown: those of a file (its title), or again those of the program (empty).
    void lightsShown(const QString &opened);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTools();
    void buildLightsActions(QToolBar &tools);
    void buildPanes();
    void fitColumns();
    void refreshList();
    void showSelectionInTable(int light);
    void tableSelectionChanged();
    void restoreSettings();
    void restoreView(QSettings &settings);

    std::unique_ptr<NightChart> chart_;
    NightChartView *view_ = nullptr;
    LightPane *pane_ = nullptr;
    LightsInViewModel *model_ = nullptr;
    QSortFilterProxyModel *sorted_ = nullptr;
    QTableView *table_ = nullptr;
    QLineEdit *find_ = nullptr;
    QLineEdit *vessel_ = nullptr;
    QAction *fromVessel_ = nullptr;
    QAction *ranges_ = nullptr;
    QAction *shipped_ = nullptr;
    LightsReading *reading_ = nullptr;
    QString opened_;
    bool syncing_ = false;
    struct Own
    {
        std::optional<chart::GeoPosition> vessel;
        bool fromVessel = false;
    };
    std::optional<Own> ownBefore_; // the learner's vessel while a question of passage places its own
};

} // namespace vardelume
