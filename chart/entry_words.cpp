// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_words.h"
#include "engine/morse_code.h"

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

// Morse signs as lists print them: "- \u2022 \u2022".
QString spacedSigns(const QString &morse)
{
    QStringList signs;
    for (QChar sign : morse)
        signs << (sign == u'.' ? QString(QChar(0x2022)) : QString(sign));
    return signs.join(u' ');
}

// One list of colour words: the readings in words keep the chart's English, translated sentences look
// the same words up under this context.
struct Colours
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Colours)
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

} // namespace vardelume::chart
