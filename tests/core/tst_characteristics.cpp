// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/core/light_rig.h"

#include "characteristics/typed_tail.h"

#include <QTest>

using namespace vardelume;
using namespace vardelume::testing;

namespace {

const QString Flash = QStringLiteral("0.5L 0.5D");
const QString Eclipse = QStringLiteral("0.5D 0.5L");
const QString Quick = QStringLiteral("0.25L 0.25D");
const QString VeryQuick = QStringLiteral("0.125L 0.125D");
const QString UltraQuick = QStringLiteral("0.0625L 0.0625D");
const QString MorseA = QStringLiteral("0.25L 0.25D 0.75L 0.25D 3.5D");

// The element and gap steps of a Morse code written as dots and dashes.
QString morseSteps(const QString &code)
{
    QStringList out;
    for (QChar element : code)
        out << (element == u'.' ? QStringLiteral("0.25L 0.25D") : QStringLiteral("0.75L 0.25D"));
    return out.join(u' ');
}

} // namespace

class CharacteristicsTest : public QObject
{
    Q_OBJECT

private slots:
    void chartNotationBeyondWhatIsReadIsNamed_data();
    void chartNotationBeyondWhatIsReadIsNamed();
    void buildsOnePeriod_data();
    void buildsOnePeriod();
    void buildsNothing_data();
    void buildsNothing();
    void morseLetters_data();
    void morseLetters();
    void periodFieldCarriesOver_data();
    void periodFieldCarriesOver();
};

