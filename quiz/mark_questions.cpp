// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/mark_questions.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"

#include "quiz/judging.h"
#include "marks/mark_pictures.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>

namespace vardelume {

using chart::ChartEntry;
using chart::Colour;
using chart::Rhythm;

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Quiz
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Quiz)
};

const QString WhichMarkSuffix = QStringLiteral("@day");
const QString WhichLightSuffix = QStringLiteral("@light");

ChartEntry lightOf(const QString &text)
{
    const chart::ReadResult read = chart::readChartEntry(text);
    Q_ASSERT_X(read.ok(), "mark light", qPrintable(text));
    return read.ok() ? *read.entry : ChartEntry{};
}

int randomIndex(qsizetype size, QRandomGenerator &random)
{
    return int(random.bounded(quint32(size)));
}

bool isFamily(const Mark &mark, QStringView word)
{
    return mark.id.contains(word);
}

bool oneColour(const ChartEntry &light, Colour colour)
{
    return !light.alternating && light.colours == QList<Colour>{colour};
}

bool listed(const Mark &mark, const ChartEntry &light)
{
    return std::any_of(mark.lights.begin(), mark.lights.end(),
                       [&](const QString &text) { return sameMeaning(lightOf(text), light, AnswerDepth::WholeLight); });
}

QString regionalPrompt(const Mark &mark, const char *anywhere, const char *inRegion)
{
    return mark.region == BuoyageRegion::Both ? Quiz::tr(anywhere) : Quiz::tr(inRegion).arg(regionName(mark.region));
}

Question dayQuestion(const Mark &mark, const QString &card, QRandomGenerator &random)
{
    Question q;
    q.deck = QStringLiteral("marks");
    q.card = card;
    q.picture = pictureFor(mark, random);
    q.mode = AnswerMode::Picture;
    q.depth = AnswerDepth::WholeLight;
    q.light = lightOf(mark.lights.at(randomIndex(mark.lights.size(), random)));
    q.details = markDetails(mark);
    return q;
}

// Nearest first, each tier in a random order.
QList<Choice> nearFirst(QList<Choice> near, QList<Choice> far, QRandomGenerator &random)
{
    std::shuffle(near.begin(), near.end(), random);
    std::shuffle(far.begin(), far.end(), random);
    return near + far;
}

} // namespace

QString whichMarkCard(const Mark &mark)
{
    return mark.id + WhichMarkSuffix;
}

QString whichLightCard(const Mark &mark)
{
    return mark.id + WhichLightSuffix;
}

QStringList dayCards()
{
    QStringList cards;
    for (const Mark &mark : ialaMarks())
        cards << whichMarkCard(mark) << whichLightCard(mark);
    return cards;
}

const Mark *markOfDayCard(const QString &card, bool *asksLight)
{
    for (const Mark &mark : ialaMarks()) {
        if (card == whichMarkCard(mark) || card == whichLightCard(mark)) {
            if (asksLight)
                *asksLight = card == whichLightCard(mark);
            return &mark;
        }
    }
    return nullptr;
}

const Mark *markOfCard(const QString &card)
{
    if (const Mark *byDay = markOfDayCard(card))
        return byDay;
    const QList<Mark> &marks = ialaMarks();
    const auto found = std::find_if(marks.begin(), marks.end(), [&](const Mark &m) { return m.id == card; });
    return found == marks.end() ? nullptr : &*found;
}

QString pictureFor(const Mark &mark, QRandomGenerator &random)
{
    const QList<MarkPicture> pictures = picturesOf(mark);
    return pictures.isEmpty() ? QString() : pictures.at(randomIndex(pictures.size(), random)).name;
}

QString markDetails(const Mark &mark)
{
    return Quiz::tr("%1 (%2): topmark %3; colours %4.")
        .arg(markText(mark.name), regionName(mark.region), markText(mark.topmark), markText(mark.colours));
}

MarkQuestionDraft whichMarkIsThis(const Mark &mark, QRandomGenerator &random)
{
    MarkQuestionDraft draft;
    Question &q = draft.question;
    q = dayQuestion(mark, whichMarkCard(mark), random);
    q.prompt = regionalPrompt(mark, QT_TRANSLATE_NOOP("vardelume::Quiz", "Which mark is this?"),
                              QT_TRANSLATE_NOOP("vardelume::Quiz", "Which mark is this in %1?"));
    q.names = AnswerNames::Mark;
    draft.answer = Choice{markText(mark.name), q.light};

    // A name is no choice when any mark of that name in the region named looks like the picture.
    const MarkPicture *shown = findMarkPicture(q.picture);
    QStringList alike{mark.name};
    for (const Mark &other : ialaMarks()) {
        if (!regionsMeet(other.region, mark.region))
            continue;
        const QList<MarkPicture> pictures = picturesOf(other);
        if (shown && std::any_of(pictures.begin(), pictures.end(), [&](const MarkPicture &p) { return lookAlike(p, *shown); }))
            alike << other.name;
    }
    const auto family = [](const Mark &m) {
        return isFamily(m, u"cardinal") ? 0 : isFamily(m, u"lateral") || isFamily(m, u"preferred") ? 1 : 2;
    };
    QList<Choice> near, far;
    for (const Mark &other : ialaMarks()) {
        if (alike.contains(other.name) || !regionsMeet(other.region, mark.region))
            continue;
        (family(other) == family(mark) ? near : far) << Choice{markText(other.name), lightOf(other.lights.front())};
    }
    draft.candidates = nearFirst(near, far, random);
    return draft;
}

