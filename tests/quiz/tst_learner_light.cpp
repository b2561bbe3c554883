// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/learner_light.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include <QTest>

using namespace vardelume;

class LearnerLightTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheMistakeDiffers_data();
    void onlyTheMistakeDiffers();
};

static chart::ChartEntry entryOf(const QString &text)
{
    const chart::ReadResult read = chart::readChartEntry(text);
    if (!read.ok())
        qFatal("cannot read %s", qPrintable(text));
    return *read.entry;
}

void LearnerLightTest::onlyTheMistakeDiffers_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("sector");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("the count mistaken") << "Fl(3)G.10s" << 0 << "Fl(2)" << "Fl(2)G.10s";
    QTest::newRow("the colour mistaken") << "Fl(3)G.10s" << 0 << "Fl(3)R.10s" << "Fl(3)R.10s";
    QTest::newRow("white named for green") << "Fl(3)G.10s" << 0 << "Fl(3)W" << "Fl(3)W.10s";
    QTest::newRow("the rate mistaken") << "VQ.W" << 0 << "Q.W" << "Q.W";
    QTest::newRow("the period mistaken") << "Fl(3)G.10s" << 0 << "Fl(3)G.15s" << "Fl(3)G.15s";
    QTest::newRow("a period within a tenth") << "Fl(3)G.10s" << 0 << "Fl(3)G.10.5s" << "Fl(3)G.10s";
    QTest::newRow("sector light seen red, no colour named") << "Oc.WRG.6s" << 1 << "Fl.6s" << "Fl.R.6s";
    QTest::newRow("sector light named whole") << "Oc.WRG.6s" << 2 << "Iso.WRG" << "Iso.G.6s";
    QTest::newRow("a class the period cannot time") << "Fl.W.5s" << 0 << "Q(6)+LFl" << "Q(6)+LFl.W";
    QTest::newRow("its own period where the right one cannot time it") << "Fl.W.8.5s" << 0 << "Q(6)+LFl.W.9s" << "Q(6)+LFl.W.9s";
    QTest::newRow("the right light's usual period") << "Fl(3)G" << 0 << "Fl(2)" << "Fl(2)G.10s";
    QTest::newRow("a fixed light takes no period") << "F.G" << 0 << "Fl" << "Fl.G";
    QTest::newRow("a fixed light named flashing") << "Fl.G.4s" << 0 << "F" << "F.G";
}

void LearnerLightTest::onlyTheMistakeDiffers()
{
    QFETCH(QString, right);
    QFETCH(int, sector);
    QFETCH(QString, typed);
    QFETCH(QString, drawn);
    const chart::ChartEntry given = entryOf(typed);
    const chart::ChartEntry shown = asTheLearnerNamedIt(entryOf(right), sector, given, namesColours(typed, given));
    QCOMPARE(chart::int1Form(shown), chart::int1Form(entryOf(drawn)));
    QVERIFY(!chart::phasesOfOnePeriod(shown).isEmpty());
}

QTEST_GUILESS_MAIN(LearnerLightTest)
#include "tst_learner_light.moc"