void CharacteristicsTest::buildsOnePeriod_data()
{
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown"); // the period field once the play has begun
    QTest::addColumn<QString>("lamp");  // the lit picture on the lamp

    // Single-phase, quick and interrupted lights at their default periods.
    QTest::newRow("F") << "F" << "" << "" << "5L" << "5" << "litew.ico";
    QTest::newRow("Oc") << "Oc" << "" << "" << "0.5D 4.5L" << "5" << "litew.ico";
    QTest::newRow("Iso") << "Iso" << "B" << "" << "2.5L 2.5D" << "5" << "litebu.ico";
    QTest::newRow("Fl") << "Fl" << "R" << "" << "0.5L 4.5D" << "5" << "liter.ico";
    QTest::newRow("LFl") << "LFl" << "" << "" << "2L 8D" << "10" << "litew.ico";
    QTest::newRow("Q") << "Q" << "" << "" << repeated(9, Quick) << "5" << "litew.ico";
    QTest::newRow("VQ") << "VQ" << "G" << "" << repeated(16, VeryQuick) << "5" << "liteg.ico";
    QTest::newRow("UQ") << "UQ" << "" << "" << repeated(21, UltraQuick) << "5" << "litew.ico";
    QTest::newRow("IQ") << "IQ" << "" << "" << joined({repeated(10, Quick), "0.25L 6D"}) << "10" << "litew.ico";
    QTest::newRow("IVQ") << "IVQ" << "" << "" << joined({repeated(11, VeryQuick), "0.125L 1.25D"}) << "5"
                         << "litew.ico";
    QTest::newRow("IUQ") << "IUQ" << "" << "" << joined({repeated(15, UltraQuick), "0.0625L 2D"}) << "5"
                         << "litew.ico";
    QTest::newRow("FFl") << "FFl" << "Y" << "" << "0.5L 4.5D" << "5" << "litey.ico";
    QTest::newRow("Al.WR") << "Al.WR" << "G" << "" << "2.5L 2.5D" << "5" << "litew.ico";
    QTest::newRow("al.rg") << "al.rg" << "" << "" << "2.5L 2.5D" << "5" << "liter.ico";

    // How the dispatcher reads the typed text and the period field.
    QTest::newRow("F and a blank") << "F " << "" << "" << "5L" << "5" << "litew.ico";
    QTest::newRow("Fl, period 10") << "Fl" << "" << "10" << "0.5L 9.5D" << "10" << "litew.ico";
    QTest::newRow("Fl 3s") << "Fl 3s" << "" << "" << "0.5L 4.5D" << "5" << "litew.ico";
    QTest::newRow("Iso 4") << "Iso 4" << "" << "" << "2.5L 2.5D" << "5" << "litew.ico";
    QTest::newRow("Iso 4, period 8") << "Iso 4" << "" << "8" << "4L 4D" << "8" << "litew.ico";
    QTest::newRow("FL") << "FL" << "" << "" << "0.5L 4.5D" << "5" << "litew.ico";
    QTest::newRow("fl") << "fl" << "" << "" << "0.5L 4.5D" << "5" << "litew.ico";
    QTest::newRow("Q, period 10") << "Q" << "" << "10" << repeated(18, Quick) << "10" << "litew.ico";
    QTest::newRow("Q, negative period") << "Q" << "" << "-5" << "" << "-5" << "litew.ico";
    QTest::newRow("IVQ, period 20") << "IVQ" << "" << "20" << joined({repeated(11, VeryQuick), "0.125L 1.25D"})
                                    << "20" << "litew.ico";
    QTest::newRow("Q(6)") << "Q(6)" << "" << "" << joined({repeated(6, Flash), "4D"}) << "10" << "litew.ico";
    QTest::newRow("Q(2+1)") << "Q(2+1)" << "" << "" << joined({repeated(2, Flash), "3D"}) << "5" << "litew.ico";
    QTest::newRow("period 2.5") << "F" << "" << "2.5" << "2.5L" << "2.5" << "litew.ico";
    QTest::newRow("period 10s") << "F" << "" << "10s" << "10L" << "10" << "litew.ico";

    // Grouped and composite lights.
    QTest::newRow("Fl(3) 10s") << "Fl(3) 10s" << "R" << "" << joined({repeated(3, Flash), "2D"}) << "5"
                               << "liter.ico";
    QTest::newRow("Fl(3) 10s, period 10") << "Fl(3) 10s" << "" << "10" << joined({repeated(3, Flash), "7D"}) << "10"
                                          << "litew.ico";
    QTest::newRow("Q(4)") << "Q(4)" << "g" << "" << joined({repeated(4, Flash), "6D"}) << "10" << "liteg.ico";
    QTest::newRow("VQ(6)") << "VQ(6)" << "Y" << "" << joined({repeated(6, VeryQuick), "8.5D"}) << "10"
                           << "litey.ico";
    QTest::newRow("VQ(3)") << "VQ(3)" << "" << "" << joined({repeated(3, VeryQuick), "4.25D"}) << "5"
                           << "litew.ico";
    QTest::newRow("Oc(2)") << "Oc(2)" << "B" << "" << joined({repeated(2, Eclipse), "3L"}) << "5" << "litebu.ico";
    QTest::newRow("Fl(2+1)") << "Fl(2+1)" << "WR" << "" << "0.5L 0.5D 0.5L 0.5D 2D 0.5L 0.5D 10D" << "15"
                             << "litew.ico";
    QTest::newRow("Fl(3+2)") << "Fl(3+2)" << "" << ""
                             << joined({repeated(3, Flash), "3D", repeated(2, Flash), "7D"}) << "15" << "litew.ico";
    QTest::newRow("Oc(2+1)") << "Oc(2+1)" << "V" << "" << "0.5D 0.5L 0.5D 0.5L 2L 0.5D 0.5L 10L" << "15"
                             << "litevi.ico";
    QTest::newRow("Fl(2+1), period 20") << "Fl(2+1)" << "" << "20" << "0.5L 0.5D 0.5L 0.5D 2D 0.5L 0.5D 15D"
                                        << "20" << "litew.ico";
    QTest::newRow("Oc(2+1), period 20") << "Oc(2+1)" << "" << "20" << "0.5D 0.5L 0.5D 0.5L 2L 0.5D 0.5L 15L"
                                        << "20" << "litew.ico";
    QTest::newRow("Fl(6)") << "Fl(6)" << "" << "" << joined({repeated(6, Flash), "4D"}) << "10" << "litew.ico";
    QTest::newRow("Oc(7)") << "Oc(7)" << "" << "" << joined({repeated(7, Eclipse), "-2L"}) << "5" << "litew.ico";
    QTest::newRow("Fl(4+4)") << "Fl(4+4)" << "" << ""
                             << joined({repeated(4, Flash), "4D", repeated(4, Flash), "3D"}) << "15" << "litew.ico";

    // Reading the counts.
    QTest::newRow("Fl(3") << "Fl(3" << "" << "" << joined({repeated(3, Flash), "2D"}) << "5" << "litew.ico";
    QTest::newRow("Fl(x)") << "Fl(x)" << "" << "" << "5D" << "5" << "litew.ico";
    QTest::newRow("Fl()") << "Fl()" << "" << "" << "5D" << "5" << "litew.ico";
    QTest::newRow("Fl(0)") << "Fl(0)" << "" << "" << "5D" << "5" << "litew.ico";
    QTest::newRow("Fl(-2)") << "Fl(-2)" << "" << "" << "5D" << "5" << "litew.ico";
    QTest::newRow("Oc(x)") << "Oc(x)" << "" << "" << "5L" << "5" << "litew.ico";
    QTest::newRow("Fl(2.5)") << "Fl(2.5)" << "" << "" << joined({repeated(2, Flash), "3D"}) << "5" << "litew.ico";
    QTest::newRow("Fl(3.5)") << "Fl(3.5)" << "" << "" << joined({repeated(4, Flash), "6D"}) << "10" << "litew.ico";
    QTest::newRow("Fl(2+)") << "Fl(2+)" << "" << "" << joined({repeated(2, Flash), "2D 11D"}) << "15" << "litew.ico";
    QTest::newRow("Oc(2+)") << "Oc(2+)" << "" << "" << joined({repeated(2, Eclipse), "2L 11L"}) << "15"
                            << "litew.ico";
    QTest::newRow("Fl(2 + 1)") << "Fl(2 + 1)" << "" << "" << "0.5L 0.5D 0.5L 0.5D 2D 0.5L 0.5D 10D" << "15"
                               << "litew.ico";

    // Builds that need more columns than the pattern has: the columns that exist are written.
    QTest::newRow("Oc(60)") << "Oc(60)" << "" << "" << repeated(50, Eclipse) + " | no end mark" << "5"
                            << "litew.ico";
    QTest::newRow("Oc(25+25)") << "Oc(25+25)" << "" << ""
                               << joined({repeated(25, Eclipse), "2L", repeated(24, Eclipse), "0.5D | no end mark"})
                               << "15" << "litew.ico";
    QTest::newRow("Fl(-50+55)") << "Fl(-50+55)" << "" << ""
                                << joined({"-50D", repeated(49, Flash), "0.5L | no end mark"}) << "15" << "litew.ico";
    QTest::newRow("Q, period 30") << "Q" << "" << "30" << repeated(50, Quick) + " | no end mark" << "30"
                                  << "litew.ico";

    // Morse lights.
    QTest::newRow("Mo(A)") << "Mo(A)" << "V" << "" << MorseA << "5" << "litevi.ico";
    QTest::newRow("Mo(U)") << "Mo(U)" << "" << "" << "0.25L 0.25D 0.25L 0.25D 0.75L 0.25D 3D" << "5" << "litew.ico";
    QTest::newRow("Mo(E)") << "Mo(E)" << "" << "" << "0.25L 0.25D 4.5D" << "5" << "litew.ico";
    QTest::newRow("Mo(a)") << "Mo(a)" << "" << "" << MorseA << "5" << "litew.ico";
    QTest::newRow("MO(A)") << "MO(A)" << "" << "" << MorseA << "5" << "litew.ico";
    QTest::newRow("mo(A") << "mo(A" << "" << "" << MorseA << "5" << "litew.ico";
    QTest::newRow("Mo(AB)") << "Mo(AB)" << "" << "" << MorseA << "5" << "litew.ico";
    QTest::newRow("Mo(A) 10") << "Mo(A) 10" << "" << "" << MorseA << "5" << "litew.ico";
    QTest::newRow("Mo(E), period 10") << "Mo(E)" << "" << "10" << "0.25L 0.25D 9.5D" << "10" << "litew.ico";
    QTest::newRow("Mo(J), period 3.5") << "Mo(J)" << "" << "3.5" << morseSteps(".---") + " 0D" << "3.5"
                                       << "litew.ico";
    QTest::newRow("Mo(K), period 3.5") << "Mo(K)" << "" << "3.5" << morseSteps("-.-") + " 1D" << "3.5"
                                       << "litew.ico";
}

