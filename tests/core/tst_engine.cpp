// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/core/light_rig.h"

#include "engine/characters.h"
#include "engine/numbers.h"

#include <QTest>

#include <algorithm>

#include <cmath>
#include <limits>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

// The extremes the tables feed in and expect back. LargestFloat is both an input, as a step too
// long to wait for, and the value DoLen stops at when the typed number does not fit a float.
constexpr float LargestFloat = std::numeric_limits<float>::max();
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Writes steps given as "0.5L 0.5D nanL" from column 0, and the end mark after them when there is room.
void fillPattern(LightPattern &pattern, const QString &steps)
{
    // Clears first, so that steps left by an earlier fill cannot follow the new ones.
    pattern.clear();
    int column = 0;
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        // The last letter tells the light and the rest the seconds: "0.5L" gives 0.5 and L.
        // toFloat gives 0 for text it cannot read, so a mistyped step turns into one of no length
        // instead of failing here.
        const float seconds = step.chopped(1) == u"nan" ? NotANumber : step.chopped(1).toFloat();
        // A letter other than a capital L counts as dark. The increment leaves column at the
        // number of steps written, which is where the end mark belongs.
        pattern.setStep(float(column++), seconds, step.endsWith(u'L') ? Lit : Dark);
    }
    // Steps that fill the pattern to its last column leave no place for a mark. The "no end mark"
    // rows of playsPattern rely on that to let a play run off the end.
    if (column < PatternColumns)
        pattern.setEndMark(float(column));
}

// Builds evenly spaced times: every(62, 124, 21) is 62, 186 and so on up to 62 + 20 * 124 = 2542.
// A count of 0 gives an empty list.
QList<qint64> every(qint64 first, qint64 step, int count)
{
    QList<qint64> out;
    for (int i = 0; i < count; ++i)
        out << first + i * step;
    return out;
}

// Adds up expected waits, so that a play's whole length follows from the same list that its armed
// intervals are compared with. An empty list gives 0, which is the length of a play that arms
// nothing.
qint64 sum(const QList<qint64> &values)
{
    qint64 total = 0;
    for (qint64 v : values)
        total += v;
    return total;
}

} // namespace

// Checks the light engine from its number and text helpers up to whole lights played on fake
// clocks and a recording lamp. Qt Test runs the test slots in the order declared and calls each
// once for every row its _data partner adds, and the test reads the row's columns back by name
// with QFETCH. Tests that play lights build their rig anew for the row, so no state passes from
// one row to the next. Time moves when the test advances, stalls or runs the fake clock, which
// lets a minute of light be compared to the millisecond.
class EngineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name alone: leadingNumber takes its rows from
    // leadingNumber_data. Both have to be slots, and renaming one without the other breaks the
    // pair.
    void leadingNumber_data();
    void leadingNumber();
    void lampPicturePaths_data();
    void lampPicturePaths();
    void wholeCharacters_data();
    void wholeCharacters();
    void plainDecimal_data();
    void plainDecimal();
    void roundHalfEven_data();
    void roundHalfEven();
    void countsIn16Bits_data();
    void countsIn16Bits();
    void stepInterval_data();
    void stepInterval();
    void doLen_data();
    void doLen();
    void doAlt_data();
    void doAlt();

    // From here on the tests are about time: which waits are armed, when the lamp changes, and
    // what late ticks or a stopped program do to the schedule.
    void playsPattern_data();
    void playsPattern();
    void lampOnsets_data();
    void lampOnsets();
    void armsStepWaits_data();
    void armsStepWaits();
    void swapsPictures_data();
    void swapsPictures();
    void oneLightAtATime_data();
    void oneLightAtATime();
    void stepClockArmsDeadlines_data();
    void stepClockArmsDeadlines();
    void repetitionsKeepSchedule_data();
    void repetitionsKeepSchedule();
    void afterAStopTheLightGoesOnAtThePhaseDueNow_data();
    void afterAStopTheLightGoesOnAtThePhaseDueNow();
    void chartPhasesAreToldTheirOnsets_data();
    void chartPhasesAreToldTheirOnsets();
};

void EngineTest::leadingNumber_data()
{
    // The rows fix a forgiving reader: blanks, tabs and line feeds are dropped wherever they
    // stand, reading ends at the first character that cannot continue the number, and text that
    // gives no number reads as 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    QTest::newRow("10s") << "10s" << 10.0;
    QTest::newRow("2.5") << "2.5" << 2.5;
    QTest::newRow("letters first") << "abc5" << 0.0;
    QTest::newRow("leading blanks") << "   7" << 7.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // Blanks do not end a number, so the digits on both sides join into 12.
    QTest::newRow("blank inside") << "1 2" << 12.0;
    QTest::newRow("tab and line feed inside") << "\t1\n5" << 15.0;
    QTest::newRow("minus") << "-3" << -3.0;
    QTest::newRow("plus") << "+4" << 4.0;
    // The blank between the sign and the digit is dropped too, while a second sign, as in the next
    // row, ends the reading before a digit is found.
    QTest::newRow("minus, blank, digit") << "- 3" << -3.0;
    QTest::newRow("two signs") << "--3" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("e") << "1e3" << 1000.0;
    QTest::newRow("E") << "2E2" << 200.0;
    QTest::newRow("exponent with plus") << "1e+2" << 100.0;
    QTest::newRow("exponent with minus") << "25e-2" << 0.25;
    QTest::newRow("blanks around exponent") << "1 e 3" << 1000.0;
    // An e without digits behind it is no exponent. The 5 already read stays, here and in the next
    // two rows.
    QTest::newRow("5e") << "5e" << 5.0;
    QTest::newRow("5e+") << "5e+" << 5.0;
    QTest::newRow("5ex") << "5ex" << 5.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    QTest::newRow(".5") << ".5" << 0.5;
    QTest::newRow("-.5") << "-.5" << -0.5;
    QTest::newRow("5.") << "5." << 5.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("1.2.3") << "1.2.3" << 1.2;
    // The comma ends the number like a letter would, so the 5 is lost and 1 remains.
    QTest::newRow("comma is no point") << "1,5" << 1.0;
    QTest::newRow("3) of a group") << "3) " << 3.0;
    QTest::newRow(") of a group") << ")  " << 0.0;
    // Too large becomes infinite and not 0. DoLen's "beyond a double" row depends on this, for it
    // expects the largest float for the same text.
    QTest::newRow("huge exponent") << "1e999" << Infinity;
    QTest::newRow("huge negative") << "-1e999" << -Infinity;
    QTest::newRow("tiny exponent") << "1e-999" << 0.0;
    QTest::newRow("zero, huge exponent") << "0e999" << 0.0;
    // The result is a double, so 1e40 comes through whole. Bringing it into a float's range is
    // left to the caller, as the doLen rows show.
    QTest::newRow("beyond a float") << "1e40" << 1e40;
    // Out of range is decided by the size of the value, however it is written.
    QTest::newRow("tiny without exponent") << "0." + QString(323, u'0') + "1" << 0.0;
    // The digits alone are 10^400 and the exponent takes one power away. 10^399 is still above the
    // largest double, about 1.8 * 10^308, so the minus sign must not turn the result into 0.
    QTest::newRow("huge with a minus exponent") << "1" + QString(400, u'0') + "e-1" << Infinity;
    // 0.0001 * 10^400 is 10^396, too large even though the digits by themselves are small.
    QTest::newRow("huge fraction, huge exponent") << "0.0001e400" << Infinity;
    // 10^400 * 10^-500 is 10^-100, an ordinary double, though neither part fits one by itself.
    // Working out the digits first and scaling afterwards would give infinity.
    QTest::newRow("long digits brought into range") << "1" + QString(400, u'0') + "e-500" << 1e-100;
    // The exponent has more digits than a 64-bit integer can hold, so it must be cut off at some
    // limit and not wrap round to a small or positive one.
    QTest::newRow("exponent beyond any integer") << "1e-99999999999999999999999" << 0.0;
}

void EngineTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a small relative difference, which shrinks to nothing at 0. The rows
    // that expect 0 therefore demand exactly 0, not merely something tiny.
    QCOMPARE(LeadingNumber(text), number);
}

void EngineTest::lampPicturePaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");

#ifndef Q_OS_WIN
    // The backslash in front of the file's name stands for the separator and is replaced by the
    // platform's own, a slash here.
    QTest::newRow("white lamp") << "/opt/v" << "\\litew.ico" << "/opt/v/litew.ico";
    QTest::newRow("fixed lamp, own separator") << "/opt/v" << "litef.ico" << "/opt/v/litef.ico";
    // The folder brings the separator already, so none is added and the path gets no double slash.
    QTest::newRow("folder ending in its separator") << "/opt/v/" << "\\liter.ico" << "/opt/v/liter.ico";
    // "odd\\" is a folder's name on Linux; its backslash is no separator.
    QTest::newRow("folder ending in a backslash") << "/home/ann/odd\\" << "\\liter.ico"
                                                  << "/home/ann/odd\\/liter.ico";
    QTest::newRow("backslash inside a folder's name") << "/a\\b" << "litef.ico" << "/a\\b/litef.ico";
#else
    QTest::newRow("white lamp") << "C:\\v" << "\\litew.ico" << "C:\\v\\litew.ico";
    // A drive's root keeps its backslash and gets no second one.
    QTest::newRow("drive root") << "C:\\" << "\\liter.ico" << "C:\\liter.ico";
#endif
}

void EngineTest::lampPicturePaths()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, path);
    // picturePath needs nothing but the folder, yet the engine cannot be built without fields,
    // lamp and clock. They are declared before it so that they outlive it.
    FakeClock clock;
    FakeField text1, colour, text2;
    RecordingLamp flash{clock};
    const LightEngine engine(InputFields{text1, colour, text2}, flash, clock, folder);
    QCOMPARE(engine.picturePath(file), path);
}

void EngineTest::wholeCharacters_data()
{
    // One count serves three functions: the first count characters, the last count characters, and
    // what remains after the first ones.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("after");

    // The ship lies beyond U+FFFF and takes two UTF-16 units in a QString. Code that counted units
    // would cut it in half, which the rows with ships would show.
    const QString ship = QStringLiteral("\U0001F6A2");
    QTest::newRow("plain") << "Fl(3)" << 3 << "Fl(" << "(3)" << "3)";
    // Asking for more than there is gives the whole text from either end, and nothing remains
    // after it.
    QTest::newRow("shorter than asked") << "F" << 3 << "F" << "F" << "";
    QTest::newRow("empty") << "" << 2 << "" << "" << "";
    QTest::newRow("ship first") << ship + "ab" << 1 << ship << "b" << "ab";
    QTest::newRow("ship last") << "ab" + ship << 2 << "ab" << "b" + ship << ship;
    // Two characters from the front are "a" and the ship, three units in all. From the back they
    // are the ship and "b", so both ends have to step over the pair as one.
    QTest::newRow("ship in the middle") << "a" + ship + "b" << 2 << "a" + ship << ship + "b" << "b";
    QTest::newRow("only ships") << ship + ship << 1 << ship << ship << ship;
    // A lone half stays what it is: one unit, counted as one character.
    QTest::newRow("lone high half") << QString(QChar(0xD83D)) + "a" << 1 << QString(QChar(0xD83D)) << "a" << "a";
}

void EngineTest::wholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, after);
    QCOMPARE(firstCharacters(text, count), first);
    QCOMPARE(lastCharacters(text, count), last);
    QCOMPARE(afterCharacters(text, count), after);
}

void EngineTest::plainDecimal_data()
{
    // The text has at most seven significant digits, no trailing zeros behind the point, and no
    // exponent however large or small the value is.
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("5") << 5.0f << "5";
    QTest::newRow("4.5") << 4.5f << "4.5";
    QTest::newRow("0.5") << 0.5f << "0.5";
    QTest::newRow("12.25") << 12.25f << "12.25";
    QTest::newRow("0") << 0.0f << "0";
    QTest::newRow("-5") << -5.0f << "-5";
    QTest::newRow("0.0625") << 0.0625f << "0.0625";
    QTest::newRow("0.1") << 0.1f << "0.1";
    QTest::newRow("a third") << 1.0f / 3 << "0.3333333";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    // The eighth digit is rounded away and its place filled with a zero: 12345678 becomes 1234568
    // followed by 0.
    QTest::newRow("eight digits") << 12345678.0f << "12345680";
    QTest::newRow("1e10") << 1e10f << "10000000000";
    QTest::newRow("1e-5") << 1e-5f << "0.00001";
    // The seven digits 3402823 followed by 32 zeros: the number is written out in full where other
    // formats would change to an exponent.
    QTest::newRow("largest float") << LargestFloat << "340282300000000000000000000000000000000";
}

