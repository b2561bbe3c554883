// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/charted_light.h"
#include "quiz/question.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QRandomGenerator;

namespace vardelume {

// Every class of light at chart rates; the answer is the class and group.
std::unique_ptr<Deck> makeRhythmsDeck();
// How the Marks deck asks: by their lights only, or by their pictures as well.
enum class MarkAsking { ByNight, ByDayAndNight };
// The IALA marks by their lights, and by day by their pictures; the answer is the mark, or by day also
// the light the pictured mark may show.
std::unique_ptr<Deck> makeMarksDeck(MarkAsking asking = MarkAsking::ByNight);
// The lights a deck of real lights asks about: those the chart shows, the shipped ones or a coast opened.
struct CoastLights
{
    QList<chart::ChartedLight> lights;
    // The title of the coast opened ("ireland.json"); empty for the lights the program carries, whose
    // decks keep their ids and cards. An opened coast's decks are apart from the shipped ones, their cards
    // named by each light's source and id, so that its progress is its own.
    QString opened;
};
// The shipped lights (chart::shippedLights).
CoastLights shippedCoast();
// A light's card name: for the shipped list's lights the list's numbers ("100 A0078"), as the
// progress of earlier runs names them; for every other light its source and id ("openstreetmap node/123").
QString cardOfLight(const chart::ChartedLight &light, const CoastLights &coast);

// A light's name for a question: its name, else (a buoy of OpenStreetMap or an ENC cell often has none)
// what it stands on in words, else its source and id.
QString nameForQuiz(const chart::ChartedLight &light);

// Whether the quiz may ask about a light: its source names its class (a light whose character did not read,
// as OpenSeaMap's "FI" for "Fl", plays only what did; a list's "Dir.WRG" is steady as listed) and it plays.
bool askableLight(const chart::ChartedLight &light);

// The lights of the coast, played as listed; the answer is the chart entry. A light that plays nothing
// is left out, and a second light of one card.
std::unique_ptr<Deck> makeRealLightsDeck(const CoastLights &coast);

// A chart entry without what the answer does not ask for: elevation, range, notes and listed phases.
chart::ChartEntry withoutDetails(chart::ChartEntry entry);

} // namespace vardelume
