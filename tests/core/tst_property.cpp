// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/core/light_rig.h"

#include "engine/numbers.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

constexpr int Cases = 4000;
constexpr qint64 LongestPlay = PatternColumns * StepClock::LongestWait;

// Typed texts drawn at random: mostly near the lights the trainer knows, often well outside them.
class TypedLights
{
public:
    explicit TypedLights(quint32 seed) : rng_(seed) {}

    QString characteristic()
    {
        static const QStringList prefixes = {"f",   "oc", "oc(", "iso", "fl", "fl(", "lfl", "q",   "q(",
                                             "iq",  "vq", "vq(", "ivq", "uq", "iuq", "mo(", "ffl", "al."};
        QString text = rng_.bounded(8) == 0 ? junk(4) : withRandomCase(pick(prefixes));
        if (text.endsWith(u'(')) {
            text += text.startsWith(u"mo", Qt::CaseInsensitive) ? letter() : count();
            if (rng_.bounded(3) == 0)
                text += u'+' + count();
            if (rng_.bounded(2) == 0)
                text += u')';
        } else if (text.startsWith(u"al.", Qt::CaseInsensitive)) {
            text += colour();
        }
        if (rng_.bounded(4) == 0)
            text += pick({" ", " 10s", "x", "(3)", "+", " 2"});
        if (rng_.bounded(8) == 0)
            insertWhole(text, outsideBasicPlane());
        return text;
    }

    QString colour()
    {
        static const QString letters = QStringLiteral("WRGBVYwrgbvyXU -");
        QString text;
        for (int n = int(rng_.bounded(4)); n > 0; --n)
            text += letters.at(rng_.bounded(int(letters.size())));
        if (rng_.bounded(8) == 0)
            insertWhole(text, outsideBasicPlane());
        return text;
    }

    QString period()
    {
        switch (rng_.bounded(6)) {
        case 0:
            return QString();
        case 1:
            return pick({"0", "-5", "-0.25", "1e30", "1e999", "-1e999", "abc", " 7", "65.535", "65.536",
                         "0.0005", "3.5", "1e-9", "9e9s", "."});
        case 2:
            return QString::number(rng_.bounded(100000) / 1000.0, 'f', 3);
        case 3:
            return QString::number(int(rng_.bounded(-200, 2000)));
        default:
            return QString::number(int(rng_.bounded(1, 40)));
        }
    }

    int plays() { return pick({1, 1, 5, 10}); }

private:
    QString count()
    {
        switch (rng_.bounded(4)) {
        case 0:
            return pick({"", "x", "0", "-0", "9e9", "2e4", "1e4", "-9e", "2.5", "3.5", ".5", "+4", "1e-3", " 3",
                         "3 ", "99", "50", "49", "-50"});
        case 1:
            return QString::number(int(rng_.bounded(-99, 1000)));
        default:
            return QString::number(int(rng_.bounded(0, 10)));
        }
    }

