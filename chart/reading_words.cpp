// SPDX-License-Identifier: GPL-3.0-or-later
// The readings in words, in the learner's language: each piece translated whole, so that every language
// builds its own sentence ("Group flashing (2), white, every 10 seconds"; in German, in the terms of
// German charts, "Gruppenblitz (2), weiß, Wiederkehr 10 s"). Numbers are written as the language does.
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace vardelume::chart {

namespace {

struct Readings
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Readings)
};

// The words of the phases, looked up under the context that the translator finds them in.
struct Phases
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Phases)
};

QString groupText(const ChartEntry &entry)
{
    if (entry.rhythm == Rhythm::Morse)
        return u'(' + entry.morseLetters + u')';
    return groupsForm(entry.groups);
}

// The class of a group of quick flashes: "group quick (3)", "group very quick (6) followed by a long flash".
QString quickClassName(const ChartEntry &entry, const QString &groups)
{
    if (entry.groups.isEmpty()) {
        return entry.rhythm == Rhythm::Quick       ? Readings::tr("quick")
               : entry.rhythm == Rhythm::VeryQuick ? Readings::tr("very quick")
                                                   : Readings::tr("ultra quick");
    }
    if (entry.plusLongFlash)
        return (entry.rhythm == Rhythm::Quick ? Readings::tr("group quick %1 followed by a long flash")
                                              : Readings::tr("group very quick %1 followed by a long flash"))
            .arg(groups);
    return (entry.rhythm == Rhythm::Quick       ? Readings::tr("group quick %1")
            : entry.rhythm == Rhythm::VeryQuick ? Readings::tr("group very quick %1")
                                                : Readings::tr("group ultra quick %1"))
        .arg(groups);
}

// INT 1 P10.2 and P10.4: a group of two parts or more is a composite group.
QString className(const ChartEntry &entry)
{
    const bool grouped = !entry.groups.isEmpty();
    const bool composite = entry.groups.size() > 1;
    const QString groups = groupText(entry);
    switch (entry.rhythm) {
    case Rhythm::Fixed: return Readings::tr("fixed");
    case Rhythm::Occulting:
        return composite ? Readings::tr("composite group occulting %1").arg(groups)
               : grouped ? Readings::tr("group occulting %1").arg(groups)
                         : Readings::tr("occulting");
    case Rhythm::Isophase: return Readings::tr("isophase");
    case Rhythm::Flashing:
        return composite ? Readings::tr("composite group flashing %1").arg(groups)
               : grouped ? Readings::tr("group flashing %1").arg(groups)
                         : Readings::tr("flashing");
    case Rhythm::LongFlashing:
        return grouped ? Readings::tr("group long-flashing %1").arg(groups) : Readings::tr("long-flashing");
    case Rhythm::Quick:
    case Rhythm::VeryQuick:
    case Rhythm::UltraQuick: return quickClassName(entry, groups);
    case Rhythm::InterruptedQuick: return Readings::tr("interrupted quick");
    case Rhythm::InterruptedVeryQuick: return Readings::tr("interrupted very quick");
    case Rhythm::InterruptedUltraQuick: return Readings::tr("interrupted ultra quick");
    case Rhythm::Morse: return Readings::tr("Morse code %1").arg(groups);
    case Rhythm::FixedAndFlashing: return Readings::tr("fixed and flashing");
    }
    return {};
}

// A number in the learner's language, in plain figures: "2.5", in German "2,5".
QString localNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 10);
}

QString localSeconds(qint64 ms)
{
    return localNumber(double(ms) / 1000.0);
}

QString joinedWithAnd(const QStringList &words)
{
    if (words.size() <= 1)
        return words.value(0);
    return Readings::tr("%1 and %2").arg(words.mid(0, words.size() - 1).join(Readings::tr(", ")), words.last());
}

QString colourWords(const ChartEntry &entry)
{
    QStringList names;
    for (Colour c : entry.colours)
        names << colourWord(c);
    if (entry.alternating)
        return Readings::tr("alternating %1").arg(joinedWithAnd(names));
    if (entry.sectorLight())
        return Readings::tr("%1 sectors").arg(joinedWithAnd(names));
    if (entry.lampsOfColours())
        return Readings::tr("%1, a lamp of each").arg(joinedWithAnd(names));
    return names.value(0);
}

