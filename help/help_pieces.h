// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vardelume::help_pieces {

// The help text in another language is made from the English HTML and a table of its pieces: a piece is
// a run of text with its inline markup (links, bold, spans, pictures) between two block tags (a heading,
// a paragraph, an item, a cell). The blocks, the topics, their names and the links come from the English
// file alone, so the two files cannot drift apart: a piece the table does not know stays English.

// A piece as the table writes it: its whitespace runs as one space, trimmed.
QString pieceKey(const QString &piece);

// The pieces of `html` that hold words, as keys, in the order of the file, each once.
QStringList piecesOf(const QString &html);

// A table of translations: "en: PIECE" and "de: PIECE" lines in pairs; lines starting with "#" and
// empty lines between pairs are comments.
struct Table
{
    QHash<QString, QString> pieces; // English key -> translation
    QStringList order;              // the English keys as the table lists them
    QString error;                  // the first line that does not read, with its number; empty if none
};
Table readTable(const QString &text, const QString &language);

// `html` with every piece the table knows replaced, and its language marked as `language`. The pieces
// left in English are added to `untranslated` when given.
QString translated(const QString &html, const Table &table, const QString &language, QStringList *untranslated = nullptr);

} // namespace vardelume::help_pieces
