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

// How a question is asked and answered, and so the view of the quiz that asks it.
enum class AnswerMode {
    Choices,     // the lamp plays the light until answered; one of four choices, or the answer typed
    Typed,       // the words are the question (recall): the answer typed, or one of the choices
    Picture,     // a mark's picture is the question; its light plays only once answered
    FindOnChart, // night passage: the light in view selected on the chart or in its list (choiceOfLight)
};

// What the answer names: a light as a chart writes it, or a mark by its name.
enum class AnswerNames { Light, Mark };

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
    AnswerMode mode = AnswerMode::Choices;
    AnswerNames names = AnswerNames::Light;
    QString details;          // what the learner is told after answering
    QString picture;          // a mark's picture (markPictureResource): the question in AnswerMode::Picture, else shown after the answer
    bool colourAsked = false; // the colour is what is asked: the lamp plays the rhythm in white until answered
    std::optional<chart::GeoPosition> vessel; // night passage: where the vessel lies
    int askedLight = -1;      // night passage: the light ringed or to be found, an index into the deck's lights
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
