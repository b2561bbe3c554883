// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/enc_cells.h"
#include "enc_test_cell.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vardelume::chart;

namespace {

// Standard error captured while `read` runs: GDAL must print nothing of its own.
template<typename Read>
QByteArray standardErrorOf(Read read)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("stderr"));
    fflush(stderr);
    const int saved = dup(2);
    const int file = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    read();
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    QFile written(QString::fromLocal8Bit(path));
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The offset of the leader of the `index`th record of an ISO 8211 file: each leader starts with its
// record's length in five digits.
qsizetype recordAt(const QByteArray &bytes, int index)
{
    qsizetype at = 0;
    for (int k = 0; k < index && at + 5 < bytes.size(); ++k)
        at += bytes.mid(at, 5).toInt();
    return at;
}

} // namespace

class EncRefusalsTest : public QObject
{
    Q_OBJECT

private slots:
    void badInputIsRefusedOnOneLine_data();
    void badInputIsRefusedOnOneLine();
    void cellsThatReadAreKeptBesideOneThatDoesNot();
    void looksLikeEncCell_data();
    void looksLikeEncCell();
};

void EncRefusalsTest::badInputIsRefusedOnOneLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");   // the file the refusal names
    QTest::addColumn<QString>("reason");  // part of the reason
    QTest::newRow("cut short") << "short" << "CELL.000" << "record is short";
    QTest::newRow("damaged record") << "damaged" << "CELL.000" << "record appears to be corrupt";
    QTest::newRow("wrong magic") << "magic" << "CELL.000" << "";
    QTest::newRow("update alone") << "update alone" << "US4MD81M.001" << "an update, not a base cell";
    QTest::newRow("folder of updates") << "updates folder" << "cells" << "updates but no base cell";
    QTest::newRow("update out of order") << "gap" << "US4MD81M.000" << "update 2 is missing";
    QTest::newRow("update a pipe") << "update fifo" << "US4MD81M.000" << "not a regular file";
    QTest::newRow("2 GB") << "huge" << "CELL.000" << "larger than";
    QTest::newRow("FIFO") << "fifo" << "CELL.000" << "not a regular file";
    QTest::newRow("folder without cells") << "empty folder" << "cells" << "holds no cell";
    QTest::newRow("no file") << "missing" << "CELL.000" << "no such file";
}

void EncRefusalsTest::badInputIsRefusedOnOneLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("cells"));
    const QString cells = dir.filePath("cells"), cell = dir.filePath("CELL.000");
    const QByteArray bytes = cellBytes();
    QString path = cell;
    if (kind == "short") {
        QVERIFY(write(cell, bytes.left(bytes.size() / 3)));
    } else if (kind == "damaged") {
        QByteArray damaged = bytes;
        damaged.replace(recordAt(bytes, 2000), 5, "9x9x9");
        QVERIFY(write(cell, damaged));
    } else if (kind == "magic") {
        QByteArray wrong = bytes;
        wrong.replace(5, 4, "2XY0");
        QVERIFY(write(cell, wrong));
    } else if (kind == "update alone" || kind == "updates folder") {
        QVERIFY(QFile::copy(CellFolder + "/US4MD81M.001", cells + "/US4MD81M.001"));
        path = kind == "update alone" ? cells + "/US4MD81M.001" : cells;
    } else if (kind == "gap" || kind == "update fifo") {
        QVERIFY(QFile::copy(CellPath, cells + "/US4MD81M.000"));
        QVERIFY(QFile::copy(CellFolder + "/US4MD81M.001", cells + "/US4MD81M.001"));
        if (kind == "gap")
            QVERIFY(QFile::copy(CellFolder + "/US4MD81M.003", cells + "/US4MD81M.003"));
        else
            QCOMPARE(mkfifo(QFile::encodeName(cells + "/US4MD81M.002").constData(), 0600), 0);
        path = cells + "/US4MD81M.000";
    } else if (kind == "huge") {
        QFile file(cell);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(bytes.left(4096)) == 4096 && file.resize(2LL * 1024 * 1024 * 1024));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(cell).constData(), 0600), 0);
    } else if (kind == "empty folder") {
        QVERIFY(write(cells + "/README.TXT", "no cells here"));
        path = cells;
    }
    EncCells read;
    const QByteArray printed = standardErrorOf([&] { read = readEncCells(path); });
    QCOMPARE(printed, QByteArray());
    QVERIFY2(read.error.startsWith(named + " does not read as an ENC cell: "), qPrintable(read.error));
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    QVERIFY(!read.error.contains(u'\n'));
    QCOMPARE(read.lights.error, read.error);
}

// A folder of two cells, one damaged: the good cell's lights are read, the damaged one named.
void EncRefusalsTest::cellsThatReadAreKeptBesideOneThatDoesNot()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a/US4MD81M") && QDir(dir.path()).mkpath("b"));
    for (const char *name : {"US4MD81M.000", "US4MD81M.001", "US4MD81M.002", "US4MD81M.003"})
        QVERIFY(QFile::copy(CellFolder + u'/' + QLatin1String(name), dir.filePath("a/US4MD81M/") + QLatin1String(name)));
    QVERIFY(write(dir.filePath("b/BROKEN.000"), cellBytes().left(30)));
    const EncCells cells = readEncCells(dir.path());
    QCOMPARE(cells.lights.lights.size(), 148);
    QCOMPARE(cells.cells, QStringList{"US4MD81M"});
    QVERIFY2(cells.error.startsWith("BROKEN.000 does not read as an ENC cell: "), qPrintable(cells.error));
}

void EncRefusalsTest::looksLikeEncCell_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("looks");
    QTest::newRow("base cell") << "cell" << true;
    QTest::newRow("folder of a cell") << "folder" << true;
    QTest::newRow("cell of another name") << "renamed" << true;
    QTest::newRow("list of lights") << "csv" << false;
    QTest::newRow("empty folder") << "empty" << false;
    QTest::newRow("FIFO") << "fifo" << false;
}

void EncRefusalsTest::looksLikeEncCell()
{
    QFETCH(QString, kind);
    QFETCH(bool, looks);
    QTemporaryDir dir;
    QString path = kind == "cell" ? CellPath : kind == "folder" ? VARDELUME_ENC_DIR : dir.filePath("x.bin");
    if (kind == "renamed")
        QVERIFY(write(path, cellBytes().left(2000)));
    else if (kind == "csv")
        QVERIFY(write(path, "number,name,position\n1,Foo,50N 4W\n"));
    else if (kind == "empty")
        path = dir.path();
    else if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(vardelume::chart::looksLikeEncCell(path), looks);
}

QTEST_GUILESS_MAIN(EncRefusalsTest)
#include "tst_enc_refusals.moc"
