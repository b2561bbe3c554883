// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"
#include "quiz/decks.h"
#include "quiz/night_places.h"

#include <QHash>
#include <QList>

#include <memory>

namespace vardelume {

// Night passage: the vessel lies off the coast of a list of lights and one light in view is asked about.
// Three kinds of card for each light: "Which light is this?" (four lights of the view by name and
// characteristic), "Find Fl(3)WRG.10s" (the learner selects it among every light in view) and, for a light of
// sectors of more than one colour, "Which colour do you see from here?"; a card of finding or colour
// whose light no place drawn lets the learner find or see in a sector is asked by name. A light whose
// elevation and range let the physics decide where it rises into sight has a card "rise": at what
// distance it rises above the horizon (quiz/lookout_questions.h). Every question
// sets Question::vessel and Question::askedLight (an index into lights()); a question answered by
// selecting is asked in AnswerMode::FindOnChart; one of colour sets Question::colourAsked.
class NightPassageDeck : public Deck
{
public:
    // `findOnTheChart`: finding a light by its characteristic is asked only where the learner can select it
    // on a chart; without one, those cards ask "Which light is this?".
    // The lights are those the chart shows (see CoastLights); an opened coast's deck is apart from the shipped one.
    explicit NightPassageDeck(CoastLights coast, SeaTest atSea = {}, bool findOnTheChart = true);

    QString id() const override;
    QString title() const override;
    QStringList cards() const override { return cards_; }
    Question question(const QString &card, QRandomGenerator &random) const override;

    // The lights the deck asks about, in the order of the list; Choice::chartedLights and Question::askedLight
    // index into it.
    const QList<chart::ChartedLight> &lights() const { return lights_; }

private:
    Question askedFromTheLookout(Question &q, int index, QRandomGenerator &random) const;

    QString opened_;
    QList<chart::ChartedLight> lights_;
    SeaTest atSea_;
    bool findOnTheChart_;
    QStringList cards_;
    QHash<QString, int> byKey_;    // a light's key in the card names: its number, "/2" for a second light of one number
    double longestRange_ = 0;      // of any light of the list, for the lights a vessel may see
};

std::unique_ptr<NightPassageDeck> makeNightPassageDeck(CoastLights coast, SeaTest atSea = {},
                                                       bool findOnTheChart = true);

// The choice that selecting light `lightIndex` (into the deck's lights()) answers: the choice of that
// light, or of the light in view it looks like from the vessel; -1 when the light is not in view.
int choiceOfLight(const Question &question, int lightIndex);

} // namespace vardelume