void CharacteristicsTest::buildsOnePeriod()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, colour);
    QFETCH(QString, period);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, lamp);
    LightRig rig;
    rig.build(characteristic, colour, period);
    QCOMPARE(rig.steps(), steps);
    QCOMPARE(rig.text2.text(), shown);
    QCOMPARE(LightRig::pictureName(rig.flash.picture()), lamp);
}

void CharacteristicsTest::buildsNothing_data()
{
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("picturesChosen");

    // Matches no entry: the lamp, its pictures and the period field are left alone.
    QTest::newRow("xyz") << "xyz" << "7" << "7" << false;
    QTest::newRow("empty") << "" << "" << "" << false;
    QTest::newRow("F 5s") << "F 5s" << "" << "" << false;
    QTest::newRow("Fl.") << "Fl." << "" << "" << false;
    QTest::newRow("Q 1") << "Q 1" << "" << "" << false;
    QTest::newRow("Mo") << "Mo" << "" << "" << false;

    // Counts over a builder's limit, or beyond 16 bits after rounding or doubling: refused after the
    // colours are chosen.
    QTest::newRow("Fl(7)") << "Fl(7)" << "" << "" << true;
    QTest::newRow("Fl(10)") << "Fl(10)" << "" << "" << true;
    QTest::newRow("Q(7)") << "Q(7)" << "" << "" << true;
    QTest::newRow("VQ(7)") << "VQ(7)" << "" << "" << true;
    QTest::newRow("Fl(5+4)") << "Fl(5+4)" << "" << "" << true;
    QTest::newRow("Fl(6+2.4), m not rounded") << "Fl(6+2.4)" << "" << "" << true;
    QTest::newRow("Fl(9e9)") << "Fl(9e9)" << "" << "" << true;
    QTest::newRow("Q(9e9)") << "Q(9e9)" << "3" << "3" << true;
    QTest::newRow("VQ(9e9)") << "VQ(9e9)" << "" << "" << true;
    QTest::newRow("Oc(9e9)") << "Oc(9e9)" << "" << "" << true;
    QTest::newRow("Oc(2e4), doubled") << "Oc(2e4)" << "" << "" << true;
    QTest::newRow("Fl(2e4), doubled") << "Fl(2e4)" << "" << "" << true;
    QTest::newRow("Fl(1+9e9)") << "Fl(1+9e9)" << "" << "" << true;
    QTest::newRow("Oc(1+2e4), doubled") << "Oc(1+2e4)" << "" << "" << true;

    // No letter A to Z after the parenthesis: the empty period field still gets 5.
    QTest::newRow("Mo(5)") << "Mo(5)" << "" << "5" << false;
    QTest::newRow("Mo( A)") << "Mo( A)" << "" << "5" << false;
    QTest::newRow("Mo()") << "Mo()" << "" << "5" << false;
    QTest::newRow("Mo(") << "Mo(" << "" << "5" << false;
    QTest::newRow("Mo(5), period 8") << "Mo(5)" << "8" << "8" << false;
    QTest::newRow("Mo(É)") << QString::fromUtf8("Mo(É)") << "" << "5" << false;
    // Letters that only change case into A to Z are no letters A to Z.
    QTest::newRow("Mo(dotted capital I)") << QStringLiteral("Mo(\u0130)") << "" << "5" << false;
    QTest::newRow("Mo(dotless i)") << QStringLiteral("Mo(\u0131)") << "" << "5" << false;
    QTest::newRow("Mo(long s)") << QStringLiteral("Mo(\u017F)") << "" << "5" << false;
    QTest::newRow("Mo(Kelvin sign)") << QStringLiteral("Mo(\u212A)") << "" << "5" << false;
    QTest::newRow("Mo(emoji)") << QStringLiteral("Mo(\U0001F6A2)") << "" << "5" << false;
}

