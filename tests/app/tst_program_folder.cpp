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
    void missingFilesAreNamedWithTheFolderSearched();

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

void TestProgramFolder::missingFilesAreNamedWithTheFolderSearched()
{
    const QStringList names = vardelume::programFileNames();
    QVERIFY(names.contains(QStringLiteral("litew.ico")));
    QVERIFY(names.contains(QStringLiteral("TBVDHELP.HLP")));

    QTemporaryDir folder;
    for (const QString &name : names)
        touch(folder.filePath(name));
    QVERIFY(vardelume::missingProgramFiles(folder.path()).isEmpty());
    QCOMPARE(vardelume::missingProgramFilesLine(folder.path()), QString());

    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("TBVDHELP.HLP"))));
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("liter.ico"))));
    QCOMPARE(vardelume::missingProgramFiles(folder.path()), QStringList({"liter.ico", "TBVDHELP.HLP"}));
    const QString line = vardelume::missingProgramFilesLine(folder.path());
    QVERIFY(line.contains(folder.path()));
    QVERIFY(line.contains(QStringLiteral("TBVDHELP.HLP")));
    QVERIFY(!line.contains(u'\n'));
}

QTEST_APPLESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
