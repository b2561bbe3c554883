// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/light_list.h"
#include "chart/light_places.h"
#include "quiz/judging.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QRandomGenerator;

namespace vardelume {

// One of the four answers offered, and the light it stands for, to play beside the right one.
struct Choice
{
    QString text;
    std::optional<chart::ChartEntry> light;
    QList<int> chartedLights = {}; // night passage: the lights in view this choice names; lights alike from the vessel share one
};

// One question: a light that plays until answered, and what the learner must name.
struct Question
{
    QString deck;
    QString card;             // the card's name in the learner's progress
    chart::ChartEntry light;  // what the lamp plays
    int sector = 0;           // the sector a sector light is seen from: an index into its colours
    QString prompt;
    QList<Choice> choices;    // four, never two alike
    int answer = 0;           // the index of the right choice
    AnswerDepth depth = AnswerDepth::ClassAndGroup;
    bool namedByMark = false; // the answer is a mark's name, not a light
    QString details;          // what the learner is told after answering
    QString picture;          // a mark's picture (markPictureResource): the question by day, else shown after the answer
    bool byDay = false;       // the picture is the question; the light plays only once answered
    std::optional<chart::GeoPosition> vessel; // night passage: where the vessel lies
    int askedLight = -1;      // night passage: the light ringed or to be found, an index into the deck's lights
    bool bySelection = false; // night passage: answered by selecting a light in view (choiceOfLight)
};

// A deck of cards, each of which makes a question anew every time it is asked.
class Deck
{
public:
    virtual ~Deck() = default;
    virtual QString id() const = 0;
    virtual QString title() const = 0;
    virtual QStringList cards() const = 0;
    // A question for `card`; colours, periods, the light of a mark and the order of the choices vary.
    virtual Question question(const QString &card, QRandomGenerator &random) const = 0;
};

// Every class of light at chart rates; the answer is the class and group.
std::unique_ptr<Deck> makeRhythmsDeck();
// How the Marks deck asks: by their lights only, or by their pictures as well.
enum class MarkAsking { ByNight, ByDayAndNight };
// The IALA marks by their lights, and by day by their pictures; the answer is the mark, or by day also
// the light the pictured mark may show.
std::unique_ptr<Deck> makeMarksDeck(MarkAsking asking = MarkAsking::ByNight);
// The lights of a published list, played as listed; the answer is the chart entry. Entries that are no
// light (a racon, a fog signal) or that cannot be read are left out.
std::unique_ptr<Deck> makeRealLightsDeck(const QList<chart::LightListEntry> &list);
// The project's list of lights, as the program carries it.
QList<chart::LightListEntry> bundledLightList();

// A chart entry without what the answer does not ask for: elevation, range, notes and listed phases.
chart::ChartEntry withoutDetails(chart::ChartEntry entry);

} // namespace vardelume
