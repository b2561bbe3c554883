// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/night_chart.h"

#include "chart/shipped_lights.h"
#include "chart/timing_rules.h"
#include "ui/night_chart/chart_viewport.h"

#include <algorithm>
#include <utility>

namespace vardelume {

using namespace chart;

NightChart::NightChart(Clock &clock, QObject *parent)
    : QObject(parent), clock_(clock), scene_(clock, [this](const QList<SceneChange> &changes) {
          lastChanges_ = changes;
          QList<int> changed;
          changed.reserve(changes.size());
          for (const SceneChange &change : changes)
              changed.append(change.light);
          emit lightsChanged(changed);
      })
{
}

NightChart::~NightChart() = default;

void NightChart::setLights(QList<ChartedLight> lights)
{
    lights_ = std::move(lights);
    places_.clear();
    for (const ChartedLight &light : lights_)
        places_.append(ChartViewport::planeOf(light.position)); // a light beyond the plane's edge stands at it
    selected_ = -1;
    sightings_.clear();
    if (vessel_)
        for (const ChartedLight &light : lights_)
            sightings_.append(whatIsSeen(light, *vessel_));
    QList<SceneLight> scene;
    for (int i = 0; i < count(); ++i)
        scene.append({lights_[i].number().isEmpty() ? lights_[i].id : lights_[i].number(), phasesShown(i)});
    scene_.setLights(scene);
    inView_.clear();
    for (int i = 0; i < count(); ++i)
        inView_.append(i);
    watched_.clear();
    emit shownChanged();
    emit lightsReplaced();
    emit sightChanged();
    emit selectionChanged(-1);
}

void NightChart::setCellLand(QList<CoastRing> land, QList<QList<QPointF>> coastline)
{
    cellLand_ = std::move(land);
    cellCoastline_ = std::move(coastline);
    emit cellLandChanged();
}

void NightChart::setVessel(std::optional<GeoPosition> vessel)
{
    vessel_ = vessel;
    QList<Sighting> before = std::exchange(sightings_, {});
    if (vessel_) {
        sightings_.reserve(lights_.size());
        for (const ChartedLight &light : lights_)
            sightings_.append(whatIsSeen(light, *vessel_));
    }
    emit vesselMoved(lightsLookingOtherwise(before));
    emit sightChanged();
}

// Qt 6.4 compares two empty lists of colours with memcmp on no storage at all: sizes first.
static bool sameColours(const QList<Colour> &a, const QList<Colour> &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// On the chart alone the vessel changes no light's look; from the vessel, those that it sees otherwise
// now play what it sees.
QList<int> NightChart::lightsLookingOtherwise(const QList<Sighting> &before)
{
    QList<int> changed;
    if (!fromVessel_)
        return changed;
    for (int i = 0; i < count(); ++i) {
        const Sighting *now = sighting(i);
        const Sighting *was = i < before.size() ? &before[i] : nullptr;
        const bool same = now && was && now->sight == was->sight && now->arc == was->arc
                          && now->colourIndex == was->colourIndex && sameColours(now->colours, was->colours);
        if (same)
            continue;
        changed.append(i);
        if (QList<Phase> phases = phasesShown(i); phases != scene_.light(i).phases)
            scene_.setPhases(i, std::move(phases));
    }
    return changed;
}

void NightChart::setFromVessel(bool on)
{
    if (fromVessel_ == on)
        return;
    fromVessel_ = on;
    showSight();
}

// The chart from the vessel turned on or off: every light plays what it shows now.
void NightChart::showSight()
{
    for (int i = 0; i < count(); ++i) {
        QList<Phase> phases = phasesShown(i);
        if (phases != scene_.light(i).phases)
            scene_.setPhases(i, std::move(phases));
    }
    emit shownChanged();
    emit sightChanged();
}

const Sighting *NightChart::sighting(int light) const
{
    return light >= 0 && light < sightings_.size() ? &sightings_[light] : nullptr;
}

bool NightChart::isDrawn(int light) const
{
    if (!fromVessel_ || !vessel_)
        return true;
    return sightings_[light].sight != Sight::OutOfRange;
}

// On the chart alone a light plays its entry in its first colour; from the vessel it plays what the
// vessel sees, and nothing where it is hidden or out of reach.
QList<Phase> NightChart::phasesShown(int light) const
{
    if (fromVessel_ && vessel_) {
        const Sighting &seen = sightings_[light];
        // Beyond its nominal range the chart draws it not, but on a clear night the lookout may see it:
        // it plays there on the same scene.
        const bool watchedBeyond = seen.sight == Sight::OutOfRange && watched_.contains(light);
        if (!seen.seen() && !watchedBeyond)
            return {};
        return phasesOfOnePeriod(seen.entry, seen.colourIndex);
    }
    return phasesOfOnePeriod(lights_[light].entry, 0);
}

void NightChart::select(int light)
{
    if (light < -1 || light >= count())
        light = -1;
    if (light == selected_)
        return;
    selected_ = light;
    emit selectionChanged(light);
}

void NightChart::setAsked(int light)
{
    if (light < -1 || light >= count())
        light = -1;
    if (light == asked_)
        return;
    asked_ = light;
    emit askedChanged(light);
}

void NightChart::setIdentitiesHidden(bool hidden)
{
    if (hidden == identitiesHidden_)
        return;
    identitiesHidden_ = hidden;
    emit identitiesHiddenChanged(hidden);
}

QList<int> NightChart::lightsIn(const QRectF &chartRect) const
{
    QList<int> found;
    for (int i = 0; i < count(); ++i)
        if (chartRect.contains(places_[i]))
            found.append(i);
    return found;
}

void NightChart::setInView(QList<int> lights)
{
    if (lights == inView_)
        return;
    inView_ = std::move(lights);
    timeShown();
}

void NightChart::setWatched(QList<int> lights)
{
    lights.removeIf([this](int light) { return light < 0 || light >= count(); });
    if (lights == watched_)
        return;
    QList<int> changed = watched_ + lights; // a light watched or no longer may play otherwise now
    watched_ = std::move(lights);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (int light : std::as_const(changed))
        if (QList<Phase> phases = phasesShown(light); phases != scene_.light(light).phases)
            scene_.setPhases(light, std::move(phases));
    timeShown();
}

// The scene times what the chart shows and what the lookout watches, each light once.
void NightChart::timeShown()
{
    if (watched_.isEmpty()) {
        scene_.setTimed(inView_);
        return;
    }
    QList<int> timed = inView_ + watched_;
    std::sort(timed.begin(), timed.end());
    timed.erase(std::unique(timed.begin(), timed.end()), timed.end());
    scene_.setTimed(timed);
}

void NightChart::setTrack(QList<GeoPosition> track)
{
    if (track == track_)
        return;
    track_ = std::move(track);
    emit trackChanged();
}

QList<int> NightChart::nearestFirst(const QList<int> &lights, const GeoPosition &from) const
{
    QList<std::pair<double, int>> byDistance;
    for (int light : lights)
        if (isDrawn(light))
            byDistance.append({distanceMiles(from, lights_[light].position), light});
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<int> ordered;
    for (const auto &[distance, light] : byDistance)
        ordered.append(light);
    return ordered;
}

QList<int> NightChart::find(const QString &text) const
{
    const QString wanted = text.simplified();
    QList<int> found;
    // While a question is asked, finding a light by name would tell which light is which.
    if (wanted.isEmpty() || identitiesHidden_)
        return found;
    for (int i = 0; i < count(); ++i)
        if (fullPlace(lights_[i]).contains(wanted, Qt::CaseInsensitive)
            || lights_[i].number().contains(wanted, Qt::CaseInsensitive))
            found.append(i);
    return found;
}

QList<ChartedLight> storedLights()
{
    return shippedLights().lights;
}

} // namespace vardelume