    QString letter()
    {
        static const QString letters = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz5 (.\u0130\u0131\u017F\u212A");
        if (rng_.bounded(8) == 0)
            return outsideBasicPlane();
        return rng_.bounded(6) == 0 ? QString() : QString(letters.at(rng_.bounded(int(letters.size()))));
    }

    // Inserts a character anywhere in the text except between the halves of another.
    void insertWhole(QString &text, const QString &character)
    {
        qsizetype at = rng_.bounded(int(text.size()) + 1);
        if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
            ++at;
        text.insert(at, character);
    }

    // A character of two UTF-16 units: a ship, a lighthouse-like tower, a musical sign.
    QString outsideBasicPlane()
    {
        return pick({QStringLiteral("\U0001F6A2"), QStringLiteral("\U0001F5FC"), QStringLiteral("\U0001D11E")});
    }

    QString junk(int longest)
    {
        static const QString chars = QStringLiteral("fFlLoOcCqQiIvVuUmM()+.- 1e9xyz");
        QString text;
        for (int n = int(rng_.bounded(longest + 1)); n > 0; --n)
            text += chars.at(rng_.bounded(int(chars.size())));
        return text;
    }

    QString withRandomCase(QString text)
    {
        for (QChar &c : text)
            if (rng_.bounded(2) == 0)
                c = c.toUpper();
        return text;
    }

    template<typename T>
    T pick(std::initializer_list<T> values)
    {
        return *(values.begin() + rng_.bounded(int(values.size())));
    }
    QString pick(std::initializer_list<const char *> values)
    {
        return QString::fromLatin1(pick<const char *>(values));
    }
    QString pick(const QStringList &values) { return values.at(rng_.bounded(int(values.size()))); }

    QRandomGenerator rng_;
};

// What is wrong with the trainer once a light has played to its end; empty when all is well.
QString faultAfterLight(LightRig &rig, int plays, int closings, qint64 elapsed)
{
    const Trainer &trainer = rig.trainer;
    if (trainer.playing() || trainer.lightRunning() || rig.clock.anyTimerActive())
        return QStringLiteral("still playing after %1 ms").arg(elapsed);
    if (closings != 1)
        return QStringLiteral("closing actions ran %1 times").arg(closings);
    if (elapsed > plays * LongestPlay)
        return QStringLiteral("played %1 ms").arg(elapsed);
    qint64 armedTotal = 0;
    for (qint64 interval : rig.clock.armedIntervals()) {
        if (interval < StepClock::ShortestWait || interval > StepClock::LongestWait)
            return QStringLiteral("armed %1 ms").arg(interval);
        armedTotal += interval;
    }
    if (armedTotal != elapsed)
        return QStringLiteral("armed %1 ms in all but took %2 ms").arg(armedTotal).arg(elapsed);

    for (int c = 0; c < PatternColumns; ++c) {
        const float state = trainer.Pattern.state(float(c));
        if (std::isnan(trainer.Pattern.duration(float(c))) || (state != Lit && state != Dark))
            return QStringLiteral("column %1 holds %2").arg(c).arg(rig.steps());
    }
    const QStringList texts = {rig.text1.text(), rig.colour.text(), rig.text2.text(), trainer.CharText,
                               trainer.CharLower, trainer.Prefix, trainer.GroupText, trainer.AddedGroupText,
                               trainer.MorseLetter, trainer.ColourText};
    for (const QString &text : texts)
        if (!text.isValidUtf16())
            return QStringLiteral("half a character in \"%1\"").arg(text);
    // Only the letters A to Z are sent in Morse.
    const bool morseLetterAToZ = trainer.MorseLetter.size() == 1 && trainer.MorseLetter.front() >= u'A'
                                 && trainer.MorseLetter.front() <= u'Z';
    if (trainer.Prefix == u"mo(" && morseLetterAToZ == rig.patternCleared())
        return QStringLiteral("Morse letter \"%1\" played as %2").arg(trainer.MorseLetter, rig.steps());
    const float cursor = trainer.Cursor;
    if (!(cursor >= 0 && cursor <= PatternColumns) || cursor != std::round(cursor))
        return QStringLiteral("Cursor %1").arg(double(cursor));
    if (rig.patternCleared())
        return rig.clock.armedIntervals().isEmpty() ? QString() : QStringLiteral("played an empty pattern");

    // The last play went from column 0 to its end mark (or through every column) and waited each step.
    QList<qint64> waits;
    for (int c = 0; c < int(cursor); ++c) {
        if (trainer.Pattern.duration(float(c)) == EndMark)
            return QStringLiteral("played past the end mark in column %1").arg(c);
        if (const auto interval = LightEngine::stepInterval(trainer.Pattern.duration(float(c))))
            waits << *interval;
    }
    if (cursor < PatternColumns && trainer.Pattern.duration(cursor) != EndMark)
        return QStringLiteral("stopped at column %1 without an end mark").arg(double(cursor));
    const QList<qint64> &armed = rig.clock.armedIntervals();
    if (armed.size() < waits.size() || armed.mid(armed.size() - waits.size()) != waits)
        return QStringLiteral("waits differ from the steps %1").arg(rig.steps());
    if (plays == 1 && armed.size() != waits.size())
        return QStringLiteral("armed %1 waits for %2 steps").arg(armed.size()).arg(waits.size());
    if (rig.text2.text() != plainDecimal(trainer.ShownPeriod))
        return QStringLiteral("period field shows %1").arg(rig.text2.text());
    return QString();
}

} // namespace

class PropertyTest : public QObject
{
    Q_OBJECT

private slots:
    void anyTypedLightPlaysToItsEnd();
};

// Whatever is typed, a light plays to its end in bounded time, waits only what the timer can wait and
// leaves the pattern and its cursor within the table.
void PropertyTest::anyTypedLightPlaysToItsEnd()
{
    TypedLights typed(20240611);
    for (int i = 0; i < Cases; ++i) {
        const QString characteristic = typed.characteristic();
        const QString colour = typed.colour();
        const QString period = typed.period();
        const int plays = typed.plays();

        LightRig rig;
        rig.text1.setText(characteristic);
        rig.colour.setText(colour);
        rig.text2.setText(period);
        int closings = 0;
        rig.trainer.startLight(plays, [&rig] { rig.trainer.DoPar(); }, [&closings] { ++closings; });
        const qint64 elapsed = rig.clock.runUntilIdle(plays * LongestPlay + 1);

        const QString fault = faultAfterLight(rig, plays, closings, elapsed);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("case %1: \"%2\" colour \"%3\" period \"%4\" x%5: %6")
                                                 .arg(i).arg(characteristic, colour, period).arg(plays).arg(fault)));
    }
}

QTEST_GUILESS_MAIN(PropertyTest)
#include "tst_property.moc"
