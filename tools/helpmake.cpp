// SPDX-License-Identifier: GPL-3.0-or-later
// helpmake: the help text in another language, from the English help text and a table of its pieces.
// Usage: helpmake ENGLISH.html TABLE LANGUAGE OUT.html
#include "help/help_pieces.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

QString readText(const QString &path, bool &ok)
{
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    return ok ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: helpmake ENGLISH.html TABLE LANGUAGE OUT.html\n");
        return 2;
    }
    bool read = false;
    const QString english = readText(arguments.at(1), read);
    if (!read) {
        std::fprintf(stderr, "helpmake: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QString tableText = readText(arguments.at(2), read);
    const vardelume::help_pieces::Table table = vardelume::help_pieces::readTable(tableText, arguments.at(3));
    if (!read || !table.error.isEmpty()) {
        std::fprintf(stderr, "helpmake: %s: %s\n", qPrintable(arguments.at(2)), read ? qPrintable(table.error) : "cannot be read");
        return 1;
    }
    QStringList untranslated;
    const QString out = vardelume::help_pieces::translated(english, table, arguments.at(3), &untranslated);
    QSaveFile file(arguments.at(4));
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "helpmake: cannot write %s\n", qPrintable(arguments.at(4)));
        return 1;
    }
    const qsizetype all = vardelume::help_pieces::piecesOf(english).size();
    untranslated.removeDuplicates();
    std::printf("helpmake: %s: %lld of %lld pieces translated\n", qPrintable(arguments.at(3)),
                static_cast<long long>(all - untranslated.size()), static_cast<long long>(all));
    return 0;
}
