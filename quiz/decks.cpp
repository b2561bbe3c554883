// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"

#include "chart/list_places.h"
#include "quiz/mark_questions.h"
#include "quiz/marks.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace vardelume {

using namespace Qt::Literals::StringLiterals;

using chart::ChartEntry;
using chart::Colour;
using chart::Rhythm;

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Quiz
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Quiz)
};

ChartEntry mustRead(const QString &text)
{
    const chart::ReadResult read = chart::readChartEntry(text);
    Q_ASSERT_X(read.ok(), "quiz deck", qPrintable(text));
    return read.ok() ? *read.entry : ChartEntry{};
}

template<typename T> const T &pick(const QList<T> &values, QRandomGenerator &random)
{
    return values.at(int(random.bounded(quint32(values.size()))));
}

// Puts the right choice among the others at a random place; returns its index.
int placeAnswer(QList<Choice> &choices, Choice answer, QRandomGenerator &random)
{
    const int at = int(random.bounded(quint32(choices.size() + 1)));
    choices.insert(at, std::move(answer));
    return at;
}

// Adds the first candidates that look different from every choice so far, until there are three. The
// answer is seen from `sector` only; a sector light among the others may be seen from any of its sectors.
void addDistinct(QList<Choice> &choices, const QList<Choice> &candidates, const Choice &answer, AnswerDepth depth,
                 int sector = 0)
{
    Choice answerSeen = answer;
    if (answerSeen.light)
        answerSeen.light = seenInSector(*answerSeen.light, sector);
    for (const Choice &candidate : candidates) {
        if (choices.size() == 3)
            return;
        const auto alike = [&](const Choice &other) {
            if (other.text == candidate.text)
                return true;
            return other.light && candidate.light && lookAlike(*other.light, *candidate.light, depth);
        };
        if (!alike(answerSeen) && std::none_of(choices.begin(), choices.end(), alike))
            choices.append(candidate);
    }
}

template<typename T> void shuffle(QList<T> &values, QRandomGenerator &random)
{
    for (qsizetype i = values.size() - 1; i > 0; --i)
        values.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));
}

// ---- Rhythms ----------------------------------------------------------------------------------------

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

// ---- Marks ------------------------------------------------------------------------------------------

QString familyOf(const Mark &mark)
{
    if (mark.id.contains(u"cardinal"))
        return QStringLiteral("cardinal");
    if (mark.id.contains(u"lateral") || mark.id.contains(u"preferred"))
        return QStringLiteral("lateral");
    return QStringLiteral("other");
}

bool showsLight(const Mark &mark, const ChartEntry &light)
{
    return std::any_of(mark.lights.begin(), mark.lights.end(), [&](const QString &text) {
        return sameMeaning(mustRead(text), light, AnswerDepth::WholeLight);
    });
}

// A day question with its choices settled like those of every deck.
Question settled(MarkQuestionDraft draft, QRandomGenerator &random)
{
    Question &q = draft.question;
    addDistinct(q.choices, draft.candidates, draft.answer, q.depth);
    q.answer = placeAnswer(q.choices, draft.answer, random);
    return q;
}

class MarksDeck : public Deck
{
public:
    explicit MarksDeck(MarkAsking asking) : asking_(asking) {}
    QString id() const override { return QStringLiteral("marks"); }
    QString title() const override { return Quiz::tr("Marks"); }
    QStringList cards() const override
    {
        QStringList ids;
        for (const Mark &mark : ialaMarks())
            ids << mark.id;
        if (asking_ == MarkAsking::ByDayAndNight)
            ids << dayCards();
        return ids;
    }

