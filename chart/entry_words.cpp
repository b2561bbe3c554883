// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_words.h"
#include "engine/morse_code.h"
#include "chart/timing_rules.h"

#include <QCoreApplication>

#include <algorithm>

namespace vardelume::chart {

namespace {

// Plain figures, never an exponent: elevations and ranges are kept to hundredths.
QString number(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString groupText(const ChartEntry &entry)
{
    if (entry.rhythm == Rhythm::Morse)
        return u'(' + entry.morseLetters + u')';
    return groupsForm(entry.groups);
}

QString className(const ChartEntry &entry)
{
    const bool grouped = !entry.groups.isEmpty();
    const bool composite = entry.groups.size() > 1;
    const QString groups = groupText(entry);
    switch (entry.rhythm) {
    case Rhythm::Fixed: return QStringLiteral("fixed");
    // INT 1 P10.2 and P10.4: a group of two parts or more is a composite group.
    case Rhythm::Occulting:
        return composite ? QStringLiteral("composite group occulting ") + groups
               : grouped ? QStringLiteral("group occulting ") + groups
                         : QStringLiteral("occulting");
    case Rhythm::Isophase: return QStringLiteral("isophase");
    case Rhythm::Flashing:
        return composite ? QStringLiteral("composite group flashing ") + groups
               : grouped ? QStringLiteral("group flashing ") + groups
                         : QStringLiteral("flashing");
    case Rhythm::LongFlashing:
        return grouped ? QStringLiteral("group long-flashing ") + groups : QStringLiteral("long-flashing");
    case Rhythm::Quick:
    case Rhythm::VeryQuick:
    case Rhythm::UltraQuick: {
        const QString speed = entry.rhythm == Rhythm::Quick       ? QStringLiteral("quick")
                              : entry.rhythm == Rhythm::VeryQuick ? QStringLiteral("very quick")
                                                                  : QStringLiteral("ultra quick");
        if (!grouped)
            return speed;
        return QStringLiteral("group ") + speed + u' ' + groups
               + (entry.plusLongFlash ? QStringLiteral(" followed by a long flash") : QString());
    }
    case Rhythm::InterruptedQuick: return QStringLiteral("interrupted quick");
    case Rhythm::InterruptedVeryQuick: return QStringLiteral("interrupted very quick");
    case Rhythm::InterruptedUltraQuick: return QStringLiteral("interrupted ultra quick");
    case Rhythm::Morse: return QStringLiteral("Morse code ") + groups;
    case Rhythm::FixedAndFlashing: return QStringLiteral("fixed and flashing");
    }
    return {};
}

QString joinedWithAnd(const QStringList &words)
{
    if (words.size() <= 1)
        return words.value(0);
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + words.last();
}

QString colourWords(const ChartEntry &entry)
{
    QStringList names;
    for (Colour c : entry.colours)
        names << colourName(c);
    if (entry.alternating)
        return QStringLiteral("alternating ") + joinedWithAnd(names);
    if (entry.sectorLight())
        return joinedWithAnd(names) + QStringLiteral(" sectors");
    if (entry.lampsOfColours())
        return joinedWithAnd(names) + QStringLiteral(", a lamp of each");
    return names.value(0);
}

QString lampWords(const ChartEntry &entry)
{
    static const char *const counts[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    QString words = QString::fromLatin1(counts[std::clamp(entry.lampCount, 1, 9) - 1]) + QStringLiteral(" lights");
    switch (entry.arrangement) {
    case Arrangement::Vertical: words += QStringLiteral(" one above the other"); break;
    case Arrangement::Horizontal: words += QStringLiteral(" side by side"); break;
    case Arrangement::Triangle: words += QStringLiteral(" in a triangle"); break;
    case Arrangement::Unstated: break;
    }
    return words + QStringLiteral(": ");
}

QString noteWords(const QString &note)
{
    if (note == u"occas")
        return QStringLiteral("shown occasionally");
    if (note == u"temp")
        return QStringLiteral("temporary");
    if (note == u"priv")
        return QStringLiteral("private");
    if (note == u"exting")
        return QStringLiteral("extinguished");
    if (note == u"neon")
        return QStringLiteral("a neon light");
    return note;
}

QString secondsWords(int ms)
{
    return ms == 1000 ? QStringLiteral("every second") : QStringLiteral("every %1 seconds").arg(secondsText(ms));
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
        return QStringLiteral("%1 flashes a minute").arg(rule->perMinute);
    return secondsWords(*period) + QStringLiteral(" (the usual period; the entry gives none)");
}

QString lengthWords(qint64 ms)
{
    return secondsText(ms) + QStringLiteral(" s");
}

// The class that a listed timing shows (S-32: flashing, light shorter than dark; occulting, longer;
// isophase, equal); empty where it mixes them.
QString listedClass(const QList<Phase> &phases)
{
    int shorter = 0, longer = 0, equal = 0, lit = 0;
    for (int k = 0; k < phases.size(); ++k) {
        if (!phases[k].lit())
            continue;
        ++lit;
        const Phase &next = phases[(k + 1) % phases.size()];
        if (next.lit())
            return {};
        (phases[k].ms < next.ms ? shorter : phases[k].ms > next.ms ? longer : equal) += 1;
    }
    if (lit == phases.size())
        return QStringLiteral("fixed");
    if (shorter == lit)
        return QStringLiteral("flashing");
    if (longer == lit)
        return QStringLiteral("occulting");
    if (equal == lit)
        return QStringLiteral("isophase");
    return {};
}

QString namedFamily(const ChartEntry &entry)
{
    switch (entry.rhythm) {
    case Rhythm::Fixed: return entry.alternating ? QString() : QStringLiteral("fixed");
    case Rhythm::Occulting: return QStringLiteral("occulting");
    case Rhythm::Isophase: return QStringLiteral("isophase");
    case Rhythm::FixedAndFlashing:
    case Rhythm::Morse: return {};
    default: return QStringLiteral("flashing");
    }
}

// "listed as quick, but 3 s of light and 1 s of dark is occulting": the list's own timing, played as
// listed, shows another class than the one it names.
QString listedTimingWords(const ChartEntry &entry)
{
    if (entry.listedPhases.isEmpty())
        return {};
    const QList<Phase> phases = phasesOfOnePeriod(entry);
    const qint64 light = litMs(phases);
    const qint64 darkness = totalMs(phases) - light;
    const QString shown = listedClass(phases);
    const QString timing = QStringLiteral("%1 of light and %2 of dark").arg(lengthWords(light), lengthWords(darkness));
    if (!entry.rhythmNamed)
        return QStringLiteral("the entry gives no rhythm; %1 is %2").arg(timing, shown.isEmpty() ? QStringLiteral("its timing") : shown);
    const QString named = namedFamily(entry);
    if (named.isEmpty() || shown.isEmpty() || named == shown)
        return QStringLiteral("timed as the list of lights gives it");
    return QStringLiteral("timed as the list of lights gives it: listed as %1, but %2 is %3")
        .arg(className(entry), timing, shown);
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
                          ? QStringLiteral("Radar beacon (racon) answering with %1 in Morse").arg(spacedSigns(entry.raconMorse))
                          : QStringLiteral("Radar beacon (racon) answering with %1 in Morse (%2)")
                                .arg(entry.raconLetters, spacedSigns(entry.raconMorse))};
    if (entry.periodMs)
        parts << secondsWords(*entry.periodMs);
    parts << QStringLiteral("seen on a radar screen, not as a light");
    return parts.join(QStringLiteral("; "));
}

// One list of colour words: the readings in words keep the chart's English, translated sentences look
// the same words up under this context.
struct Colours
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Colours)
};

// The words of the phases, looked up under the context that the translator finds them in.
struct Phases
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Phases)
};