void EngineTest::plainDecimal()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    // The namespace has to be named, because inside the class the bare name finds the test slot
    // and not the function under test. The same holds in roundHalfEven.
    QCOMPARE(vardelume::plainDecimal(value), text);
}

void EngineTest::roundHalfEven_data()
{
    // A value exactly between two whole numbers goes to the even one, on both sides of zero. Other
    // values go to the nearest, as 2.4999 and 2.5001 show.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    // This tie decides the shortest flash: 0.0625 s is 62.5 ms and becomes 62, the wait that the
    // UQ rows further down are built on.
    QTest::newRow("62.5") << 62.5 << 62.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("below a half") << 2.4999 << 2.0;
    QTest::newRow("above a half") << 2.5001 << 3.0;
    QTest::newRow("-2.6") << -2.6 << -3.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void EngineTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(vardelume::roundHalfEven(value), rounded);
}

void EngineTest::countsIn16Bits_data()
{
    // Rounding comes before the range check, so what has to fit in 16 bits is the rounded number
    // and not the value given.
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("count");

    QTest::newRow("3.5") << 3.5 << true << 4;
    QTest::newRow("largest") << 32767.4 << true << 32767;
    // The tie goes to the even 32768, one more than fits. 32767.4 in the row above rounds down and
    // passes.
    QTest::newRow("half above the largest") << 32767.5 << false << 0;
    // The same tie at the other end goes to the even -32768, which still fits, although the value
    // itself lies below the range.
    QTest::newRow("smallest") << -32768.5 << true << -32768;
    QTest::newRow("below the smallest") << -32769.0 << false << 0;
    QTest::newRow("9e9") << 9e9 << false << 0;
    QTest::newRow("infinite") << Infinity << false << 0;
    QTest::newRow("not a number") << double(NotANumber) << false << 0;
}

void EngineTest::countsIn16Bits()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, count);
    const auto whole = toInt16(value);
    QCOMPARE(whole.has_value(), fits);
    // An optional without a value must not be dereferenced, so the count is compared just for the
    // rows that fit. The 0 in the others is a filler.
    if (fits)
        QCOMPARE(int(*whole), count);
}

void EngineTest::stepInterval_data()
{
    // Seconds become whole milliseconds by rounding half to even. A result below 1 ms means that
    // the step is skipped, and one above 65535 is cut to 65535.
    QTest::addColumn<float>("seconds");
    QTest::addColumn<qint64>("interval"); // 0: the step is skipped

    QTest::newRow("ultra quick") << 0.0625f << qint64(62);
    QTest::newRow("very quick") << 0.125f << qint64(125);
    QTest::newRow("quick") << 0.25f << qint64(250);
    QTest::newRow("flash") << 0.5f << qint64(500);
    // 187.5 ms lies between 187 and 188 and goes up to the even 188. In the next row 2062.5 goes
    // down to 2062.
    QTest::newRow("half up to even") << 0.1875f << qint64(188);
    QTest::newRow("half down to even") << 2.0625f << qint64(2062);
    QTest::newRow("one millisecond") << 0.001f << qint64(1);
    QTest::newRow("rounds to nothing") << 0.0005f << qint64(0);
    QTest::newRow("zero") << 0.0f << qint64(0);
    QTest::newRow("negative") << -1.0f << qint64(0);
    QTest::newRow("not a number") << NotANumber << qint64(0);
    // The two infinities part ways: this one is skipped like other negative lengths, while the
    // positive one in the last row becomes the longest wait.
    QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity() << qint64(0);
    QTest::newRow("longest wait") << 65.535f << qint64(65535);
    QTest::newRow("70 s") << 70.0f << qint64(65535);
    QTest::newRow("largest float") << LargestFloat << qint64(65535);
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << qint64(65535);
}

void EngineTest::stepInterval()
{
    QFETCH(float, seconds);
    QFETCH(qint64, interval);
    // A skipped step comes back without a value, and value_or turns that into the table's 0.
    QCOMPARE(LightEngine::stepInterval(seconds).value_or(0), interval);
}

void EngineTest::doLen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("period");

    // An empty field leaves Period as it was. Blanks or letters are not empty: they are read as a
    // number and give 0.
    QTest::newRow("empty keeps the default") << "" << 5.0f;
    QTest::newRow("10") << "10" << 10.0f;
    QTest::newRow("10s") << "10s" << 10.0f;
    QTest::newRow("2.5") << "2.5" << 2.5f;
    QTest::newRow("letters") << "abc" << 0.0f;
    QTest::newRow("blanks only") << "  " << 0.0f;
    QTest::newRow("blanks before") << "  12" << 12.0f;
    // LeadingNumber delivers 1e40, which no float can hold. The period stops at the largest float
    // instead of turning infinite, and on the negative side at its opposite.
    QTest::newRow("beyond a float") << "1e40" << LargestFloat;
    QTest::newRow("beyond a double") << "1e999" << LargestFloat;
    QTest::newRow("below a float") << "-1e40" << -LargestFloat;
}

void EngineTest::doLen()
{
    QFETCH(QString, text);
    QFETCH(float, period);
    LightRig rig;
    rig.text2.setText(text);
    // A known start value, so that the row with the empty field can tell a period that was kept
    // from one that was set.
    rig.trainer.Period = 5;
    rig.trainer.DoLen();
    QCOMPARE(rig.trainer.Period, period);
    QCOMPARE(rig.trainer.ShownPeriod, period);
    // DoLen reads the field without tidying it: "10s" must still stand there afterwards.
    QCOMPARE(rig.text2.text(), text);
}

