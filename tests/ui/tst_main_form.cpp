#include "tests/ui/main_form_rig.h"

#include "ui/twips.h"

using namespace vardelume;
using namespace vardelume::testing;

class MainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void startsNarrowWithItsControls();
};

void MainFormTest::startsNarrowWithItsControls()
{
    MainFormRig rig;
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("Tarrowby Vardelume"));
    QCOMPARE(rig.form.widthTwips(), 2868);
    QCOMPARE(rig.form.width(), twipsToPixels(2868));
    QVERIFY(!rig.label("Lights")->hasBorder());
    QVERIFY(rig.label("Go")->hasBorder());
    QVERIFY(rig.get<OptionButton>("Repeat5")->isChecked());
    QVERIFY(!rig.flash()->isVisible());
    QVERIFY(rig.flash()->hasPicture());
}

QTEST_MAIN(MainFormTest)
#include "tst_main_form.moc"