void CharacteristicsTest::buildsNothing()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, period);
    QFETCH(QString, shown);
    QFETCH(bool, picturesChosen);
    LightRig rig;
    rig.build(QStringLiteral("Fl(3)")); // an earlier white light, ended dark
    rig.playToEnd();
    const int loadsBefore = rig.flash.pictureLoads();
    const qsizetype armedBefore = rig.clock.armedIntervals().size();
    rig.build(characteristic, QStringLiteral("R"), period);
    QVERIFY(rig.patternCleared()); // nothing left of the earlier light either
    QCOMPARE(rig.text2.text(), shown);
    QCOMPARE(rig.flash.pictureLoads() > loadsBefore, picturesChosen);
    QCOMPARE(rig.trainer.OnPicture == QStringLiteral("/prog/liter.ico"), picturesChosen);
    QVERIFY(!rig.trainer.playing());
    QVERIFY(!rig.clock.anyTimerActive());
    QCOMPARE(rig.clock.armedIntervals().size(), armedBefore);
    QVERIFY(!rig.flash.isVisible());
}

void CharacteristicsTest::morseLetters_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("finalAt5");
    QTest::addColumn<int>("endMark");

    QTest::newRow("A") << "A" << ".-" << 3.5 << 5;
    QTest::newRow("B") << "B" << "-..." << 2.5 << 9;
    QTest::newRow("C") << "C" << "-.-." << 2.0 << 9;
    QTest::newRow("D") << "D" << "-.." << 3.0 << 7;
    QTest::newRow("E") << "E" << "." << 4.5 << 3;
    QTest::newRow("F") << "F" << "..-." << 2.5 << 9;
    QTest::newRow("G") << "G" << "--." << 2.5 << 7;
    QTest::newRow("H") << "H" << "...." << 3.0 << 9;
    QTest::newRow("I") << "I" << ".." << 4.0 << 5;
    QTest::newRow("J") << "J" << ".---" << 1.5 << 9;
    QTest::newRow("K") << "K" << "-.-" << 2.5 << 7;
    QTest::newRow("L") << "L" << ".-.." << 2.5 << 9;
    QTest::newRow("M") << "M" << "--" << 3.0 << 5;
    QTest::newRow("N") << "N" << "-." << 3.5 << 5;
    QTest::newRow("O") << "O" << "---" << 2.0 << 7;
    QTest::newRow("P") << "P" << ".--." << 2.0 << 9;
    QTest::newRow("Q") << "Q" << "--.-" << 1.5 << 9;
    QTest::newRow("R") << "R" << ".-." << 3.0 << 7;
    QTest::newRow("S") << "S" << "..." << 3.5 << 7;
    QTest::newRow("T") << "T" << "-" << 4.0 << 3;
    QTest::newRow("U") << "U" << "..-" << 3.0 << 7;
    QTest::newRow("V") << "V" << "...-" << 2.5 << 9;
    QTest::newRow("W") << "W" << ".--" << 2.5 << 7;
    QTest::newRow("X") << "X" << "-..-" << 2.0 << 9;
    QTest::newRow("Y") << "Y" << "-.--" << 1.5 << 9;
    QTest::newRow("Z") << "Z" << "--.." << 2.0 << 9;
}