void EngineTest::doAlt_data()
{
    // The start of the text picks the lit picture and its last character the dark one, in either
    // case of letter. A character that names no picture leaves that side as it was, which is why
    // some rows choose red beforehand.
    QTest::addColumn<QStringList>("earlier"); // colour texts chosen before, from the window's start
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("dark");

    QTest::newRow("empty") << QStringList{} << "" << "litew.ico" << "liteb.ico";
    // An empty text does not keep the earlier pictures: both sides go back to litew.ico and
    // liteb.ico.
    QTest::newRow("empty after red") << QStringList{"R"} << "" << "litew.ico" << "liteb.ico";
    QTest::newRow("R") << QStringList{} << "R" << "liter.ico" << "liter.ico";
    QTest::newRow("WR") << QStringList{} << "WR" << "litew.ico" << "liter.ico";
    QTest::newRow("RW") << QStringList{} << "RW" << "liter.ico" << "litew.ico";
    // The G in the middle has no effect, for the pictures come from the two ends of the text.
    QTest::newRow("WGR") << QStringList{} << "WGR" << "litew.ico" << "liter.ico";
    QTest::newRow("r") << QStringList{} << "r" << "liter.ico" << "liter.ico";
    QTest::newRow("G") << QStringList{} << "G" << "liteg.ico" << "liteg.ico";
    QTest::newRow("vy") << QStringList{} << "vy" << "litevi.ico" << "litey.ico";
    // At the start the lit side already has the white picture and the dark side has none, shown as
    // "-". X changes neither.
    QTest::newRow("X at start") << QStringList{} << "X" << "litew.ico" << "-";
    QTest::newRow("X after red") << QStringList{"R"} << "X" << "liter.ico" << "liter.ico";
    // The blank is the last character and names no picture, so the dark side keeps the red from
    // before. The next row is its mirror image.
    QTest::newRow("W and a blank") << QStringList{"R"} << "W " << "litew.ico" << "liter.ico";
    QTest::newRow("a blank and W") << QStringList{"R"} << " W" << "liter.ico" << "litew.ico";
    // The last character, U, names no picture by itself, so the dark side stays red.
    QTest::newRow("BU") << QStringList{"R"} << "BU" << "litebu.ico" << "liter.ico";
}

void EngineTest::doAlt()
{
    QFETCH(QStringList, earlier);
    QFETCH(QString, colour);
    QFETCH(QString, lit);
    QFETCH(QString, dark);
    LightRig rig;
    // Running DoAlt for the earlier texts brings the trainer into the state a user would have left
    // it in, pictures included.
    for (const QString &text : earlier) {
        rig.colour.setText(text);
        rig.trainer.DoAlt();
    }
    rig.colour.setText(colour);
    rig.flash.setVisible(true);
    // Every call puts the lit picture on the lamp afresh, even when it did not change.
    for (int call = 1; call <= 2; ++call) {
        const int loads = rig.flash.pictureLoads();
        rig.trainer.DoAlt();
        QCOMPARE(rig.flash.pictureLoads(), loads + 1);
        // Capitals are used for the trainer's own copy of the text, while the field keeps what was
        // typed, as checked below.
        QCOMPARE(rig.trainer.ColourText, colour.toUpper());
        QCOMPARE(LightRig::pictureName(rig.trainer.OnPicture), lit);
        QCOMPARE(LightRig::pictureName(rig.trainer.OffPicture), dark);
        QCOMPARE(LightRig::pictureName(rig.flash.picture()), lit);
        QCOMPARE(rig.colour.text(), colour);
        QVERIFY(rig.flash.isVisible());
    }
}

void EngineTest::playsPattern_data()
{
    // Steps use the notation of fillPattern. Cursor ends at the column where the play stopped, and
    // that is the end mark's column or the one behind the last.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("swapping"); // played by DoAltSeq, else by DoSeq
    QTest::addColumn<QList<qint64>>("armed");
    QTest::addColumn<float>("cursor");
    QTest::addColumn<bool>("shownAfter");

    // Fifty pairs make 100 steps, enough to leave no room for an end mark. The play then has to
    // stop by itself with the cursor at 100.
    const QString hundred = repeated(50, "0.5L 0.5D");
    // The lamp is shown before every play.
    QTest::newRow("end mark in column 0") << "" << false << QList<qint64>{} << 0.0f << true;
    // An empty pattern shows how the two players differ: DoAltSeq leaves the lamp dark, DoSeq
    // leaves it as it found it.
    QTest::newRow("end mark in column 0, swapping") << "" << true << QList<qint64>{} << 0.0f << false;
    QTest::newRow("no end mark") << hundred << false << QList<qint64>(100, 500) << 100.0f << false;
    QTest::newRow("no end mark, swapping") << hundred << true << QList<qint64>(100, 500) << 100.0f << false;
    // A step of 999 s is taken for the end mark whatever its light, so the play ends at column 1
    // and the dark step behind it is not reached.
    QTest::newRow("999 s is the end mark") << "0.5D 999L 0.5D" << false << QList<qint64>{500} << 1.0f << false;
    QTest::newRow("ends lit") << "0.5D 1L" << false << QList<qint64>{500, 1000} << 2.0f << true;
    QTest::newRow("ends dark") << "1L 0.5D" << false << QList<qint64>{1000, 500} << 2.0f << false;
    QTest::newRow("units") << "0.0625L 0.125D 0.25L 0.5D 2L" << false << QList<qint64>{62, 125, 250, 500, 2000}
                           << 5.0f << true;
    // Steps of zero, negative, undefined or vanishing length arm no wait, but the cursor passes
    // over them, so it ends at 5 after a single wait.
    QTest::newRow("skipped steps") << "0D -1L nanD 0.0005D 0.5L" << false << QList<qint64>{500} << 5.0f << true;
    // The lamp was shown before and is dark afterwards without one wait, so a skipped step still
    // switches the lamp.
    QTest::newRow("only skipped steps") << "0L -2D" << false << QList<qint64>{} << 2.0f << false;
    QTest::newRow("clamped steps") << "70D 1e30L 65.535D" << false << QList<qint64>{65535, 65535, 65535} << 3.0f
                                   << false;
}

