#include "tests/core/light_rig.h"

#include <QTest>

using namespace vardelume;
using namespace vardelume::testing;

class CharacteristicsTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsOnePeriod_data();
    void buildsOnePeriod();
};

void CharacteristicsTest::buildsOnePeriod_data()
{
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("steps");

    QTest::newRow("Fl(2+1)") << "Fl(2+1)" << "" << "0.5L 0.5D 0.5L 0.5D 2D 0.5L 0.5D 10D";
    QTest::newRow("Fl(3) 10s") << "Fl(3) 10s" << "" << "0.5L 0.5D 0.5L 0.5D 0.5L 0.5D 2D";
}

void CharacteristicsTest::buildsOnePeriod()
{
    QFETCH(QString, characteristic);
    QFETCH(QString, period);
    QFETCH(QString, steps);
    LightRig rig;
    rig.build(characteristic, {}, period);
    QCOMPARE(rig.steps(), steps);
}

QTEST_GUILESS_MAIN(CharacteristicsTest)
#include "tst_characteristics.moc"