void CharacteristicsTest::morseLetters()
{
    QFETCH(QString, letter);
    QFETCH(QString, code);
    QFETCH(double, finalAt5);
    QFETCH(int, endMark);
    {
        LightRig rig;
        rig.build(QStringLiteral("Mo(%1)").arg(letter));
        QCOMPARE(rig.steps(), morseSteps(code) + QStringLiteral(" %1D").arg(finalAt5));
        QCOMPARE(rig.trainer.Pattern.duration(float(endMark)), EndMark);
        QVERIFY(rig.flash.isVisible()); // the first element is lit
        rig.playToEnd();
        QVERIFY(!rig.flash.isVisible()); // dark through the final step
        QCOMPARE(rig.trainer.Cursor, float(endMark));
    }
    // One play lasts the period exactly, whatever the period.
    for (const char *period : {"5", "7.3", "10", "60.1"}) {
        LightRig rig;
        rig.build(QStringLiteral("Mo(%1)").arg(letter), {}, QString::fromLatin1(period));
        double sum = 0;
        for (int c = 0; c < endMark; ++c)
            sum += double(rig.trainer.Pattern.duration(float(c)));
        QCOMPARE(sum, double(rig.trainer.Period));
        QCOMPARE(rig.trainer.Period, QString::fromLatin1(period).toFloat());
    }
}

