// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"

#include "chart/list_places.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/deck_building.h"

#include <QCoreApplication>
#include <QHash>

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

struct RealLight
{
    QString card;
    QString name;
    QString structure;
    QString entry; // the whole entry as a chart prints it, elevation and range too
    ChartEntry light;
};

// The light with another group: one more flash in its first group, or a group where it had none.
std::optional<ChartEntry> anotherGroup(ChartEntry light)
{
    if (light.rhythm == Rhythm::Morse) {
        light.morseLetters = light.morseLetters == u"A" ? QStringLiteral("U") : QStringLiteral("A");
        return light;
    }
    if (!light.groups.isEmpty()) {
        light.groups.front() += light.groups.front() > 1 && light.groups.size() == 1 ? -1 : 1;
        if (light.groups == QList<int>{1})
            light.groups = {3};
        return light;
    }
    if (light.rhythm == Rhythm::Flashing || light.rhythm == Rhythm::Occulting || light.rhythm == Rhythm::LongFlashing
        || light.rhythm == Rhythm::Quick || light.rhythm == Rhythm::VeryQuick) {
        light.groups = {2};
        return light;
    }
    return std::nullopt;
}

std::optional<ChartEntry> anotherRhythm(ChartEntry light)
{
    static const QList<std::pair<Rhythm, Rhythm>> neighbours{
        {Rhythm::Flashing, Rhythm::Occulting},     {Rhythm::Occulting, Rhythm::Flashing},
        {Rhythm::LongFlashing, Rhythm::Flashing},  {Rhythm::Isophase, Rhythm::Occulting},
        {Rhythm::Quick, Rhythm::VeryQuick},        {Rhythm::VeryQuick, Rhythm::Quick},
        {Rhythm::UltraQuick, Rhythm::VeryQuick},   {Rhythm::InterruptedQuick, Rhythm::Quick},
        {Rhythm::Fixed, Rhythm::Flashing},         {Rhythm::FixedAndFlashing, Rhythm::Flashing},
        {Rhythm::Morse, Rhythm::Flashing},
    };
    for (const auto &[from, to] : neighbours) {
        if (light.rhythm == from) {
            light.rhythm = to;
            light.morseLetters.clear();
            return light;
        }
    }
    return std::nullopt;
}

// A period far enough from the real one that it counts as another light.
std::optional<ChartEntry> anotherPeriod(ChartEntry light)
{
    if (!light.periodMs)
        return std::nullopt;
    const int seconds = (*light.periodMs + 999) / 1000;
    light.periodMs = 1000 * (seconds >= 4 ? seconds + std::max(2, seconds / 2) : seconds * 2);
    return light;
}

std::optional<ChartEntry> anotherColour(ChartEntry light)
{
    static const QList<std::pair<Colour, Colour>> swaps{
        {Colour::White, Colour::Red}, {Colour::Red, Colour::Green}, {Colour::Green, Colour::Red}, {Colour::Yellow, Colour::White}};
    if (light.colours.isEmpty())
        return std::nullopt;
    for (const auto &[from, to] : swaps) {
        if (light.colours.front() == from && !light.colours.contains(to)) {
            light.colours.front() = to;
            return light;
        }
    }
    return std::nullopt;
}

// A choice only when the changed entry still reads as a light that plays.
std::optional<Choice> choiceOf(const std::optional<ChartEntry> &light)
{
    if (!light)
        return std::nullopt;
    const QString text = chart::int1Form(*light);
    const chart::ReadResult read = chart::readChartEntry(text);
    if (!read.ok() || read.entry->racon)
        return std::nullopt;
    return Choice{text, *read.entry};
}

// One of the sectors of a sector light, each colour as likely as another.
int anySector(const ChartEntry &light, QRandomGenerator &random)
{
    QList<Colour> colours;
    for (Colour c : light.colours)
        if (!colours.contains(c))
            colours << c;
    return int(light.colours.indexOf(pick(colours, random)));
}

