// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_entry.h"
#include "chart/morse_code.h"
#include "chart/timing_rules.h"

namespace vardelume::chart {

namespace {

QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 10);
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QString groupText(const ChartEntry &entry)
{
    if (entry.rhythm == Rhythm::Morse)
        return u'(' + entry.morseLetters + u')';
    if (entry.groups.isEmpty())
        return {};
    QStringList numbers;
    for (int g : entry.groups)
        numbers << QString::number(g);
    return u'(' + numbers.join(u'+') + u')';
}

QString className(const ChartEntry &entry)
{
    const bool grouped = !entry.groups.isEmpty();
    const QString groups = groupText(entry);
    switch (entry.rhythm) {
    case Rhythm::Fixed: return QStringLiteral("fixed");
    case Rhythm::Occulting: return grouped ? QStringLiteral("group occulting ") + groups : QStringLiteral("occulting");
    case Rhythm::Isophase: return QStringLiteral("isophase");
    case Rhythm::Flashing: return grouped ? QStringLiteral("group flashing ") + groups : QStringLiteral("flashing");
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
        return joinedWithAnd(names) + QStringLiteral(" alternately");
    if (entry.sectorLight())
        return joinedWithAnd(names) + QStringLiteral(" sectors");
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
    return ms == 1000 ? QStringLiteral("every second") : QStringLiteral("every %1 seconds").arg(seconds(ms));
}

QString periodWords(const ChartEntry &entry)
{
    if (entry.periodMs)
        return secondsWords(*entry.periodMs);
    if (!entry.listedPhases.isEmpty())
        return secondsWords(playedPeriodMs(entry));
    const TimingRule *rule = timingRuleFor(entry);
    if (!rule || (entry.rhythm == Rhythm::Fixed && !entry.alternating))
        return {};
    if (rule->usualPeriodMs == 0)
        return QStringLiteral("%1 flashes a minute").arg(rule->perMinute);
    return secondsWords(playedPeriodMs(entry)) + QStringLiteral(" (the usual period; the entry gives none)");
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString raconWords(const ChartEntry &entry)
{
    QString signs = entry.raconMorse;
    signs.replace(u'.', QChar(0x2022));
    QStringList parts{QStringLiteral("Radar beacon (racon) answering with %1 in Morse (%2)")
                          .arg(entry.raconLetters, signs)};
    if (entry.periodMs)
        parts << secondsWords(*entry.periodMs);
    parts << QStringLiteral("seen on a radar screen, not as a light");
    return parts.join(QStringLiteral("; "));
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
    switch (colour) {
    case Colour::White: return QStringLiteral("white");
    case Colour::Red: return QStringLiteral("red");
    case Colour::Green: return QStringLiteral("green");
    case Colour::Yellow: return QStringLiteral("yellow");
    case Colour::Blue: return QStringLiteral("blue");
    case Colour::Violet: return QStringLiteral("violet");
    case Colour::Orange: return QStringLiteral("orange");
    case Colour::Amber: return QStringLiteral("amber");
    }
    return {};
}

QString int1Form(const ChartEntry &entry)
{
    if (entry.racon)
        return QStringLiteral("Racon(%1)").arg(entry.raconLetters);
    QString out;
    if (entry.lampCount > 1)
        out += QString::number(entry.lampCount) + u' ';
    if (entry.directional)
        out += QStringLiteral("Dir.");
    if (entry.alternating)
        out += QStringLiteral("Al.");
    // "Dir.WRG" and "Al.WR" leave the fixed light's F unwritten, as charts do.
    if (entry.rhythm != Rhythm::Fixed || !(entry.directional || entry.alternating))
        out += abbreviation(entry.rhythm);
    out += groupText(entry);
    if (entry.plusLongFlash)
        out += QStringLiteral("+LFl");
    if (!out.isEmpty() && out.back().isLetter())
        out += u'.';
    for (Colour c : entry.colours)
        out += abbreviation(c);
    QString measures;
    if (entry.periodMs)
        measures += seconds(*entry.periodMs) + u's';
    if (entry.elevationMetres)
        measures += number(*entry.elevationMetres) + u'm';
    if (!entry.rangesMiles.isEmpty()) {
        QStringList ranges;
        for (double r : entry.rangesMiles)
            ranges << number(r);
        measures += ranges.join(u'/') + u'M';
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
    return out;
}

QString readingInWords(const ChartEntry &entry)
{
    if (entry.racon)
        return raconWords(entry);
    QString name = className(entry);
    if (entry.alternating)
        name = entry.rhythm == Rhythm::Fixed ? QStringLiteral("alternating") : QStringLiteral("alternating ") + name;
    if (entry.directional)
        name = QStringLiteral("directional ") + name;
    QStringList first{name, colourWords(entry)};
    const QString period = periodWords(entry);
    if (!period.isEmpty())
        first << period;
    QString head = first.join(QStringLiteral(", "));
    head = entry.lampCount > 1 ? lampWords(entry) + head : capitalised(head);
    QStringList parts{head};
    if (!entry.listedPhases.isEmpty())
        parts << QStringLiteral("timed as the list of lights gives it");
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
    return parts.join(QStringLiteral("; "));
}

} // namespace vardelume::chart
