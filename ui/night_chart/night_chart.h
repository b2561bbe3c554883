// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "chart/coast.h"
#include "chart/night_scene.h"
#include "engine/clock.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace vardelume {

// What the night chart shows, whatever draws it: the lights at their places on the Mercator plane,
// flashing on one scene, the vessel and what it sees, and the light selected. The chart view, the list
// and the side pane all follow it.
class NightChart : public QObject
{
    Q_OBJECT

public:
    explicit NightChart(Clock &clock, QObject *parent = nullptr);
    ~NightChart() override;

    void setLights(QList<chart::ChartedLight> lights);
    // The land and coastline of open ENC cells, drawn over the stored coast; empty for a list.
    void setCellLand(QList<chart::CoastRing> land, QList<QList<QPointF>> coastline);
    const QList<chart::CoastRing> &cellLand() const { return cellLand_; }
    const QList<QList<QPointF>> &cellCoastline() const { return cellCoastline_; }
    const QList<chart::ChartedLight> &lights() const { return lights_; }
    int count() const { return int(lights_.size()); }
    const chart::ChartedLight &light(int index) const { return lights_[index]; }
    QPointF place(int index) const { return places_[index]; } // on the Mercator plane
    const chart::NightScene &scene() const { return scene_; }
    // The changes of the last flash of lightsChanged, each with the moment it was due.
    const QList<chart::SceneChange> &lastChanges() const { return lastChanges_; }

    std::optional<chart::GeoPosition> vessel() const { return vessel_; }
    void setVessel(std::optional<chart::GeoPosition> vessel);
    bool fromVessel() const { return fromVessel_; }
    void setFromVessel(bool on);
    // What the vessel sees of a light; empty while no vessel is placed.
    const chart::Sighting *sighting(int light) const;
    // Whether the chart draws the light: always, but from the vessel only the lights whose range reaches it.
    bool isDrawn(int light) const;
    bool drawn(int light) const { return isDrawn(light); } // the former name, for views written with it

    int selected() const { return selected_; }
    void select(int light); // -1: none
    // The light a question asks about, ringed on the chart; -1: none.
    int asked() const { return asked_; }
    void setAsked(int light);
    // While a question is in progress the pane and the list keep every light's identity, characteristic
    // and colour seen to themselves: what they would tell is what is asked.
    bool identitiesHidden() const { return identitiesHidden_; }
    void setIdentitiesHidden(bool hidden);

    // The lights on the chart within `chartRect`, in the order of the list.
    QList<int> lightsIn(const QRectF &chartRect) const;
    // The lights in view: only they are timed.
    void setInView(QList<int> lights);
    const QList<int> &inView() const { return inView_; }
    // The lights the lookout watches on its horizon: timed too, beside the ones in view.
    void setWatched(QList<int> lights);
    // The places the vessel made good under way, oldest first: the chart draws them as her track.
    const QList<chart::GeoPosition> &track() const { return track_; }
    void setTrack(QList<chart::GeoPosition> track);

    // The lights given, drawn ones only, nearest first to `from` (the vessel, else the view's centre).
    QList<int> nearestFirst(const QList<int> &lights, const chart::GeoPosition &from) const;

    // The lights whose name or number holds `text` (case and runs of spaces aside), in the order of the list;
    // none while identities are hidden.
    QList<int> find(const QString &text) const;

signals:
    void lightsChanged(const QList<int> &lights); // flashes: these lights show another phase now
    // The vessel moved (or was placed or taken away): every bearing and distance differs; `looksChanged`
    // are the lights whose look on the chart differs (another sector's colour, in range or out of it).
    void vesselMoved(const QList<int> &looksChanged);
    // What is drawn changed as a whole: other lights, or the chart from the vessel turned on or off.
    void shownChanged();
    // Either of the two, after it: for a listener that shows everything again.
    void sightChanged();
    void selectionChanged(int light);
    void askedChanged(int light);
    void lightsReplaced();                          // setLights: another list, every index anew
    void cellLandChanged();                         // setCellLand: an ENC cell's land opened or closed
    void trackChanged();
    void identitiesHiddenChanged(bool hidden);

private:
    QList<chart::Phase> phasesShown(int light) const;
    void showSight();
    void timeShown();
    QList<int> lightsLookingOtherwise(const QList<chart::Sighting> &before);

    Clock &clock_;
    QList<chart::ChartedLight> lights_;
    QList<QPointF> places_;
    QList<chart::Sighting> sightings_;
    std::optional<chart::GeoPosition> vessel_;
    bool fromVessel_ = false;
    int selected_ = -1;
    int asked_ = -1;
    bool identitiesHidden_ = false;
    QList<int> inView_;
    QList<int> watched_;
    QList<chart::GeoPosition> track_;
    QList<chart::SceneChange> lastChanges_;
    QList<chart::CoastRing> cellLand_;
    QList<QList<QPointF>> cellCoastline_;
    chart::NightScene scene_;
};

// The lights that come with the program (chart::shippedLights), read once.
QList<chart::ChartedLight> storedLights();

} // namespace vardelume
