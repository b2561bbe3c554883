// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_speech.h"

#include <QCoreApplication>
#include <QStringList>

namespace vardelume::chart {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("vardelume::Speech", text);
}

bool quickClass(Rhythm rhythm)
{
    return rhythm == Rhythm::Quick || rhythm == Rhythm::VeryQuick || rhythm == Rhythm::UltraQuick;
}

QString spokenNumber(double value)
{
    return QString::number(value, 'g', 10);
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
        words = tr("Morse code %1").arg(letters.join(u' '));
    } else if (counts.isEmpty()) {
        words = rhythmWords(entry.rhythm);
    } else if (quickClass(entry.rhythm) && counts.size() == 1) {
        words = tr("%1, %2 flashes").arg(rhythmWords(entry.rhythm), counts.first());
    } else {
        words = tr("group %1 %2").arg(rhythmWords(entry.rhythm), counts.join(tr(" plus ")));
    }
    if (entry.plusLongFlash)
        words += tr(", then a long flash");
    if (entry.alternating)
        words = entry.rhythm == Rhythm::Fixed ? tr("alternating") : tr("alternating %1").arg(words);
    return words;
}

QString colourWords(const ChartEntry &entry)
{
    QStringList names;
    for (Colour colour : entry.colours)
        names << colourName(colour);
    if (names.size() > 1) {
        const QString last = names.takeLast();
        const QString all = tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
        return entry.alternating ? all : tr("%1 sectors").arg(all);
    }
    return names.value(0);
}

QString lampWords(const ChartEntry &entry)
{
    if (entry.lampCount < 2)
        return {};
    switch (entry.arrangement) {
    case Arrangement::Vertical: return tr("%1 lights, one above the other").arg(countWords(entry.lampCount));
    case Arrangement::Horizontal: return tr("%1 lights, side by side").arg(countWords(entry.lampCount));
    case Arrangement::Triangle: return tr("%1 lights in a triangle").arg(countWords(entry.lampCount));
    case Arrangement::Unstated: break;
    }
    return tr("%1 lights").arg(countWords(entry.lampCount));
}

} // namespace

QString rhythmWords(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Fixed: return tr("fixed");
    case Rhythm::Occulting: return tr("occulting");
    case Rhythm::Isophase: return tr("isophase");
    case Rhythm::Flashing: return tr("flashing");
    case Rhythm::LongFlashing: return tr("long-flashing");
    case Rhythm::Quick: return tr("quick");
    case Rhythm::InterruptedQuick: return tr("interrupted quick");
    case Rhythm::VeryQuick: return tr("very quick");
    case Rhythm::InterruptedVeryQuick: return tr("interrupted very quick");
    case Rhythm::UltraQuick: return tr("ultra quick");
    case Rhythm::InterruptedUltraQuick: return tr("interrupted ultra quick");
    case Rhythm::Morse: return tr("Morse code");
    case Rhythm::FixedAndFlashing: return tr("fixed and flashing");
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
    return count >= 0 && count <= 12 ? tr(words[count]) : QString::number(count);
}

QString entryForSpeech(const ChartEntry &entry)
{
    if (entry.racon) {
        QStringList letters;
        for (QChar letter : entry.raconLetters)
            letters << QString(letter);
        QString words = tr("radar beacon, Morse %1").arg(letters.join(u' '));
        if (entry.periodMs)
            words += tr(", every %1 seconds").arg(spokenNumber(*entry.periodMs / 1000.0));
        return words;
    }
    QStringList parts;
    if (const QString lamps = lampWords(entry); !lamps.isEmpty())
        parts << lamps;
    parts << (entry.directional ? tr("directional, %1").arg(classWords(entry)) : classWords(entry));
    parts << colourWords(entry);
    if (entry.periodMs)
        parts << (*entry.periodMs == 1000 ? tr("every second")
                                          : tr("every %1 seconds").arg(spokenNumber(*entry.periodMs / 1000.0)));
    if (entry.elevationMetres)
        parts << tr("%1 metres high").arg(spokenNumber(*entry.elevationMetres));
    if (!entry.rangesMiles.isEmpty()) {
        QStringList ranges;
        for (double miles : entry.rangesMiles)
            ranges << spokenNumber(miles);
        parts << tr("range %1 nautical miles").arg(ranges.join(tr(" or ")));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace vardelume::chart
