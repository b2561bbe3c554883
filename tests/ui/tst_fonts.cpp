// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/fonts.h"

#include <QTest>

using namespace vardelume;

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void arialStandsInByMetrics_data();
    void arialStandsInByMetrics();
};

void FontsTest::arialStandsInByMetrics_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("Arial") << QStringList{"DejaVu Sans", "Nimbus Sans", "Liberation Sans", "Arial"} << "Arial";
    QTest::newRow("Liberation Sans") << QStringList{"DejaVu Sans", "Nimbus Sans", "Liberation Sans"}
                                     << "Liberation Sans";
    QTest::newRow("Nimbus Sans before DejaVu Sans") << QStringList{"DejaVu Sans", "Nimbus Sans"} << "Nimbus Sans";
    QTest::newRow("older Nimbus Sans") << QStringList{"DejaVu Sans", "Nimbus Sans L"} << "Nimbus Sans L";
}

void FontsTest::arialStandsInByMetrics()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    QCOMPARE(fontStandIn(u"Arial", [&](const QString &family) { return installed.contains(family); }), chosen);
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
