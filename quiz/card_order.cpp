// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/card_order.h"

#include <QRandomGenerator>

#include <algorithm>

namespace vardelume {

bool plainLight(const chart::ChartEntry &light)
{
    return !light.racon && light.rhythm == chart::Rhythm::Fixed && !light.alternating && !light.directional
        && light.colours.size() <= 1;
}

bool CardOrder::plain(const Deck &deck, const QString &card)
{
    const auto known = plain_.constFind(card);
    if (known != plain_.cend())
        return *known;
    // A card's class stays from question to question; only colours, periods and choices vary.
    QRandomGenerator scratch(1);
    const bool isPlain = plainLight(deck.question(card, scratch).light);
    plain_.insert(card, isPlain);
    return isPlain;
}

QString CardOrder::draw(const Deck &deck, const LeitnerDeck &boxes, QStringList pool, QRandomGenerator &random)
{
    const bool plainHeldBack = sincePlain_ < PlainEvery - 1;
    while (!pool.isEmpty()) {
        const QString card = boxes.drawByBox(pool, random);
        if (!plainHeldBack || !plain(deck, card))
            return card;
        pool.removeAll(card);
    }
    return {};
}

std::pair<QString, bool> CardOrder::next(const Deck &deck, const LeitnerDeck &boxes, const LeitnerDeck::Run &run,
                                         QDate today, QRandomGenerator &random)
{
    const QStringList cards = deck.cards();
    if (cards.isEmpty())
        return {};
    const QString last = run.asked.isEmpty() || cards.size() == 1 ? QString() : run.asked.last();
    const bool plainHeldBack = sincePlain_ < PlainEvery - 1;
    // A round is over once it has asked every card; what comes back from now on counts in the next one.
    if (std::all_of(cards.begin(), cards.end(), [this](const QString &card) { return drawn_.contains(card); }))
        drawn_.clear();

    // Whether a card is plain is learnt from a question of it, which may take long to make (a vessel placed
    // off the coast): it is asked only of the cards that could come now, never of the whole deck.
    const auto heldBack = [&](const QString &card) { return plainHeldBack && plain(deck, card); };
    QStringList askable = cards;
    askable.removeAll(last);
    for (const QString &card : boxes.dueBefore(askable, today))
        if (!heldBack(card))
            return {card, false};

    QStringList missed;
    for (const QString &card : std::as_const(askable))
        if (boxes.card(card).lastWrong && !heldBack(card))
            missed << card;
    if (const auto card = boxes.missedToAsk(missed, run))
        return {*card, true};

    QStringList neverAnswered;
    QStringList answeredBefore;
    for (const QString &card : cards)
        if (!drawn_.contains(card) && card != last)
            (boxes.card(card).answered() ? answeredBefore : neverAnswered) << card;
    QStringList others = cards;
    others.removeAll(last);
    QString card = draw(deck, boxes, neverAnswered, random);
    if (card.isEmpty())
        card = draw(deck, boxes, answeredBefore, random);
    // Only plain cards are left in the round and one was asked lately: another card comes again first.
    if (card.isEmpty())
        card = draw(deck, boxes, others, random);
    // A deck of plain cards alone cannot hold them back.
    if (card.isEmpty())
        card = boxes.drawByBox(others.isEmpty() ? cards : others, random);
    return {card, false};
}

void CardOrder::asked(const QString &card, const chart::ChartEntry &light)
{
    drawn_.insert(card);
    const bool isPlain = plainLight(light);
    plain_.insert(card, isPlain);
    sincePlain_ = isPlain ? 0 : sincePlain_ + 1;
}

} // namespace vardelume