    Question question(const QString &cardName, QRandomGenerator &random) const override
    {
        bool asksLight = false;
        if (const Mark *dayMark = markOfDayCard(cardName, &asksLight))
            return settled(asksLight ? whichLightMayItShow(*dayMark, random) : whichMarkIsThis(*dayMark, random), random);
        const QList<Mark> &marks = ialaMarks();
        auto found = std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == cardName; });
        const Mark &mark = found == marks.end() ? marks.front() : *found;
        Question q;
        q.deck = id();
        q.card = mark.id;
        q.light = mustRead(pick(mark.lights, random));
        q.prompt = mark.region == BuoyageRegion::Both ? Quiz::tr("Which mark shows this light?")
                                                      : Quiz::tr("Which mark shows this light in %1?").arg(regionName(mark.region));
        q.depth = AnswerDepth::WholeLight;
        q.namedByMark = true;
        const Choice answer{markText(mark.name), q.light};

        // Marks of the same family first; never one that could show this light in the same region.
        QList<Choice> near, far;
        for (const Mark &other : marks) {
            if (other.name == mark.name || !regionsMeet(other.region, mark.region)
                || (other.region == mark.region || other.region == BuoyageRegion::Both ? showsLight(other, q.light) : false))
                continue;
            (familyOf(other) == familyOf(mark) ? near : far) << Choice{markText(other.name), mustRead(other.lights.front())};
        }
        shuffle(near, random);
        shuffle(far, random);
        addDistinct(q.choices, near + far, answer, AnswerDepth::WholeLight);
        q.answer = placeAnswer(q.choices, answer, random);
        q.details = markDetails(mark);
        q.picture = pictureFor(mark, random);
        return q;
    }

private:
    MarkAsking asking_;
};

// ---- Real lights ------------------------------------------------------------------------------------

struct RealLight
{
    QString card;
    QString name;
    QString structure;
    QString entry; // the whole entry as a chart prints it, elevation and range too
    ChartEntry light;
};

QString oneLine(QString text)
{
    return text.replace(u'\n', u' ').simplified();
}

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
    explicit RealLightsDeck(const QList<chart::LightListEntry> &list)
    {
        for (const chart::LightListEntry &entry : list) {
            if (!entry.hasLight() || entry.isRacon())
                continue;
            const chart::ReadResult read = chart::readListEntry(entry);
            if (!read.ok() || read.entry->racon || chart::phasesOfOnePeriod(*read.entry).isEmpty())
                continue;
            RealLight light{oneLine(entry.featureNumber), chart::placeOf(entry), chart::structureInWords(entry.structure),
                            chart::int1Form(*read.entry), *read.entry};
            if (!index_.contains(light.card)) {
                index_.insert(light.card, lights_.size());
                lights_ << light;
            }
        }
    }

    QString id() const override { return QStringLiteral("lights"); }
    QString title() const override { return Quiz::tr("Real lights"); }
    QStringList cards() const override
    {
        QStringList ids;
        for (const RealLight &light : lights_)
            ids << light.card;
        return ids;
    }

    Question question(const QString &cardName, QRandomGenerator &random) const override
    {
        const RealLight &real = lights_.at(index_.value(cardName, 0));
        Question q;
        q.deck = id();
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
        return q;
    }

private:
    QList<RealLight> lights_;
    QHash<QString, int> index_;
};

} // namespace

ChartEntry withoutDetails(ChartEntry entry)
{
    entry.elevationMetres.reset();
    entry.rangesMiles.clear();
    entry.notes.clear();
    entry.listedPhases.clear();
    return entry;
}

std::unique_ptr<Deck> makeRhythmsDeck()
{
    return std::make_unique<RhythmsDeck>();
}

std::unique_ptr<Deck> makeMarksDeck(MarkAsking asking)
{
    return std::make_unique<MarksDeck>(asking);
}

std::unique_ptr<Deck> makeRealLightsDeck(const QList<chart::LightListEntry> &list)
{
    return std::make_unique<RealLightsDeck>(list);
}

QList<chart::LightListEntry> bundledLightList()
{
    QFile file(QStringLiteral(":/data/light-list-england-wales.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return chart::readLightList(file);
}

} // namespace vardelume
