// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_files.h"
#include "engine/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void buildTreeKeepsTheFilesBesideTheProgram();
    void installedProgramFindsShareVardelumeFromItself();
    void missingFilesNameTheFolderToMend_data();
    void missingFilesNameTheFolderToMend();

private:
    static void touch(const QString &path) { QVERIFY(QFile(path).open(QIODevice::WriteOnly)); }
};

void TestProgramFolder::buildTreeKeepsTheFilesBesideTheProgram()
{
    QTemporaryDir tree;
    QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("bin")));
    const QString bin = tree.filePath(QStringLiteral("bin"));
    QCOMPARE(vardelume::programFolderFor(bin), bin);
}

void TestProgramFolder::installedProgramFindsShareVardelumeFromItself()
{
    // Any prefix: the folder is found from where the program lies, not from where it was built for.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // ../share/vardelume unless the build was told other folders.
    const QString data = QDir::cleanPath(bin + u'/' + QStringLiteral(VARDELUME_DATA_FROM_PROGRAM));
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(vardelume::programFolderFor(bin), data);
}

void TestProgramFolder::missingFilesNameTheFolderToMend_data()
{
    QTest::addColumn<bool>("shareFolder");   // share/vardelume exists beside bin/
    QTest::addColumn<QString>("filesIn");    // where the files lie: "share", "bin" or ""
    QTest::addColumn<QStringList>("named");  // folders the line names, relative to the prefix; empty: no line

    QTest::newRow("installed, all there") << true << "share" << QStringList{};
    QTest::newRow("build tree, all beside the program") << false << "bin" << QStringList{};
    QTest::newRow("installed, files lost") << true << "" << QStringList{"share/vardelume"};
    QTest::newRow("installed, folder lost") << false << "" << QStringList{"share/vardelume", "bin"};
}

void TestProgramFolder::missingFilesNameTheFolderToMend()
{
    QFETCH(bool, shareFolder);
    QFETCH(QString, filesIn);
    QFETCH(QStringList, named);
    const QStringList names = vardelume::programFileNames();
    QVERIFY(names.contains(QStringLiteral("litew.ico")));
    QVERIFY(names.contains(QStringLiteral("TBVDHELP.HLP")));

    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString share = QDir::cleanPath(bin + u'/' + QStringLiteral(VARDELUME_DATA_FROM_PROGRAM));
    if (shareFolder)
        QVERIFY(QDir().mkpath(share));
    const QString filesFolder = filesIn == u"share" ? share : bin;
    for (const QString &name : names)
        if (!filesIn.isEmpty())
            touch(filesFolder + u'/' + name);
    if (filesIn.isEmpty() && shareFolder)
        touch(share + QStringLiteral("/litew.ico")); // one left, the others lost

    const QString line = vardelume::missingProgramFilesLine(bin);
    QCOMPARE(line.isEmpty(), named.isEmpty());
    for (const QString &folder : named)
        QVERIFY2(line.contains(QDir::toNativeSeparators(QDir::cleanPath(prefix.filePath(folder)))), qPrintable(line));
    if (!line.isEmpty()) {
        QVERIFY(line.contains(QStringLiteral("TBVDHELP.HLP")));
        QVERIFY(!line.contains(u'\n'));
    }
}

QTEST_APPLESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