QString lampWords(const ChartEntry &entry)
{
    static const char *const counts[] = {
        QT_TRANSLATE_NOOP("vardelume::Readings", "one"),   QT_TRANSLATE_NOOP("vardelume::Readings", "two"),
        QT_TRANSLATE_NOOP("vardelume::Readings", "three"), QT_TRANSLATE_NOOP("vardelume::Readings", "four"),
        QT_TRANSLATE_NOOP("vardelume::Readings", "five"),  QT_TRANSLATE_NOOP("vardelume::Readings", "six"),
        QT_TRANSLATE_NOOP("vardelume::Readings", "seven"), QT_TRANSLATE_NOOP("vardelume::Readings", "eight"),
        QT_TRANSLATE_NOOP("vardelume::Readings", "nine")};
    const QString count = Readings::tr(counts[std::clamp(entry.lampCount, 1, 9) - 1]);
    switch (entry.arrangement) {
    case Arrangement::Vertical: return Readings::tr("%1 lights one above the other: ").arg(count);
    case Arrangement::Horizontal: return Readings::tr("%1 lights side by side: ").arg(count);
    case Arrangement::Triangle: return Readings::tr("%1 lights in a triangle: ").arg(count);
    case Arrangement::Unstated: break;
    }
    return Readings::tr("%1 lights: ").arg(count);
}

QString noteWords(const QString &note)
{
    if (note == u"occas")
        return Readings::tr("shown occasionally");
    if (note == u"temp")
        return Readings::tr("temporary");
    if (note == u"priv")
        return Readings::tr("private");
    if (note == u"exting")
        return Readings::tr("extinguished");
    if (note == u"neon")
        return Readings::tr("a neon light");
    return note;
}

QString secondsWords(int ms)
{
    return ms == 1000 ? Readings::tr("every second") : Readings::tr("every %1 seconds").arg(localSeconds(ms));
}

QString periodWords(const ChartEntry &entry)
{
    const std::optional<int> period = playedPeriodMs(entry);
    if (!period)
        return {};
    if (entry.periodMs || !entry.listedPhases.isEmpty())
        return secondsWords(*period);
    const TimingRule *rule = timingRuleFor(entry);
    if (!rule)
        return {};
    if (rule->usualPeriodMs == 0)
        return Readings::tr("%1 flashes a minute").arg(rule->perMinute);
    return Readings::tr("%1 (the usual period; the entry gives none)").arg(secondsWords(*period));
}

QString lengthWords(qint64 ms)
{
    return Readings::tr("%1 s").arg(localSeconds(ms));
}

// The class that a listed timing shows (S-32: flashing, light shorter than dark; occulting, longer;
// isophase, equal); None where it mixes them.
enum class Family { None, Fixed, Flashing, Occulting, Isophase };

Family listedFamily(const QList<Phase> &phases)
{
    int shorter = 0, longer = 0, equal = 0, lit = 0;
    for (int k = 0; k < phases.size(); ++k) {
        if (!phases[k].lit())
            continue;
        ++lit;
        const Phase &next = phases[(k + 1) % phases.size()];
        if (next.lit())
            return Family::None;
        (phases[k].ms < next.ms ? shorter : phases[k].ms > next.ms ? longer : equal) += 1;
    }
    if (lit == phases.size())
        return Family::Fixed;
    if (shorter == lit)
        return Family::Flashing;
    if (longer == lit)
        return Family::Occulting;
    if (equal == lit)
        return Family::Isophase;
    return Family::None;
}

Family namedFamily(const ChartEntry &entry)
{
    switch (entry.rhythm) {
    case Rhythm::Fixed: return entry.alternating ? Family::None : Family::Fixed;
    case Rhythm::Occulting: return Family::Occulting;
    case Rhythm::Isophase: return Family::Isophase;
    case Rhythm::FixedAndFlashing:
    case Rhythm::Morse: return Family::None;
    default: return Family::Flashing;
    }
}

QString familyWords(Family family)
{
    switch (family) {
    case Family::Fixed: return Readings::tr("fixed");
    case Family::Flashing: return Readings::tr("flashing");
    case Family::Occulting: return Readings::tr("occulting");
    case Family::Isophase: return Readings::tr("isophase");
    case Family::None: break;
    }
    return Readings::tr("its timing");
}