const char *colourText(Colour colour)
{
    switch (colour) {
    case Colour::White: return QT_TRANSLATE_NOOP("vardelume::Colours", "white");
    case Colour::Red: return QT_TRANSLATE_NOOP("vardelume::Colours", "red");
    case Colour::Green: return QT_TRANSLATE_NOOP("vardelume::Colours", "green");
    case Colour::Yellow: return QT_TRANSLATE_NOOP("vardelume::Colours", "yellow");
    case Colour::Blue: return QT_TRANSLATE_NOOP("vardelume::Colours", "blue");
    case Colour::Violet: return QT_TRANSLATE_NOOP("vardelume::Colours", "violet");
    case Colour::Orange: return QT_TRANSLATE_NOOP("vardelume::Colours", "orange");
    case Colour::Amber: return QT_TRANSLATE_NOOP("vardelume::Colours", "amber");
    }
    return "";
}

QString raconForm(const ChartEntry &entry)
{
    return QStringLiteral("Racon(%1)").arg(entry.raconLetters.isEmpty() ? spacedSigns(entry.raconMorse) : entry.raconLetters);
}

// The class letters and their groups: "Al.Fl(2)", "Q(6)+LFl"; a fixed light's F only where `fixedLetter`.
QString classLetters(const ChartEntry &entry, bool fixedLetter)
{
    QString form = entry.alternating ? QStringLiteral("Al.") : QString();
    if (entry.rhythm != Rhythm::Fixed || fixedLetter)
        form += abbreviation(entry.rhythm);
    form += groupText(entry);
    if (entry.plusLongFlash)
        form += QStringLiteral("+LFl");
    return form;
}