void CharacteristicsTest::periodFieldCarriesOver_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");

    // The first light writes its period into the empty field; the second one reads it back.
    QTest::newRow("Fl(2) then Fl(5)") << "Fl(2)" << "Fl(5)" << joined({repeated(5, Flash), "0D"}) << "5";
    QTest::newRow("F then Q(4)") << "F" << "Q(4)" << joined({repeated(4, Flash), "1D"}) << "5";
    QTest::newRow("VQ(6) then Fl") << "VQ(6)" << "Fl" << "0.5L 9.5D" << "10";
    QTest::newRow("Mo() then LFl") << "Mo()" << "LFl" << "2L 3D" << "5";
    QTest::newRow("Mo(E) then Mo(E)") << "Mo(E)" << "Mo(E)" << "0.25L 0.25D 4.5D" << "5";
    QTest::newRow("refused Fl(7) then Fl(2)") << "Fl(7)" << "Fl(2)" << joined({repeated(2, Flash), "3D"}) << "5";
    QTest::newRow("xyz then IQ") << "xyz" << "IQ" << joined({repeated(10, Quick), "0.25L 6D"}) << "10";
}

void CharacteristicsTest::periodFieldCarriesOver()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    LightRig rig;
    rig.build(first);
    rig.playToEnd();
    rig.text1.setText(second);
    rig.trainer.DoPar();
    QCOMPARE(rig.steps(), steps);
    QCOMPARE(rig.text2.text(), shown);
}

void CharacteristicsTest::chartNotationBeyondWhatIsReadIsNamed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    const QString fields = QStringLiteral("%1: colour and period go in their fields; Chart entries plays it as charted");
    const QString notPlayed = QStringLiteral("%1: not played in this window; Chart entries plays it as charted");
    QTest::newRow("a group with colour and period") << "Fl(2)W.10s" << fields.arg("W.10s");
    QTest::newRow("a composite group, colours") << "Oc(2+1)WR" << fields.arg("WR");
    QTest::newRow("long-flashing, a period") << "LFl.10s" << fields.arg(".10s");
    QTest::newRow("quick six and a long flash") << "Q(6)+LFl" << notPlayed.arg("+LFl");
    QTest::newRow("isophase, a colour") << "Iso.W" << fields.arg(".W");
    QTest::newRow("Morse, a period") << "Mo(A)W 8s" << fields.arg("W 8s");
    QTest::newRow("alternating, a period") << "Al.WR 10s" << fields.arg("10s");
    QTest::newRow("all read") << "Fl(2+1)" << QString();
    QTest::newRow("a plain class") << "VQ" << QString();
    QTest::newRow("not a light the trainer knows") << "Fl.W.5s" << QString();
    QTest::newRow("a group not closed") << "Fl(2" << QString();
}

void CharacteristicsTest::chartNotationBeyondWhatIsReadIsNamed()
{
    QFETCH(QString, typed);
    QFETCH(QString, note);
    QCOMPARE(unreadTailNote(typed), note);
}

QTEST_GUILESS_MAIN(CharacteristicsTest)
#include "tst_characteristics.moc"
