// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"
#include "chart/light_places.h"
#include "quiz/judging.h"

#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace vardelume