MarkQuestionDraft whichLightMayItShow(const Mark &mark, QRandomGenerator &random)
{
    MarkQuestionDraft draft;
    Question &q = draft.question;
    q = dayQuestion(mark, whichLightCard(mark), random);
    q.prompt = regionalPrompt(mark, QT_TRANSLATE_NOOP("vardelume::Quiz", "Which light may this mark show?"),
                              QT_TRANSLATE_NOOP("vardelume::Quiz", "Which light may this mark show in %1?"));
    draft.answer = Choice{chart::int1Form(q.light), q.light};

    // The lights of the other marks that this one may not show; those of its own colour are the nearest.
    // One light of a class and colour is enough: two that differ only in period teach nothing more.
    QList<Choice> near, far;
    QStringList kinds;
    for (const Mark &other : ialaMarks()) {
        for (const QString &text : other.lights) {
            const ChartEntry light = lightOf(text);
            QString kind = chart::classForm(light);
            for (Colour colour : light.colours)
                kind += chart::abbreviation(colour);
            if (mayShowLight(mark, light) || kinds.contains(kind))
                continue;
            kinds << kind;
            (light.colours == q.light.colours ? near : far) << Choice{chart::int1Form(light), light};
        }
    }
    draft.candidates = nearFirst(near, far, random);
    return draft;
}

std::optional<bool> typedLightOfMarkIsRight(const Question &question, const ChartEntry &typed)
{
    bool asksLight = false;
    const Mark *mark = markOfDayCard(question.card, &asksLight);
    if (!mark || !asksLight)
        return std::nullopt;
    return mayShowLight(*mark, typed);
}

// The lights of IALA R1001, The IALA Maritime Buoyage System: lateral marks any rhythm in their colour
// but composite group flashing (2+1), which preferred-channel marks show; isolated danger Fl(2) white;
// safe water white isophase, occulting, one long flash every 10 s or Morse A; special marks yellow, in any
// rhythm not used by the white lights of the cardinal, isolated danger and safe water marks, whatever
// their period; the emergency wreck marking buoy alternating blue and yellow flashes (Al.Fl.BuY, written
// Al.BuY too). Cardinal marks show the lights listed for them.
bool mayShowLight(const Mark &mark, const ChartEntry &light)
{
    const ChartEntry own = lightOf(mark.lights.front());
    const bool composite2plus1 = light.rhythm == Rhythm::Flashing && light.groups == QList<int>{2, 1};
    if (isFamily(mark, u"lateral"))
        return oneColour(light, own.colours.front()) && !composite2plus1;
    if (isFamily(mark, u"preferred"))
        return oneColour(light, own.colours.front()) && composite2plus1;
    if (mark.id == u"isolated-danger")
        return oneColour(light, Colour::White) && light.rhythm == Rhythm::Flashing && light.groups == QList<int>{2};
    if (mark.id == u"safe-water") {
        const bool ungrouped = light.groups.isEmpty() && !light.plusLongFlash;
        return oneColour(light, Colour::White)
            && ((ungrouped && (light.rhythm == Rhythm::Isophase || light.rhythm == Rhythm::Occulting
                               || (light.rhythm == Rhythm::LongFlashing && light.periodMs == 10000)))
                || (light.rhythm == Rhythm::Morse && light.morseLetters == u"A"));
    }
    if (mark.id == u"special")
        return oneColour(light, Colour::Yellow) && !whiteMarkOfRhythm(light);
    if (mark.id == u"emergency-wreck") {
        const bool blueAndYellow = light.colours == QList<Colour>{Colour::Blue, Colour::Yellow}
                                   || light.colours == QList<Colour>{Colour::Yellow, Colour::Blue};
        return light.alternating && blueAndYellow && light.groups.isEmpty()
               && (light.rhythm == Rhythm::Fixed || light.rhythm == Rhythm::Flashing)
               && light.periodMs.value_or(3000) == 3000;
    }
    return listed(mark, light);
}

const Mark *whiteMarkOfRhythm(const ChartEntry &light)
{
    ChartEntry white = light;
    white.colours = {Colour::White};
    white.alternating = false;
    for (const Mark &other : ialaMarks()) {
        if (!oneColour(lightOf(other.lights.front()), Colour::White))
            continue;
        // A cardinal mark's rhythm is its own at any period (IALA R1001: special marks avoid the rhythms).
        const bool cardinal = isFamily(other, u"cardinal");
        const bool shows = cardinal ? std::any_of(other.lights.begin(), other.lights.end(), [&](const QString &text) {
                                          return sameMeaning(lightOf(text), white, AnswerDepth::ClassAndGroup);
                                      })
                                    : mayShowLight(other, white);
        if (shows)
            return &other;
    }
    return nullptr;
}

} // namespace vardelume
