// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"
#include "chart/entry_words.h"

#include "quiz/deck_building.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume {

using namespace Qt::Literals::StringLiterals;
using namespace decks;

using chart::ChartEntry;
using chart::Colour;
using chart::Rhythm;

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Quiz
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Quiz)
};

struct RhythmCard
{
    const char *form;       // the class and group, the answer
    QList<int> periods;     // seconds, varied from question to question; empty for a continuous light
    const char *colours;    // the colour letters of an alternating light; empty: any single colour
};

// Periods that published lists give these classes (E-110's usual ones among them).
const QList<RhythmCard> &rhythmCards()
{
    static const QList<RhythmCard> cards{
        {"F", {}, ""},           {"Fl", {3, 4, 5, 6}, ""},     {"Fl(2)", {5, 6, 10}, ""},
        {"Fl(3)", {10, 12, 15}, ""}, {"Fl(4)", {12, 15, 20}, ""}, {"Fl(5)", {20}, ""},
        {"Fl(2+1)", {10, 12, 15}, ""}, {"LFl", {6, 8, 10}, ""},  {"LFl(2)", {10, 12}, ""},
        {"Oc", {4, 6, 10}, ""},  {"Oc(2)", {6, 8, 10}, ""},   {"Oc(3)", {10, 12}, ""},
        {"Oc(2+1)", {12, 15}, ""}, {"Iso", {2, 4, 6, 8}, ""},  {"Q", {}, ""},
        {"Q(3)", {10}, ""},      {"Q(6)+LFl", {15}, ""},     {"Q(9)", {15}, ""},
        {"IQ", {10, 15}, ""},    {"VQ", {}, ""},             {"VQ(3)", {5}, ""},
        {"VQ(6)+LFl", {10}, ""}, {"VQ(9)", {10}, ""},        {"IVQ", {10}, ""},
        {"UQ", {}, ""},          {"IUQ", {10}, ""},          {"Mo(A)", {6, 8}, ""},
        {"Mo(U)", {10, 15}, ""}, {"Mo(D)", {10}, ""},        {"FFl", {5, 10}, ""},
        {"Al.WR", {4, 6}, "WR"}, {"Al.Fl.WG", {5, 6}, "WG"},
    };
    return cards;
}

QString entryText(const RhythmCard &card, const QString &colours, int periodSeconds)
{
    QString text = QString::fromLatin1(card.form);
    if (!*card.colours) {
        if (!text.endsWith(u')'))
            text += u'.';
        text += colours;
    }
    if (periodSeconds > 0)
        text += QStringLiteral(".%1s").arg(periodSeconds);
    return text;
}

// Q(3), Q(6)+LFl, Q(9) and their very quick forms are the lights of the east, south and west cardinal
// marks, and white only (IALA Maritime Buoyage System, cardinal marks).
bool cardinalRhythm(const ChartEntry &light)
{
    if (light.rhythm != Rhythm::Quick && light.rhythm != Rhythm::VeryQuick)
        return false;
    const bool six = light.groups == QList<int>{6};
    return light.plusLongFlash ? six : light.groups == QList<int>{3} || light.groups == QList<int>{9};
}

ChartEntry sampleOf(const RhythmCard &card, QRandomGenerator &random)
{
    static const QStringList singleColours{u"W"_s, u"R"_s, u"G"_s, u"Y"_s};
    const int period = card.periods.isEmpty() ? 0 : pick(card.periods, random);
    const ChartEntry white = mustRead(entryText(card, QStringLiteral("W"), period));
    if (cardinalRhythm(white))
        return white;
    const QString colours = *card.colours ? QString::fromLatin1(card.colours) : pick(singleColours, random);
    return mustRead(entryText(card, colours, period));
}

bool quickFamily(Rhythm rhythm)
{
    return rhythm == Rhythm::Quick || rhythm == Rhythm::VeryQuick || rhythm == Rhythm::UltraQuick
        || rhythm == Rhythm::InterruptedQuick || rhythm == Rhythm::InterruptedVeryQuick
        || rhythm == Rhythm::InterruptedUltraQuick;
}

class RhythmsDeck : public Deck
{
public:
    QString id() const override { return QStringLiteral("rhythms"); }
    QString title() const override { return Quiz::tr("Rhythms"); }
    QStringList cards() const override
    {
        QStringList forms;
        for (const RhythmCard &card : rhythmCards())
            forms << QString::fromLatin1(card.form);
        return forms;
    }

    Question question(const QString &cardName, QRandomGenerator &random) const override
    {
        const QList<RhythmCard> &cards = rhythmCards();
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const RhythmCard &c) { return cardName == QLatin1String(c.form); });
        Question q;
        q.deck = id();
        q.card = cardName;
        q.light = sampleOf(card == cards.end() ? cards.front() : *card, random);
        q.prompt = Quiz::tr("Which rhythm is this light?");
        const Choice answer{chart::classForm(q.light), q.light};

        // Near misses first: the same rhythm with another group, another rhythm with the same group, a
        // rhythm of the same family; then any other.
        QList<Choice> sameRhythm, sameGroup, sameFamily, others;
        for (const RhythmCard &other : cards) {
            if (QLatin1String(other.form) == cardName)
                continue;
            const ChartEntry light = sampleOf(other, random);
            const Choice choice{QString::fromLatin1(other.form), light};
            if (light.rhythm == q.light.rhythm && light.alternating == q.light.alternating)
                sameRhythm << choice;
            else if (!q.light.groups.isEmpty() && light.groups == q.light.groups)
                sameGroup << choice;
            else if (quickFamily(light.rhythm) == quickFamily(q.light.rhythm))
                sameFamily << choice;
            else
                others << choice;
        }
        for (QList<Choice> *list : {&sameRhythm, &sameGroup, &sameFamily, &others})
            shuffle(*list, random);
        QList<Choice> candidates;
        const QList<QList<Choice> *> tiers{&sameRhythm, &sameGroup, &sameFamily, &others};
        for (QList<Choice> *tier : tiers)
            if (!tier->isEmpty())
                candidates << tier->takeFirst();
        for (QList<Choice> *tier : tiers)
            candidates << *tier;
        addDistinct(q.choices, candidates, answer, AnswerDepth::ClassAndGroup);
        q.answer = placeAnswer(q.choices, answer, random);
        q.details = chart::readingInWords(q.light);
        return q;
    }
};

} // namespace

std::unique_ptr<Deck> makeRhythmsDeck()
{
    return std::make_unique<RhythmsDeck>();
}

} // namespace vardelume