void EngineTest::playsPattern()
{
    QFETCH(QString, steps);
    QFETCH(bool, swapping);
    QFETCH(QList<qint64>, armed);
    QFETCH(float, cursor);
    QFETCH(bool, shownAfter);
    LightRig rig;
    fillPattern(rig.trainer.Pattern, steps);
    rig.trainer.ShownPeriod = 7.25f;
    rig.flash.setVisible(true);
    int ended = 0;
    const auto then = [&ended] { ++ended; };
    swapping ? rig.trainer.DoAltSeq(then) : rig.trainer.DoSeq(then);
    // Read before the clock moves: the call itself writes ShownPeriod into the field, it does not
    // wait for a tick.
    QCOMPARE(rig.text2.text(), QStringLiteral("7.25"));
    const qint64 elapsed = rig.playToEnd();
    QCOMPARE(rig.clock.armedIntervals(), armed);
    QCOMPARE(elapsed, sum(armed)); // skipped steps take no time
    QCOMPARE(rig.trainer.Cursor, cursor);
    QCOMPARE(rig.flash.isVisible(), shownAfter);
    // The callback has to come exactly once, also for patterns that arm no wait at all.
    QCOMPARE(ended, 1);
    QVERIFY(!rig.trainer.playing());
}

void EngineTest::lampOnsets_data()
{
    // Times are milliseconds from the start of the play. An empty period leaves the
    // characteristic's own length in force.
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QList<qint64>>("onsets");
    QTest::addColumn<QList<qint64>>("offsets");
    QTest::addColumn<qint64>("end");

    QTest::newRow("Fl(2+1)") << "Fl(2+1)" << "" << QList<qint64>{0, 1000, 4000} << QList<qint64>{500, 1500, 4500}
                             << qint64(15000);
    // Each half of a flash is 62 ms and not 62.5, so 21 flashes take 21 * 124 = 2604 ms and not
    // 2625.
    QTest::newRow("UQ") << "UQ" << "" << every(0, 124, 21) << every(62, 124, 21) << qint64(2604);
    // Eleven flashes, the last one lit from 5000 to 5250, and then 6 s of dark that complete the
    // 11250 ms.
    QTest::newRow("IQ") << "IQ" << "" << every(0, 500, 11) << every(250, 500, 11) << qint64(11250);
    // The light is on when the play ends, and the end does not switch it off. That leaves one
    // offset fewer than onsets.
    QTest::newRow("Oc(2), lit at the end") << "Oc(2)" << "" << QList<qint64>{500, 1500} << QList<qint64>{1000}
                                           << qint64(5000);
    QTest::newRow("Mo(A)") << "Mo(A)" << "" << QList<qint64>{0, 500} << QList<qint64>{250, 1250} << qint64(5000);
    // A period of 0.5 s is used up by the flash, so the dark rest has no length and is skipped.
    QTest::newRow("Fl, last step nothing") << "Fl" << "0.5" << QList<qint64>{0} << QList<qint64>{500} << qint64(500);
}

void EngineTest::lampOnsets()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, period);
    QFETCH(QList<qint64>, onsets);
    QFETCH(QList<qint64>, offsets);
    QFETCH(qint64, end);
    LightRig rig;
    rig.build(characteristic, {}, period);
    QCOMPARE(rig.playToEnd(), end);
    QCOMPARE(rig.onsets(), onsets);
    QCOMPARE(rig.offsets(), offsets);
}

void EngineTest::armsStepWaits_data()
{
    // These rows look at the waits themselves, above all where the period is too short, too long
    // or unreadable and the rest of the play has to be skipped or cut.
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QList<qint64>>("armed");

    QTest::newRow("Fl, period 0.5") << "Fl" << "0.5" << QList<qint64>{500};
    // The rest would be -1 - 0.5 = -1.5 s and is skipped. The flash itself does not depend on the
    // period.
    QTest::newRow("Fl, negative period") << "Fl" << "-1" << QList<qint64>{500};
    // The rest of 99.5 s exceeds the longest wait and is cut to 65535 ms, so this play is shorter
    // than the period asked for.
    QTest::newRow("Fl, period 100") << "Fl" << "100" << QList<qint64>{500, 65535};
    QTest::newRow("F, period of letters") << "F" << "abc" << QList<qint64>{};
    QTest::newRow("F, period 1e40") << "F" << "1e40" << QList<qint64>{65535};
    QTest::newRow("Oc(7)") << "Oc(7)" << "" << QList<qint64>(14, 500);
    // The 21 waits are eleven flashes and the ten gaps between them, 5250 ms in all. A period of 4
    // s leaves nothing for a closing dark, but it does not cut the flashes short.
    QTest::newRow("IQ, period 4") << "IQ" << "4" << QList<qint64>(21, 250);
    // The eight waits add up to 3500 ms, exactly the period.
    QTest::newRow("Mo(J), period 3.5") << "Mo(J)" << "3.5" << QList<qint64>{250, 250, 750, 250, 750, 250, 750, 250};
    QTest::newRow("Fl(-50+55)") << "Fl(-50+55)" << "" << QList<qint64>(99, 500);
}

void EngineTest::armsStepWaits()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, period);
    QFETCH(QList<qint64>, armed);
    LightRig rig;
    rig.build(characteristic, {}, period);
    QCOMPARE(rig.playToEnd(), sum(armed));
    QCOMPARE(rig.clock.armedIntervals(), armed);
}

void EngineTest::swapsPictures_data()
{
    // The looks column lists the lamp's changes as time, on or off, and picture, with "-" for no
    // picture.
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("looks");
    QTest::addColumn<QString>("lit");     // OnPicture after the play
    QTest::addColumn<QString>("dark");    // OffPicture after the play
    QTest::addColumn<QString>("colourAfter");
    QTest::addColumn<int>("loads");      // pictures read from their files

    // The two colours share the 5 s evenly. At the end the lamp is dark, the white picture is back
    // and the dark side has none, so the next light starts from a known state.
    QTest::newRow("Al.WR") << "Al.WR" << "" << "" << "0 on litew.ico, 2500 on liter.ico, 5000 off litew.ico"
                           << "litew.ico" << "-" << "WR" << 4;
    // The colour in the characteristic replaces the R typed before and reaches the field in the
    // case it was written in. Half of 8 s gives the change at 4000.
    QTest::newRow("al.gy, period 8") << "al.gy" << "R" << "8" << "0 on liteg.ico, 4000 on litey.ico, 8000 off litew.ico"
                                     << "litew.ico" << "-" << "gy" << 4;
    QTest::newRow("Al. with a ship last") << QStringLiteral("Al.R\U0001F6A2") << "" << ""
                                          << "0 on liter.ico, 2500 on -, 5000 off litew.ico" << "litew.ico" << "-"
                                          << QStringLiteral("R\U0001F6A2") << 4;
    // After the flash the lamp stays on with the fixed picture for the rest of the period, and the
    // pictures are not put back afterwards as they are for Al.
    QTest::newRow("FFl, red") << "FFl" << "R" << "" << "0 on liter.ico, 500 on litef.ico, 5000 off litef.ico"
                              << "liter.ico" << "litef.ico" << "R" << 3;
    QTest::newRow("FFl, period 10") << "FFl" << "" << "10" << "0 on litew.ico, 500 on litef.ico, 10000 off litef.ico"
                                    << "litew.ico" << "litef.ico" << "" << 3;
}

