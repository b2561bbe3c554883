// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/mistakes.h"

#include "chart/entry_speech.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/judging.h"
#include "quiz/mark_questions.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume {

using chart::ChartEntry;
using chart::Rhythm;

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Mistakes
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Mistakes)
};

bool flashesOrQuick(Rhythm rhythm)
{
    return rhythm == Rhythm::Flashing || chart::isQuick(rhythm);
}

QString rateWords(Rhythm rhythm)
{
    switch (chart::speedOf(rhythm)) {
    case chart::Speed::Quick: return Mistakes::tr("quick, 50 to 79 flashes a minute");
    case chart::Speed::VeryQuick: return Mistakes::tr("very quick, 80 to 159 flashes a minute");
    case chart::Speed::UltraQuick: return Mistakes::tr("ultra quick, 160 or more flashes a minute");
    case chart::Speed::Slower: break;
    }
    return Mistakes::tr("flashing, fewer than 50 flashes a minute");
}

QString colourList(const QList<chart::Colour> &colours)
{
    QStringList names;
    for (chart::Colour colour : colours)
        names << chart::colourWord(colour);
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    return names.isEmpty() ? last : Mistakes::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QList<chart::Colour> distinctColours(const ChartEntry &entry)
{
    QList<chart::Colour> colours = entry.colours;
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

// Flashing, occulting, isophase and long-flashing by E-110's measure of light against dark.
QString lightAgainstDark(Rhythm right, Rhythm given)
{
    const auto kind = [](Rhythm r) {
        return r == Rhythm::Occulting ? 1 : r == Rhythm::Isophase ? 2 : r == Rhythm::Flashing ? 3 : r == Rhythm::LongFlashing ? 4 : 0;
    };
    if (!kind(right) || !kind(given))
        return {};
    if (right == Rhythm::Occulting && (given == Rhythm::Flashing || given == Rhythm::LongFlashing))
        return Mistakes::tr("The light is occulting: it is lit for longer than it is dark, and the dark is the eclipse.");
    if ((right == Rhythm::Flashing || right == Rhythm::LongFlashing) && given == Rhythm::Occulting)
        return Mistakes::tr("The light is flashing: it is dark for longer than it is lit, and the light is the flash.");
    if (right == Rhythm::Isophase)
        return Mistakes::tr("The light is isophase: lit and dark for equal lengths.");
    if (given == Rhythm::Isophase)
        return Mistakes::tr("The light is not isophase: its light and dark are of different lengths.");
    if (right == Rhythm::LongFlashing)
        return Mistakes::tr("The flash is long: a long flash lasts at least 2 seconds.");
    if (given == Rhythm::LongFlashing)
        return Mistakes::tr("The flash is short: a long flash would last at least 2 seconds.");
    return {};
}

// How the lamps of a light stand: "one lamp", "two lamps one above the other".
QString lampWords(const ChartEntry &entry)
{
    const QString count = chart::countWords(entry.lampCount);
    switch (entry.arrangement) {
    case chart::Arrangement::Vertical: return Mistakes::tr("%1 lamps one above the other").arg(count);
    case chart::Arrangement::Horizontal: return Mistakes::tr("%1 lamps side by side").arg(count);
    case chart::Arrangement::Triangle: return Mistakes::tr("%1 lamps in a triangle").arg(count);
    case chart::Arrangement::Unstated: break;
    }
    return entry.lampCount == 1 ? Mistakes::tr("one lamp") : Mistakes::tr("%1 lamps").arg(count);
}

QString classMistake(const ChartEntry &right, const ChartEntry &given)
{
    if (right.racon != given.racon)
        return right.racon ? Mistakes::tr("This is a radar beacon (racon), seen on a radar screen, not a light.")
                           : Mistakes::tr("This is a light, not a radar beacon.");
    if (right.racon)
        return right.raconLetters.compare(given.raconLetters, Qt::CaseInsensitive) == 0
                   ? QString()
                   : Mistakes::tr("The racon answers with %1, not %2.").arg(right.raconLetters, given.raconLetters);
    if (right.alternating != given.alternating)
        return right.alternating ? Mistakes::tr("The light changes colour within its period: it is alternating.")
                                 : Mistakes::tr("The light keeps one colour: it is not alternating.");
    if (right.rhythm != given.rhythm) {
        if (const QString sentence = lightAgainstDark(right.rhythm, given.rhythm); !sentence.isEmpty())
            return sentence;
        if (flashesOrQuick(right.rhythm) && flashesOrQuick(given.rhythm)) {
            if (chart::speedOf(right.rhythm) != chart::speedOf(given.rhythm))
                return Mistakes::tr("The rate: this light is %1, not %2.").arg(rateWords(right.rhythm), rateWords(given.rhythm));
            return chart::isInterrupted(right.rhythm) ? Mistakes::tr("The quick flashes are interrupted by a long eclipse every period.")
                                             : Mistakes::tr("The quick flashes go on without a long eclipse.");
        }
        return Mistakes::tr("This light is %1, not %2.").arg(chart::rhythmWords(right.rhythm), chart::rhythmWords(given.rhythm));
    }
    if (right.plusLongFlash != given.plusLongFlash)
        return right.plusLongFlash ? Mistakes::tr("The long flash: each group ends with a long flash of 2 seconds.")
                                   : Mistakes::tr("There is no long flash after the group.");
    if (right.rhythm == Rhythm::Morse && right.morseLetters.compare(given.morseLetters, Qt::CaseInsensitive) != 0)
        return Mistakes::tr("The Morse letter is %1, not %2.").arg(right.morseLetters, given.morseLetters);
    if (right.groups != given.groups) {
        const bool eclipses = right.rhythm == Rhythm::Occulting;
        if (right.groups.isEmpty())
            return eclipses ? Mistakes::tr("The count: the eclipses come singly, not in groups.")
                            : Mistakes::tr("The count: the flashes come singly, not in groups.");
        if (right.groups.size() > 1 || given.groups.size() > 1)
            return Mistakes::tr("The count: the groups are %1, not %2.")
                .arg(chart::groupCounts(right.groups), given.groups.isEmpty() ? QStringLiteral("1") : chart::groupCounts(given.groups));
        return (eclipses ? Mistakes::tr("The count: %1 eclipses in each group, not %2.") : Mistakes::tr("The count: %1 flashes in each group, not %2."))
            .arg(right.groups.first())
            .arg(given.groups.isEmpty() ? 1 : given.groups.first());
    }
    if (right.alternating && !sameMeaning(right, given, AnswerDepth::ClassAndGroup))
        return Mistakes::tr("The colours: it alternates %1, not %2.").arg(colourList(right.colours), colourList(given.colours));
    return {};
}

} // namespace

QString rhythmHelpTopic(const ChartEntry &light)
{
    if (light.racon)
        return QStringLiteral("chart-entries");
    if (light.alternating)
        return QStringLiteral("al");
    const bool grouped = !light.groups.isEmpty();
    const bool composite = light.groups.size() > 1;
    switch (light.rhythm) {
    case Rhythm::Fixed: return QStringLiteral("f");
    case Rhythm::Occulting:
        return composite ? QStringLiteral("oc-composite") : grouped ? QStringLiteral("oc-group") : QStringLiteral("oc");
    case Rhythm::Isophase: return QStringLiteral("iso");
    case Rhythm::Flashing:
        return composite ? QStringLiteral("fl-composite") : grouped ? QStringLiteral("fl-group") : QStringLiteral("fl");
    case Rhythm::LongFlashing: return QStringLiteral("lfl");
    case Rhythm::Quick: return grouped ? QStringLiteral("q-group") : QStringLiteral("q");
    case Rhythm::VeryQuick: return grouped ? QStringLiteral("vq-group") : QStringLiteral("vq");
    case Rhythm::UltraQuick: return QStringLiteral("uq");
    case Rhythm::InterruptedQuick: return QStringLiteral("iq");
    case Rhythm::InterruptedVeryQuick: return QStringLiteral("ivq");
    case Rhythm::InterruptedUltraQuick: return QStringLiteral("iuq");
    case Rhythm::Morse: return QStringLiteral("mo");
    case Rhythm::FixedAndFlashing: return QStringLiteral("ffl");
    }
    return QStringLiteral("charted");
}

QString mistakeInWords(const ChartEntry &right, const ChartEntry &given)
{
    if (const QString sentence = classMistake(right, given); !sentence.isEmpty())
        return sentence;
    if (right.lampCount != given.lampCount || right.arrangement != given.arrangement)
        return Mistakes::tr("The lamps: %1, not %2.").arg(lampWords(right), lampWords(given));
    if (sameMeaning(right, given, AnswerDepth::WholeLight))
        return {};
    if (!right.alternating && distinctColours(right) != distinctColours(given))
        return Mistakes::tr("The colour: %1, not %2.").arg(colourList(right.colours), colourList(given.colours));
    // A steady light has no period; that it was taken for a rhythmic one is the class's mistake, above.
    const std::optional<int> period = chart::playedPeriodMs(right);
    const std::optional<int> givenPeriod = chart::playedPeriodMs(given);
    if (period && givenPeriod && *period != *givenPeriod)
        return Mistakes::tr("The period: %1 seconds, not %2.").arg(chart::secondsText(*period), chart::secondsText(*givenPeriod));
    return {};
}

namespace {

// Isolated danger and safe water marks are bound by their rules in full: safe water's long flash comes every
// 10 s (IALA R1001), so an LFl of another period is no safe water light in any colour.
bool boundBy(const Mark &mark, const ChartEntry &own, ChartEntry light)
{
    if (mark.id.contains(u"cardinal") || mark.id.contains(u"lateral") || mark.id.contains(u"preferred") || mark.id == u"special")
        return true;
    light.colours = own.colours;
    light.alternating = own.alternating;
    return mayShowLight(mark, light);
}

} // namespace

QString markOfRhythm(const ChartEntry &light)
{
    struct Shown
    {
        const Mark *mark;
        ChartEntry light;
    };
    QList<Shown> shown;
    for (const Mark &mark : ialaMarks()) {
        for (const QString &text : mark.lights) {
            const chart::ReadResult read = chart::readChartEntry(text);
            if (read.ok() && sameMeaning(*read.entry, light, AnswerDepth::ClassAndGroup) && boundBy(mark, *read.entry, light)) {
                shown.append({&mark, *read.entry});
                break;
            }
        }
    }
    // White lights are kept for the marks that are known by their rhythm (IALA Maritime Buoyage System).
    const auto white = [](const Shown &s) { return s.light.colours == QList<chart::Colour>{chart::Colour::White}; };
    if (std::any_of(shown.begin(), shown.end(), white))
        shown.removeIf([&](const Shown &s) { return !white(s); });
    else if (std::any_of(shown.begin(), shown.end(), [](const Shown &s) { return s.mark->id.contains(u"lateral"); }))
        return {};
    QStringList names;
    QList<chart::Colour> colours;
    for (const Shown &s : std::as_const(shown)) {
        if (!names.contains(markText(s.mark->name)))
            names << markText(s.mark->name);
        for (chart::Colour colour : s.light.colours)
            if (!colours.contains(colour))
                colours << colour;
    }
    if (names.isEmpty())
        return {};
    QStringList colourNames;
    for (chart::Colour colour : std::as_const(colours))
        colourNames << chart::colourWord(colour);
    return Mistakes::tr("In %1, %2 is shown by the %3.")
        .arg(colourNames.join(Mistakes::tr(" or ")), chart::classForm(light), names.join(Mistakes::tr(" or the ")));
}

QString markShape(const Mark &mark)
{
    // Shapes of the IALA Maritime Buoyage System; a preferred-channel mark takes the shape of the lateral
    // mark of the preferred channel's side.
    static const QList<std::pair<const char *, const char *>> shapes{
        {"cardinal", QT_TRANSLATE_NOOP("vardelume::Mistakes", "pillar or spar")},
        {"port-lateral", QT_TRANSLATE_NOOP("vardelume::Mistakes", "can, pillar or spar")},
        {"starboard-lateral", QT_TRANSLATE_NOOP("vardelume::Mistakes", "conical, pillar or spar")},
        {"preferred-starboard", QT_TRANSLATE_NOOP("vardelume::Mistakes", "can, pillar or spar")},
        {"preferred-port", QT_TRANSLATE_NOOP("vardelume::Mistakes", "conical, pillar or spar")},
        {"isolated-danger", QT_TRANSLATE_NOOP("vardelume::Mistakes", "pillar or spar")},
        {"safe-water", QT_TRANSLATE_NOOP("vardelume::Mistakes", "spherical, pillar or spar")},
        {"special", QT_TRANSLATE_NOOP("vardelume::Mistakes", "any shape that does not conflict with other marks")},
        {"emergency-wreck", QT_TRANSLATE_NOOP("vardelume::Mistakes", "pillar or spar")},
    };
    for (const auto &[id, shape] : shapes)
        if (mark.id.contains(QLatin1String(id)))
            return Mistakes::tr(shape);
    return {};
}

QString markInWords(const Mark &mark)
{
    const QString shape = markShape(mark);
    return shape.isEmpty() ? Mistakes::tr("%1: topmark %2; %3.").arg(markText(mark.name), markText(mark.topmark), markText(mark.colours))
                           : Mistakes::tr("%1: topmark %2; %3; %4.")
                                 .arg(markText(mark.name), markText(mark.topmark), markText(mark.colours), shape);
}

} // namespace vardelume