QString withColours(QString form, const QList<Colour> &colours)
{
    if (!form.isEmpty() && form.back().isLetter())
        form += u'.';
    for (Colour c : colours)
        form += abbreviation(c);
    return form;
}

} // namespace

QString abbreviation(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Fixed: return QStringLiteral("F");
    case Rhythm::Occulting: return QStringLiteral("Oc");
    case Rhythm::Isophase: return QStringLiteral("Iso");
    case Rhythm::Flashing: return QStringLiteral("Fl");
    case Rhythm::LongFlashing: return QStringLiteral("LFl");
    case Rhythm::Quick: return QStringLiteral("Q");
    case Rhythm::InterruptedQuick: return QStringLiteral("IQ");
    case Rhythm::VeryQuick: return QStringLiteral("VQ");
    case Rhythm::InterruptedVeryQuick: return QStringLiteral("IVQ");
    case Rhythm::UltraQuick: return QStringLiteral("UQ");
    case Rhythm::InterruptedUltraQuick: return QStringLiteral("IUQ");
    case Rhythm::Morse: return QStringLiteral("Mo");
    case Rhythm::FixedAndFlashing: return QStringLiteral("FFl");
    }
    return {};
}

QString abbreviation(Colour colour)
{
    switch (colour) {
    case Colour::White: return QStringLiteral("W");
    case Colour::Red: return QStringLiteral("R");
    case Colour::Green: return QStringLiteral("G");
    case Colour::Yellow: return QStringLiteral("Y");
    case Colour::Blue: return QStringLiteral("Bu");
    case Colour::Violet: return QStringLiteral("Vi");
    case Colour::Orange: return QStringLiteral("Or");
    case Colour::Amber: return QStringLiteral("Am");
    }
    return {};
}

QString colourName(Colour colour)
{
    return QString::fromLatin1(colourText(colour));
}

QString colourWord(Colour colour)
{
    return Colours::tr(colourText(colour));
}

QString classForm(const ChartEntry &entry)
{
    if (entry.racon)
        return raconForm(entry);
    // "Al.WR" leaves the fixed light's F unwritten, as charts do; an alternating light's colours are
    // part of its class.
    const QString form = classLetters(entry, !entry.alternating);
    return entry.alternating ? withColours(form, entry.colours) : form;
}