void EngineTest::swapsPictures()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, colour);
    QFETCH(QString, period);
    QFETCH(QString, looks);
    QFETCH(QString, lit);
    QFETCH(QString, dark);
    QFETCH(QString, colourAfter);
    QFETCH(int, loads);
    LightRig rig;
    // Counted from here, since building the rig may have loaded pictures already.
    const int loadsBefore = rig.flash.pictureLoads();
    rig.build(characteristic, colour, period);
    rig.playToEnd();
    QCOMPARE(rig.looks(), looks);
    QCOMPARE(LightRig::pictureName(rig.trainer.OnPicture), lit);
    QCOMPARE(LightRig::pictureName(rig.trainer.OffPicture), dark);
    QCOMPARE(rig.colour.text(), colourAfter);
    QCOMPARE(rig.flash.pictureLoads() - loadsBefore, loads);
}

void EngineTest::oneLightAtATime_data()
{
    // The first light, Al.WR, changes at 2500 and repeats after 5000 ms. The moments of the switch
    // are chosen against those two times.
    QTest::addColumn<int>("firstPlays");
    QTest::addColumn<qint64>("switchAt");
    QTest::addColumn<int>("firstPlaysStarted"); // plays of the first light that began before the switch

    // The first play begins inside startLight and needs no tick, so one play has started even at
    // time 0.
    QTest::newRow("before the first tick") << 5 << qint64(0) << 1;
    QTest::newRow("during a step") << 5 << qint64(1200) << 1;
    QTest::newRow("at a step's tick") << 5 << qint64(2500) << 1;
    // Plays begin at 0, 5000 and 10000, so the third is under way at 11200.
    QTest::newRow("during a later play") << 5 << qint64(11200) << 3;
    // The single play is over at 5000 and its light already closed. Starting the next one must not
    // close it a second time.
    QTest::newRow("after the first light ended") << 1 << qint64(6000) << 1;
}

void EngineTest::oneLightAtATime()
{
    QFETCH(int, firstPlays);
    QFETCH(qint64, switchAt);
    QFETCH(int, firstPlaysStarted);
    LightRig rig;
    Trainer &trainer = rig.trainer;
    int firstStarted = 0, firstClosed = 0, secondClosed = 0;
    bool closedDark = false, whiteBack = false;
    rig.text1.setText(QStringLiteral("Al.WR"));
    // The arguments are the number of plays, what starts one play, and what to do when the light
    // closes. The lamp and pictures are noted inside the closing call, because the second light
    // changes them right afterwards.
    trainer.startLight(firstPlays, [&] { ++firstStarted; trainer.DoPar(); }, [&] {
        ++firstClosed;
        closedDark = !rig.flash.isVisible();
        whiteBack = trainer.OffPicture.isEmpty() && trainer.OnPicture == QStringLiteral("/prog/litew.ico");
    });
    rig.clock.advance(switchAt);
    QCOMPARE(firstStarted, firstPlaysStarted);
    // Remembers how many waits the first light armed, so that those of the second can be cut out
    // of the list below.
    const qsizetype armedBefore = rig.clock.armedIntervals().size();
    rig.flash.clearHistory();

    rig.text1.setText(QStringLiteral("Fl"));
    trainer.startLight(1, [&] { trainer.DoPar(); }, [&] { ++secondClosed; });
    // Checked before the clock moves on: startLight closes the running light at once, before it
    // returns.
    QCOMPARE(firstClosed, 1);
    QVERIFY(closedDark);
    QVERIFY(whiteBack);
    QCOMPARE(secondClosed, 0);
    QVERIFY(trainer.playing());

    QCOMPARE(rig.playToEnd(), qint64(5000));
    QCOMPARE(firstStarted, firstPlaysStarted);
    QCOMPARE(firstClosed, 1);
    QCOMPARE(secondClosed, 1);
    QVERIFY(!trainer.lightRunning());
    // Exactly the second light's flash and dark. A first light that went on stepping would add its
    // own waits here.
    QCOMPARE(rig.clock.armedIntervals().mid(armedBefore), (QList<qint64>{500, 4500}));
    // From the switch on the lamp shows the second light only: white, on for 0.5 s from the switch.
    QList<qint64> onsets, offsets;
    for (const auto &shown : rig.flash.history()) {
        QCOMPARE(LightRig::pictureName(shown.picture), QStringLiteral("litew.ico"));
        QVERIFY(shown.at >= switchAt);
        (shown.visible ? onsets : offsets) << shown.at;
    }
    QCOMPARE(onsets, QList<qint64>{switchAt});
    QCOMPARE(offsets, QList<qint64>{switchAt + 500});
}

