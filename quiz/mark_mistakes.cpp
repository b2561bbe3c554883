// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/mark_mistakes.h"

#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/judging.h"
#include "quiz/mark_questions.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume {

using chart::ChartEntry;
using chart::Colour;
using chart::Rhythm;

namespace {

struct Mistakes
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Mistakes)
};

QList<ChartEntry> lightsOf(const Mark &mark)
{
    QList<ChartEntry> lights;
    for (const QString &text : mark.lights)
        if (const chart::ReadResult read = chart::readChartEntry(text); read.ok())
            lights << *read.entry;
    return lights;
}

bool isWreck(const Mark &mark)
{
    return mark.id == u"emergency-wreck";
}

QString colourWords(const QList<Colour> &colours, const QString &lastJoin)
{
    QStringList names;
    for (Colour colour : colours)
        names << chart::colourWord(colour);
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + lastJoin + last;
}

// The colours the mark shows (IALA R1001): one colour of its lights, or the wreck buoy's two in turn.
QList<Colour> coloursOf(const Mark &mark)
{
    QList<Colour> colours;
    for (const ChartEntry &light : lightsOf(mark))
        for (Colour colour : light.colours)
            if (!colours.contains(colour))
                colours << colour;
    return colours;
}

bool colourAllowed(const Mark &mark, const ChartEntry &light)
{
    const QList<Colour> colours = coloursOf(mark);
    if (isWreck(mark))
        return light.alternating && std::is_permutation(light.colours.begin(), light.colours.end(), colours.begin(), colours.end());
    return !light.alternating && light.colours.size() == 1 && colours.contains(light.colours.first());
}

QString colourSentence(const Mark &mark, const ChartEntry &light)
{
    const QString shown = colourWords(light.colours, Mistakes::tr(" and "));
    if (isWreck(mark))
        return Mistakes::tr("The colour: the %1 shows blue and yellow in turn, not %2.").arg(markText(mark.name), shown);
    return Mistakes::tr("The colour: the %1 shows %2, not %3.")
        .arg(markText(mark.name), colourWords(coloursOf(mark), Mistakes::tr(" or ")), shown);
}

// The classes the mark shows, as charts write them: "Q or VQ", "Iso, Oc, LFl or Mo(A)".
QString formsOf(const Mark &mark)
{
    QStringList forms;
    for (const ChartEntry &light : lightsOf(mark))
        if (!forms.contains(chart::classForm(light)))
            forms << chart::classForm(light);
    const QString last = forms.isEmpty() ? QString() : forms.takeLast();
    return forms.isEmpty() ? last : forms.join(QStringLiteral(", ")) + Mistakes::tr(" or ") + last;
}

// A light of the mark of the same class and group, shown at another period: the period is the mistake.
QString periodSentence(const Mark &mark, const ChartEntry &light)
{
    const std::optional<int> period = chart::playedPeriodMs(light);
    for (const ChartEntry &own : lightsOf(mark)) {
        const std::optional<int> ownPeriod = chart::playedPeriodMs(own);
        if (sameMeaning(own, light, AnswerDepth::ClassAndGroup) && ownPeriod && period && ownPeriod != period)
            return Mistakes::tr("The period: the %1 shows %2 every %3 seconds, not every %4.")
                .arg(markText(mark.name), chart::classForm(own), chart::secondsText(*ownPeriod), chart::secondsText(*period));
    }
    return {};
}

QString rhythmSentence(const Mark &mark, const ChartEntry &light)
{
    const QString shown = chart::classForm(light);
    if (mark.id.contains(u"lateral"))
        return Mistakes::tr("The group: the %1 shows any rhythm but Fl(2+1), which marks a preferred channel.")
            .arg(markText(mark.name));
    if (mark.id.contains(u"preferred"))
        return Mistakes::tr("The group: the %1 shows Fl(2+1), a group of two flashes and one, not %2.")
            .arg(markText(mark.name), shown);
    if (mark.id == u"special") {
        if (const Mark *white = whiteMarkOfRhythm(light))
            return Mistakes::tr("The rhythm: %1 is the rhythm of the %2, which a special mark never shows.")
                .arg(shown, markText(white->name));
    }
    if (const QString period = periodSentence(mark, light); !period.isEmpty())
        return period;
    return Mistakes::tr("The rhythm: the %1 shows %2, not %3.").arg(markText(mark.name), formsOf(mark), shown);
}

} // namespace

QString whyMarkShowsNot(const Mark &mark, const ChartEntry &light)
{
    if (light.racon || mayShowLight(mark, light))
        return {};
    if (!colourAllowed(mark, light))
        return colourSentence(mark, light);
    return rhythmSentence(mark, light);
}

} // namespace vardelume