QString int1Form(const ChartEntry &entry)
{
    if (entry.racon)
        return raconForm(entry);
    QString out;
    if (entry.lampCount > 1)
        out += QString::number(entry.lampCount) + u' ';
    if (entry.directional)
        out += QStringLiteral("Dir.");
    // "Dir.WRG" and "Al.WR" leave the fixed light's F unwritten, as charts do.
    out = withColours(out + classLetters(entry, entry.rhythmNamed && !entry.alternating), entry.colours);
    QString measures;
    if (entry.periodMs)
        measures += secondsText(*entry.periodMs) + u's';
    if (entry.elevationMetres)
        measures += number(*entry.elevationMetres) + u'm';
    // INT 1 P16: a light of several ranges is charted with the longest and the shortest, "15-11M".
    if (!entry.rangesMiles.isEmpty()) {
        const auto [shortest, longest] = std::minmax_element(entry.rangesMiles.begin(), entry.rangesMiles.end());
        measures += number(*longest) + (*shortest < *longest ? u'-' + number(*shortest) : QString()) + u'M';
    }
    if (!measures.isEmpty())
        out += u'.' + measures;
    switch (entry.arrangement) {
    case Arrangement::Vertical: out += QStringLiteral("(vert)"); break;
    case Arrangement::Horizontal: out += QStringLiteral("(hor)"); break;
    case Arrangement::Triangle: out += QStringLiteral("(triangle)"); break;
    case Arrangement::Unstated: break;
    }
    for (const QString &note : entry.notes)
        out += u'(' + note + u')';
    for (const ChartEntry &other : entry.otherLights)
        out += QStringLiteral(", ") + int1Form(other);
    return out;
}

QString readingInWords(const ChartEntry &entry)
{
    if (entry.racon)
        return raconWords(entry);
    // "Al.WR": alternating white and red, the class being in the colours' words.
    QString name = entry.alternating && entry.rhythm == Rhythm::Fixed ? QString() : className(entry);
    if (!entry.rhythmNamed)
        name = QStringLiteral("light");
    if (entry.directional)
        name = QStringLiteral("directional ") + name;
    QStringList first;
    if (!name.trimmed().isEmpty())
        first << name.trimmed();
    first << colourWords(entry);
    const QString period = periodWords(entry);
    if (!period.isEmpty())
        first << period;
    QString head = first.join(QStringLiteral(", "));
    head = entry.lampCount > 1 ? lampWords(entry) + head : capitalised(head);
    QStringList parts{head};
    if (!entry.rhythmNamed && entry.listedPhases.isEmpty() && entry.periodMs)
        parts << QStringLiteral("a period of %1, but the entry gives no rhythm: shown steady").arg(lengthWords(*entry.periodMs));
    if (!entry.listedPhases.isEmpty())
        parts << listedTimingWords(entry);
    if (entry.rhythm == Rhythm::FixedAndFlashing)
        parts << QStringLiteral("a steady light with a brighter flash: ") + phasesInWords(phasesOfOnePeriod(entry));
    if (entry.elevationMetres)
        parts << QStringLiteral("%1 m above the chart datum of heights").arg(number(*entry.elevationMetres));
    if (!entry.rangesMiles.isEmpty()) {
        QStringList ranges;
        for (double r : entry.rangesMiles)
            ranges << number(r);
        const bool one = ranges.size() == 1;
        parts << QStringLiteral("nominal %1 %2 nautical %3")
                     .arg(one ? QStringLiteral("range") : QStringLiteral("ranges"), joinedWithAnd(ranges),
                          one && entry.rangesMiles.first() == 1 ? QStringLiteral("mile") : QStringLiteral("miles"));
    }
    for (const QString &note : entry.notes)
        parts << noteWords(note);
    for (const ChartEntry &other : entry.otherLights) {
        QString words = readingInWords(other);
        if (!words.isEmpty())
            words[0] = words[0].toLower();
        parts << QStringLiteral("with ") + words;
    }
    return parts.join(QStringLiteral("; "));
}

QString phasesInWords(const QList<Phase> &phases)
{
    const auto word = [](const Phase &phase) {
        QString text = (phase.colour ? abbreviation(*phase.colour) : Phases::tr("dark"))
                       + u' ' + lengthWords(phase.ms);
        if (phase.brighter)
            text += QStringLiteral(", ") + Phases::tr("brighter");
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
    return words.join(QStringLiteral(", "));
}

} // namespace vardelume::chart