void EngineTest::stepClockArmsDeadlines_data()
{
    // Deadlines are what reached the timer, ticks are when the steps ended. A step passed over
    // shows up in ticks but not in deadlines, so that list may be the shorter one.
    QTest::addColumn<qint64>("lateTicks");
    QTest::addColumn<qint64>("stall"); // the window busy this long before the first tick
    QTest::addColumn<QList<qint64>>("intervals");
    QTest::addColumn<QList<qint64>>("deadlines"); // as the timer was given them
    QTest::addColumn<QList<qint64>>("ticks");

    // The play starts at 1000: a timer given intervals as deadlines would tick at once.
    QTest::newRow("on time") << qint64(0) << qint64(0) << QList<qint64>{500, 250, 62}
                             << QList<qint64>{1500, 1750, 1812} << QList<qint64>{1500, 1750, 1812};
    // Each tick 7 ms late; "now + interval" would tick at 1507, 1764, 1833.
    QTest::newRow("late ticks shift no later deadline") << qint64(7) << qint64(0) << QList<qint64>{500, 250, 62}
                                                        << QList<qint64>{1507, 1757, 1819}
                                                        << QList<qint64>{1507, 1757, 1819};
    // The steps that ended while the trainer was stopped are passed in the one late tick, never armed, so
    // no frame shows them; the step due now keeps its deadline.
    QTest::newRow("steps over while stopped are passed") << qint64(0) << qint64(350) << QList<qint64>{100, 100, 100, 500}
                                                         << QList<qint64>{1100, 1800}
                                                         << QList<qint64>{1350, 1350, 1350, 1800};
    // Due now, but with 5 ms left of it: passed too, and the next step keeps its deadline.
    QTest::newRow("less than a frame left is passed") << qint64(0) << qint64(795) << QList<qint64>{100, 100, 100, 500, 200}
                                                      << QList<qint64>{1100, 2000}
                                                      << QList<qint64>{1795, 1795, 1795, 1795, 2000};
    // Of the 500 ms step that ends at 1800, 17 ms are left at 1783, and it is armed. With 5 ms
    // left, in the row above, it was passed.
    QTest::newRow("a frame left is shown") << qint64(0) << qint64(783) << QList<qint64>{100, 100, 100, 500, 200}
                                           << QList<qint64>{1100, 1800, 2000}
                                           << QList<qint64>{1783, 1783, 1783, 1800, 2000};
    // A tick a little late passes no step, however short.
    QTest::newRow("short steps, late ticks") << qint64(3) << qint64(0) << QList<qint64>{10, 10, 5, 10}
                                             << QList<qint64>{1013, 1023, 1028, 1038}
                                             << QList<qint64>{1013, 1023, 1028, 1038};
    // After a stop of more steps than are passed, the schedule starts afresh from the step due then.
    QList<qint64> manySteps(StepClock::MostStepsPassed + 2, 1);
    // The first tick and the MostStepsPassed steps passed after it fall at 51000, which makes
    // size() - 1 entries. The last step is then counted from that moment, giving 51001 instead of
    // a deadline long gone.
    QTest::newRow("a very long stop starts afresh") << qint64(0) << qint64(50000) << manySteps
                                                    << QList<qint64>{1001, 51001}
                                                    << QList<qint64>(manySteps.size() - 1, 51000) + QList<qint64>{51001};
}

void EngineTest::stepClockArmsDeadlines()
{
    QFETCH(qint64, lateTicks);
    QFETCH(qint64, stall);
    QFETCH(QList<qint64>, intervals);
    QFETCH(QList<qint64>, deadlines);
    QFETCH(QList<qint64>, ticks);
    FakeClock clock;
    clock.advance(1000);
    // LateClock stands between the step clock and the fake one and adds the lateness, so the
    // deadlines recorded in the fake clock include it.
    LateClock late(clock, lateTicks);
    StepClock steps(late);
    QList<qint64> ticked;
    // Arms one wait and, from its tick, the next, as a play does. It is a std::function because a
    // lambda cannot call itself by name. The index is captured by value, since the parameter is
    // gone when the tick comes.
    std::function<void(qsizetype)> next = [&](qsizetype i) {
        if (i < intervals.size())
            steps.wait(intervals[i], [&, i] {
                ticked << clock.now();
                next(i + 1);
            });
    };
    steps.beginPlay();
    next(0);
    // The first wait has to be armed before the stall: the test is about a deadline that passes
    // while nothing can answer it.
    clock.stall(stall);
    clock.runUntilIdle();
    QCOMPARE(clock.armedDeadlines(), deadlines);
    QCOMPARE(ticked, ticks);
    // The schedule ends where the intervals put it, without the lateness of the ticks. The row
    // that starts afresh is the exception. Comparing with a QByteArray compares the tag's text and
    // not two pointers.
    QCOMPARE(steps.stepStart(), QTest::currentDataTag() == QByteArray("a very long stop starts afresh") ? 51001 : 1000 + sum(intervals));
}

void EngineTest::repetitionsKeepSchedule_data()
{
    // The onsets are given for one play without delay, and the test shifts them by whole plays and
    // by the lateness.
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<int>("plays");
    QTest::addColumn<qint64>("lateTicks");
    QTest::addColumn<QList<qint64>>("onsets"); // of one play, on time
    QTest::addColumn<qint64>("playLength");

    QTest::newRow("Fl x10") << "Fl" << 10 << qint64(0) << QList<qint64>{0} << qint64(5000);
    QTest::newRow("Fl x10, late ticks") << "Fl" << 10 << qint64(7) << QList<qint64>{0} << qint64(5000);
    QTest::newRow("Mo(A) x5, late ticks") << "Mo(A)" << 5 << qint64(3) << QList<qint64>{0, 500} << qint64(5000);
    QTest::newRow("Q x5, late ticks") << "Q" << 5 << qint64(5) << every(0, 500, 9) << qint64(4500);
    QTest::newRow("UQ x10, late ticks") << "UQ" << 10 << qint64(1) << every(0, 124, 21) << qint64(2604);
}

void EngineTest::repetitionsKeepSchedule()
{
    QFETCH(QString, characteristic);
    QFETCH(int, plays);
    QFETCH(qint64, lateTicks);
    QFETCH(QList<qint64>, onsets);
    QFETCH(qint64, playLength);
    LightRig rig(lateTicks);
    int closed = 0;
    rig.text1.setText(characteristic);
    rig.trainer.startLight(plays, [&] { rig.trainer.DoPar(); }, [&] { ++closed; });
    // A late tick delays the step it starts, never the steps after it.
    QCOMPARE(rig.playToEnd(), plays * playLength + lateTicks);
    QCOMPARE(closed, 1);
    QList<qint64> expected;
    for (int play = 0; play < plays; ++play)
        for (qint64 onset : onsets) {
            // The onset at 0 comes from startLight itself and is on time. Later ones come from a
            // tick and are late by one tick's delay: in the second play of Mo(A) the onset due at
            // 5500 is expected at 5503.
            const qint64 due = play * playLength + onset;
            expected << (due > 0 ? due + lateTicks : due);
        }
    QCOMPARE(rig.onsets(), expected);
    // Names the start of the last play outright. For Fl with 7 ms it is 45007, while a delay that
    // added up over the 18 waits before it would give 45126.
    QCOMPARE(rig.onsets().at((plays - 1) * onsets.size()), (plays - 1) * playLength + (plays > 1 ? lateTicks : 0));
}

