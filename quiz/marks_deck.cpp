// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/decks.h"

#include "quiz/deck_building.h"
#include "quiz/mark_questions.h"
#include "marks/marks.h"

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
        q.names = AnswerNames::Mark;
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

} // namespace

std::unique_ptr<Deck> makeMarksDeck(MarkAsking asking)
{
    return std::make_unique<MarksDeck>(asking);
}

} // namespace vardelume
