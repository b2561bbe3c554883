// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_speech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace vardelume::chart {

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct Speech
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Speech)
};

// A number as the listener's language says it: "2.5", in German "2,5".
QString spokenNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 10);
}

QString spokenSeconds(int ms)
{
    return spokenNumber(ms / 1000.0);
}

// The class and its groups: "group flashing two plus one", "very quick, six flashes, then a long flash".
QString classWords(const ChartEntry &entry)
{
    QStringList counts;
    for (int count : entry.groups)
        counts << countWords(count);
    QString words;
    if (entry.rhythm == Rhythm::Morse) {
        QStringList letters;
        for (QChar letter : entry.morseLetters)
            letters << QString(letter);
        words = Speech::tr("Morse code %1").arg(letters.join(u' '));
    } else if (counts.isEmpty()) {
        words = rhythmWords(entry.rhythm);
    } else if (isQuick(entry.rhythm) && counts.size() == 1) {
        words = Speech::tr("%1, %2 flashes").arg(rhythmWords(entry.rhythm), counts.first());
    } else {
        words = Speech::tr("group %1 %2").arg(rhythmWords(entry.rhythm), counts.join(Speech::tr(" plus ")));
    }
    if (entry.plusLongFlash)
        words += Speech::tr(", then a long flash");
    if (entry.alternating)
        words = entry.rhythm == Rhythm::Fixed ? Speech::tr("alternating") : Speech::tr("alternating %1").arg(words);
    return words;
}

QString colourWords(const ChartEntry &entry)
{
    QStringList names;
    for (Colour colour : entry.colours)
        names << colourWord(colour);
    if (names.size() > 1) {
        const QString last = names.takeLast();
        const QString all = Speech::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
        return entry.alternating ? all : Speech::tr("%1 sectors").arg(all);
    }
    return names.value(0);
}

QString lampWords(const ChartEntry &entry)
{
    if (entry.lampCount < 2)
        return {};
    switch (entry.arrangement) {
    case Arrangement::Vertical: return Speech::tr("%1 lights, one above the other").arg(countWords(entry.lampCount));
    case Arrangement::Horizontal: return Speech::tr("%1 lights, side by side").arg(countWords(entry.lampCount));
    case Arrangement::Triangle: return Speech::tr("%1 lights in a triangle").arg(countWords(entry.lampCount));
    case Arrangement::Unstated: break;
    }
    return Speech::tr("%1 lights").arg(countWords(entry.lampCount));
}

} // namespace

QString rhythmWords(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Fixed: return Speech::tr("fixed");
    case Rhythm::Occulting: return Speech::tr("occulting");
    case Rhythm::Isophase: return Speech::tr("isophase");
    case Rhythm::Flashing: return Speech::tr("flashing");
    case Rhythm::LongFlashing: return Speech::tr("long-flashing");
    case Rhythm::Quick: return Speech::tr("quick");
    case Rhythm::InterruptedQuick: return Speech::tr("interrupted quick");
    case Rhythm::VeryQuick: return Speech::tr("very quick");
    case Rhythm::InterruptedVeryQuick: return Speech::tr("interrupted very quick");
    case Rhythm::UltraQuick: return Speech::tr("ultra quick");
    case Rhythm::InterruptedUltraQuick: return Speech::tr("interrupted ultra quick");
    case Rhythm::Morse: return Speech::tr("Morse code");
    case Rhythm::FixedAndFlashing: return Speech::tr("fixed and flashing");
    }
    return {};
}

QString countWords(int count)
{
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("vardelume::Speech", "zero"),  QT_TRANSLATE_NOOP("vardelume::Speech", "one"),
        QT_TRANSLATE_NOOP("vardelume::Speech", "two"),   QT_TRANSLATE_NOOP("vardelume::Speech", "three"),
        QT_TRANSLATE_NOOP("vardelume::Speech", "four"),  QT_TRANSLATE_NOOP("vardelume::Speech", "five"),
        QT_TRANSLATE_NOOP("vardelume::Speech", "six"),   QT_TRANSLATE_NOOP("vardelume::Speech", "seven"),
        QT_TRANSLATE_NOOP("vardelume::Speech", "eight"), QT_TRANSLATE_NOOP("vardelume::Speech", "nine"),
        QT_TRANSLATE_NOOP("vardelume::Speech", "ten"),   QT_TRANSLATE_NOOP("vardelume::Speech", "eleven"),
        QT_TRANSLATE_NOOP("vardelume::Speech", "twelve"),
    };
    return count >= 0 && count <= 12 ? Speech::tr(words[count]) : QString::number(count);
}

QString entryForSpeech(const ChartEntry &entry)
{
    if (entry.racon) {
        QStringList letters;
        for (QChar letter : entry.raconLetters)
            letters << QString(letter);
        QString words = Speech::tr("radar beacon, Morse %1").arg(letters.join(u' '));
        if (entry.periodMs)
            words += Speech::tr(", every %1 seconds").arg(spokenSeconds(*entry.periodMs));
        return words;
    }
    QStringList parts;
    if (const QString lamps = lampWords(entry); !lamps.isEmpty())
        parts << lamps;
    parts << (entry.directional ? Speech::tr("directional, %1").arg(classWords(entry)) : classWords(entry));
    // An entry read from a class alone ("Fl(2)") has no colour to speak of.
    if (const QString colours = colourWords(entry); !colours.isEmpty())
        parts << colours;
    if (entry.periodMs)
        parts << (*entry.periodMs == 1000 ? Speech::tr("every second")
                                          : Speech::tr("every %1 seconds").arg(spokenSeconds(*entry.periodMs)));
    if (entry.elevationMetres)
        parts << Speech::tr("%1 metres high").arg(spokenNumber(*entry.elevationMetres));
    if (!entry.rangesMiles.isEmpty()) {
        QStringList ranges;
        for (double miles : entry.rangesMiles)
            ranges << spokenNumber(miles);
        parts << Speech::tr("range %1 nautical miles").arg(ranges.join(Speech::tr(" or ")));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace vardelume::chart