void EngineTest::afterAStopTheLightGoesOnAtThePhaseDueNow_data()
{
    // Every row repeats its light long enough to be still playing when the stop is over; the chart
    // phases, for one, run 40 * 2000 = 80000 ms against a stop that ends at 60700.
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<int>("plays");
    QTest::addColumn<qint64>("stopAt");
    QTest::addColumn<qint64>("stopMs"); // the trainer stopped (SIGSTOP, a suspended machine) this long
    QTest::addColumn<QList<int>>("chartPhases"); // played as the chart lamp plays an entry, lit and dark by turns
    QTest::newRow("VQ, a minute") << "VQ" << 40 << qint64(1130) << qint64(60000) << QList<int>();
    QTest::newRow("Q, 2.37 s") << "Q" << 5 << qint64(4010) << qint64(2370) << QList<int>();
    // Stopped at 5100 in the second flash and woken at 5800: the flash should have ended at 5500,
    // so the lamp has to go dark at once.
    QTest::newRow("Fl, stopped within a flash") << "Fl" << 4 << qint64(5100) << qint64(700) << QList<int>();
    QTest::newRow("chart phases, a minute") << "" << 40 << qint64(700) << qint64(60000) << QList<int>{250, 250, 250, 1250};
}

void EngineTest::afterAStopTheLightGoesOnAtThePhaseDueNow()
{
    QFETCH(QString, characteristic);
    QFETCH(int, plays);
    QFETCH(qint64, stopAt);
    QFETCH(qint64, stopMs);
    QFETCH(QList<int>, chartPhases);
    // Two rigs play the same light, and the undisturbed one serves as the measure for the other.
    LightRig steady, stopped;
    for (LightRig *rig : {&steady, &stopped}) {
        rig->text1.setText(characteristic);
        // The rig pointer is captured by value, because the loop variable changes while the
        // callback is kept for later plays.
        rig->trainer.startLight(plays, [rig, chartPhases] {
            if (chartPhases.isEmpty())
                rig->trainer.DoPar();
            else
                rig->trainer.playPhases(chartPhases, [rig](int phase, qint64) { rig->flash.setVisible(phase % 2 == 0); });
        }, {});
    }
    const qint64 length = steady.playToEnd();
    stopped.clock.advance(stopAt);
    const qsizetype armedBefore = stopped.clock.armedIntervals().size();
    stopped.clock.stall(stopMs);
    // The time played before, the stop and the time after it add up to the undisturbed length, so
    // the stop neither stretches nor shortens the light.
    QCOMPARE(stopped.playToEnd() + stopAt + stopMs, length);

    // Not one step armed to a deadline already past: no burst of the missed phases.
    const QList<qint64> armedAfter = stopped.clock.armedIntervals().mid(armedBefore);
    // Needed before the next check, which an empty list would pass without proving anything.
    QVERIFY(!armedAfter.isEmpty());
    QVERIFY2(std::all_of(armedAfter.begin(), armedAfter.end(), [](qint64 ms) { return ms > 0; }),
             qPrintable(QString::number(*std::min_element(armedAfter.begin(), armedAfter.end()))));
    // From the moment it wakes, the lamp shows what the steady light shows.
    const auto shownAt = [](const LightRig &rig, qint64 t) {
        std::optional<RecordingLamp::Shown> last;
        for (const RecordingLamp::Shown &shown : rig.flash.history())
            if (shown.at <= t)
                last = shown;
        return last ? std::pair(last->visible, last->picture) : std::pair(false, QString());
    };
    // The changes of both lights serve as the moments to compare, so a change made by just one of
    // them is noticed whichever it is.
    for (const LightRig *rig : {&steady, &stopped})
        for (const RecordingLamp::Shown &shown : rig->flash.history())
            if (shown.at >= stopAt + stopMs)
                QCOMPARE(shownAt(stopped, shown.at), shownAt(steady, shown.at));
}

void EngineTest::chartPhasesAreToldTheirOnsets_data()
{
    QTest::addColumn<QList<int>>("phaseMs");
    QTest::addColumn<int>("plays");
    QTest::addColumn<qint64>("lateTicks");
    QTest::addColumn<QStringList>("told"); // phase@onset

    // The phases add up to 1750 ms, so the second play's first phase is told 1750 and its others
    // follow from there.
    QTest::newRow("two periods") << QList<int>{500, 1000, 250} << 2 << qint64(0)
                                 << QStringList{"0@0", "1@500", "2@1500", "0@1750", "1@2250", "2@3250"};
    // A phase of no length is shown at the onset of the next one, which follows at once.
    QTest::newRow("a phase of no length") << QList<int>{500, 0, 1000} << 1 << qint64(0)
                                          << QStringList{"0@0", "1@500", "2@500"};
    // Late ticks show late; the onsets they are told stay on the schedule.
    QTest::newRow("late ticks") << QList<int>{500, 1000} << 2 << qint64(7)
                                << QStringList{"0@0", "1@500", "0@1500", "1@2000"};
}

void EngineTest::chartPhasesAreToldTheirOnsets()
{
    QFETCH(QList<int>, phaseMs);
    QFETCH(int, plays);
    QFETCH(qint64, lateTicks);
    QFETCH(QStringList, told);
    LightRig rig(lateTicks);
    // Starting at 1000 shows that the callback is given times of the clock and not times since the
    // start of the light. The 1000 is taken off again when the text is written.
    rig.clock.advance(1000);
    QStringList seen;
    rig.trainer.startLight(plays, [&] {
        rig.trainer.playPhases(phaseMs, [&](int phase, qint64 onsetMs) {
            seen << QStringLiteral("%1@%2").arg(phase).arg(onsetMs - 1000);
        });
    }, {});
    rig.playToEnd();
    QCOMPARE(seen, told);
    QVERIFY(!rig.trainer.lightRunning());
}

QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