// "listed as quick, but 3 s of light and 1 s of dark is occulting": the list's own timing, played as
// listed, shows another class than the one it names.
QString listedTimingWords(const ChartEntry &entry)
{
    if (entry.listedPhases.isEmpty())
        return {};
    const QList<Phase> phases = phasesOfOnePeriod(entry);
    const qint64 light = litMs(phases);
    const QString timing = Readings::tr("%1 of light and %2 of dark").arg(lengthWords(light), lengthWords(totalMs(phases) - light));
    const Family shown = listedFamily(phases);
    if (!entry.rhythmNamed)
        return Readings::tr("the entry gives no rhythm; %1 is %2").arg(timing, familyWords(shown));
    const Family named = namedFamily(entry);
    if (named == Family::None || shown == Family::None || named == shown)
        return Readings::tr("timed as the list of lights gives it");
    return Readings::tr("timed as the list of lights gives it: listed as %1, but %2 is %3")
        .arg(className(entry), timing, familyWords(shown));
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Morse signs as lists print them: "- \u2022 \u2022".
QString spacedSigns(const QString &morse)
{
    QStringList signs;
    for (QChar sign : morse)
        signs << (sign == u'.' ? QString(QChar(0x2022)) : QString(sign));
    return signs.join(u' ');
}

QString raconWords(const ChartEntry &entry)
{
    QStringList parts{entry.raconLetters.isEmpty()
                          ? Readings::tr("Radar beacon (racon) answering with %1 in Morse").arg(spacedSigns(entry.raconMorse))
                          : Readings::tr("Radar beacon (racon) answering with %1 in Morse (%2)")
                                .arg(entry.raconLetters, spacedSigns(entry.raconMorse))};
    if (entry.periodMs)
        parts << secondsWords(*entry.periodMs);
    parts << Readings::tr("seen on a radar screen, not as a light");
    return parts.join(Readings::tr("; "));
}

QString rangeWords(const ChartEntry &entry)
{
    QStringList ranges;
    for (double r : entry.rangesMiles)
        ranges << localNumber(r);
    if (ranges.size() > 1)
        return Readings::tr("nominal ranges %1 nautical miles").arg(joinedWithAnd(ranges));
    return (entry.rangesMiles.first() == 1 ? Readings::tr("nominal range %1 nautical mile")
                                           : Readings::tr("nominal range %1 nautical miles"))
        .arg(ranges.first());
}

// The first part of a reading: the class, the colours and the period, its first letter as the class has it.
QString readingHead(const ChartEntry &entry)
{
    // "Al.WR": alternating white and red, the class being in the colours' words.
    QString name = entry.alternating && entry.rhythm == Rhythm::Fixed ? QString() : className(entry);
    if (!entry.rhythmNamed)
        name = entry.directional ? Readings::tr("directional light") : Readings::tr("light");
    else if (entry.directional)
        name = Readings::tr("directional %1").arg(name);
    QStringList first;
    if (!name.trimmed().isEmpty())
        first << name.trimmed();
    first << colourWords(entry);
    if (const QString period = periodWords(entry); !period.isEmpty())
        first << period;
    const QString head = first.join(Readings::tr(", "));
    return entry.lampCount > 1 ? lampWords(entry) + head : head;
}

// A reading, not capitalised: a further light of the entry follows "with" in its own words.
QString reading(const ChartEntry &entry)
{
    if (entry.racon)
        return raconWords(entry);
    QStringList parts{readingHead(entry)};
    if (!entry.rhythmNamed && entry.listedPhases.isEmpty() && entry.periodMs)
        parts << Readings::tr("a period of %1, but the entry gives no rhythm: shown steady").arg(lengthWords(*entry.periodMs));
    if (!entry.listedPhases.isEmpty())
        parts << listedTimingWords(entry);
    if (entry.rhythm == Rhythm::FixedAndFlashing)
        parts << Readings::tr("a steady light with a brighter flash: %1").arg(phasesInWords(phasesOfOnePeriod(entry)));
    if (entry.elevationMetres)
        parts << Readings::tr("%1 m above the chart datum of heights").arg(localNumber(*entry.elevationMetres));
    if (!entry.rangesMiles.isEmpty())
        parts << rangeWords(entry);
    for (const QString &note : entry.notes)
        parts << noteWords(note);
    for (const ChartEntry &other : entry.otherLights)
        parts << Readings::tr("with %1").arg(reading(other));
    return parts.join(Readings::tr("; "));
}

} // namespace

QString readingInWords(const ChartEntry &entry)
{
    return capitalised(reading(entry));
}

QString phasesInWords(const QList<Phase> &phases)
{
    const auto word = [](const Phase &phase) {
        QString text = (phase.colour ? abbreviation(*phase.colour) : Phases::tr("dark")) + u' ' + lengthWords(phase.ms);
        if (phase.brighter)
            text += Readings::tr(", ") + Phases::tr("brighter");
        return text;
    };
    // A group's flashes and eclipses repeat: "3 × (W 0.5 s, dark 1 s)" reads better than six phases.
    QStringList words;
    for (qsizetype i = 0; i < phases.size();) {
        int repeats = 1;
        while (i + 2 * repeats + 1 < phases.size() && phases.at(i + 2 * repeats) == phases.at(i)
               && phases.at(i + 2 * repeats + 1) == phases.at(i + 1))
            ++repeats;
        if (repeats > 1) {
            words << QStringLiteral("%1 \u00d7 (%2, %3)").arg(repeats).arg(word(phases.at(i)), word(phases.at(i + 1)));
            i += 2 * repeats;
        } else {
            words << word(phases.at(i));
            ++i;
        }
    }
    return words.join(Readings::tr(", "));
}

} // namespace vardelume::chart