class RealLightsDeck : public Deck
{
public:
    explicit RealLightsDeck(const CoastLights &coast) : opened_(coast.opened)
    {
        for (const chart::ChartedLight &charted : coast.lights) {
            if (!askableLight(charted))
                continue;
            const QString place = chart::placeOf(charted.listed);
            RealLight light{cardOfLight(charted, coast), place.isEmpty() ? nameForQuiz(charted) : place,
                            chart::structureInWords(charted.listed.structure), chart::int1Form(charted.entry),
                            charted.entry};
            if (!index_.contains(light.card)) {
                index_.insert(light.card, lights_.size());
                lights_ << light;
            }
        }
    }

    QString id() const override { return opened_.isEmpty() ? QStringLiteral("lights") : QStringLiteral("lights-opened"); }
    QString title() const override
    {
        return opened_.isEmpty() ? Quiz::tr("Real lights") : Quiz::tr("Real lights: %1").arg(opened_);
    }
    // Each light twice: played and named from its entry, and recalled from its name alone.
    QStringList cards() const override
    {
        QStringList ids;
        for (const RealLight &light : lights_)
            ids << light.card << RecallPrefix + light.card;
        return ids;
    }

    Question question(const QString &cardName, QRandomGenerator &random) const override
    {
        Question q;
        q.deck = id();
        if (lights_.isEmpty())
            return q; // a coast of no light that plays: nothing to ask
        const bool recall = cardName.startsWith(RecallPrefix);
        const RealLight &real = lights_.at(index_.value(recall ? cardName.mid(RecallPrefix.size()) : cardName, 0));
        q.card = real.card;
        q.light = real.light;
        q.sector = real.light.sectorLight() ? anySector(real.light, random) : 0;
        q.prompt = real.light.sectorLight()
                       ? Quiz::tr("Which light is charted at %1, seen in its %2 sector?")
                             .arg(real.name, chart::colourWord(real.light.colours.at(q.sector)))
                       : Quiz::tr("Which light is charted at %1?").arg(real.name);
        q.depth = AnswerDepth::WholeLight;
        const ChartEntry plain = withoutDetails(real.light);
        const Choice answer{chart::int1Form(plain), plain};

        QList<Choice> candidates;
        for (const auto &variant : {anotherGroup(plain), anotherRhythm(plain), anotherPeriod(plain), anotherColour(plain),
                                    anotherPeriod(anotherGroup(plain).value_or(plain)),
                                    anotherColour(anotherRhythm(plain).value_or(plain)),
                                    anotherPeriod(anotherColour(plain).value_or(plain)),
                                    anotherPeriod(anotherPeriod(plain).value_or(plain))})
            if (const auto choice = choiceOf(variant))
                candidates << *choice;
        // A light that changes little under these rules is set beside other lights of the list.
        for (int i = 0; i < 8 && lights_.size() > 1; ++i) {
            const ChartEntry other = withoutDetails(pick(lights_, random).light);
            candidates << Choice{chart::int1Form(other), other};
        }
        addDistinct(q.choices, candidates, answer, AnswerDepth::WholeLight, q.sector);
        q.answer = placeAnswer(q.choices, answer, random);
        q.details = real.structure.isEmpty() ? Quiz::tr("%1. Charted as %2.").arg(real.name, real.entry)
                                             : Quiz::tr("%1. %2. Charted as %3.").arg(real.name, real.structure, real.entry);
        if (recall)
            recalled(q, real);
        return q;
    }

private:
    QString opened_;
    static inline const QString RecallPrefix = QStringLiteral("recall ");

    // The light's name is the question and nothing plays until it is answered: its characteristic is
    // typed, or chosen.
    static void recalled(Question &q, const RealLight &real)
    {
        q.card = RecallPrefix + real.card;
        q.mode = AnswerMode::Typed;
        q.prompt = real.light.sectorLight()
                       ? Quiz::tr("From memory: how is the light at %1 charted, in its %2 sector?")
                             .arg(real.name, chart::colourWord(real.light.colours.at(q.sector)))
                       : Quiz::tr("From memory: how is the light at %1 charted?").arg(real.name);
    }

    QList<RealLight> lights_;
    QHash<QString, int> index_;
};

} // namespace

std::unique_ptr<Deck> makeRealLightsDeck(const CoastLights &coast)
{
    return std::make_unique<RealLightsDeck>(coast);
}

} // namespace vardelume
