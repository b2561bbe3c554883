// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_pieces.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace vardelume::help_pieces {

namespace {

// The markup that lies within a run of text; every other tag ends a piece.
bool isInline(const QString &tag)
{
    static const QSet<QString> inlineTags = {
        QStringLiteral("a"),    QStringLiteral("abbr"),  QStringLiteral("b"),   QStringLiteral("br"),
        QStringLiteral("code"), QStringLiteral("em"),    QStringLiteral("i"),   QStringLiteral("img"),
        QStringLiteral("kbd"),  QStringLiteral("small"), QStringLiteral("span"), QStringLiteral("strong"),
        QStringLiteral("sub"),  QStringLiteral("sup"),   QStringLiteral("u"),   QStringLiteral("font")};
    return inlineTags.contains(tag);
}

QString tagName(QStringView tag)
{
    static const QRegularExpression name(QStringLiteral("^</?([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = name.match(tag.toString());
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// Words, not only marks and figures: a cell of Morse dots or a number is no piece to translate.
bool holdsWords(const QString &piece)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2}"));
    return letters.match(QString(piece).remove(tags)).hasMatch();
}

// Calls `visit` with each piece of `html` (its start and length), in order. Comments and the contents of
// <style> and <script> are passed over.
void forEachPiece(const QString &html, const std::function<void(qsizetype, qsizetype)> &visit)
{
    qsizetype start = 0;
    qsizetype i = 0;
    const auto close = [&](qsizetype end) {
        if (end > start && holdsWords(html.mid(start, end - start)))
            visit(start, end - start);
    };
    while (i < html.size()) {
        if (html.at(i) != u'<') {
            ++i;
            continue;
        }
        if (html.mid(i, 4) == u"<!--") {
            close(i);
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i);
            i = start = end < 0 ? html.size() : end + 3;
            continue;
        }
        const qsizetype end = html.indexOf(u'>', i);
        if (end < 0)
            break;
        const QString name = tagName(QStringView(html).mid(i, end - i + 1));
        if (isInline(name)) {
            i = end + 1;
            continue;
        }
        close(i);
        const bool opening = html.at(i + 1) != u'/';
        i = start = end + 1;
        if (opening && (name == u"style" || name == u"script")) {
            const qsizetype closing = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            i = start = closing < 0 ? html.size() : closing;
        }
    }
    close(html.size());
}

} // namespace

QString pieceKey(const QString &piece)
{
    return piece.simplified();
}

QStringList piecesOf(const QString &html)
{
    QStringList keys;
    QSet<QString> seen;
    forEachPiece(html, [&](qsizetype start, qsizetype length) {
        const QString key = pieceKey(html.mid(start, length));
        if (!seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    });
    return keys;
}

Table readTable(const QString &text, const QString &language)
{
    Table table;
    const QString english = QStringLiteral("en: ");
    const QString other = language + QStringLiteral(": ");
    QString pending;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size() && table.error.isEmpty(); ++n) {
        const QString line = lines.at(n);
        if (pending.isEmpty() && (line.trimmed().isEmpty() || line.startsWith(u'#')))
            continue;
        if (pending.isEmpty() && line.startsWith(english)) {
            pending = pieceKey(line.mid(english.size()));
        } else if (!pending.isEmpty() && line.startsWith(other)) {
            if (table.pieces.contains(pending))
                table.error = QStringLiteral("line %1: the piece is in the table twice").arg(n + 1);
            table.pieces.insert(pending, pieceKey(line.mid(other.size())));
            table.order << pending;
            pending.clear();
        } else {
            table.error = QStringLiteral("line %1: \"%2\" expected").arg(n + 1).arg(pending.isEmpty() ? english : other);
        }
    }
    if (table.error.isEmpty() && !pending.isEmpty())
        table.error = QStringLiteral("line %1: the last piece has no translation").arg(lines.size());
    return table;
}

QString translated(const QString &html, const Table &table, const QString &language, QStringList *untranslated)
{
    QString out;
    qsizetype copied = 0;
    forEachPiece(html, [&](qsizetype start, qsizetype length) {
        const QString piece = html.mid(start, length);
        const QString key = pieceKey(piece);
        const auto found = table.pieces.constFind(key);
        if (found == table.pieces.cend()) {
            if (untranslated)
                *untranslated << key;
            return;
        }
        // The whitespace around the piece stays, so the blocks keep their lines.
        qsizetype lead = 0;
        while (lead < piece.size() && piece.at(lead).isSpace())
            ++lead;
        qsizetype trail = 0;
        while (trail < piece.size() - lead && piece.at(piece.size() - 1 - trail).isSpace())
            ++trail;
        out += QStringView(html).mid(copied, start - copied);
        out += QStringView(piece).left(lead);
        out += *found;
        out += QStringView(piece).right(trail);
        copied = start + length;
    });
    out += QStringView(html).mid(copied);
    static const QRegularExpression lang(QStringLiteral("<html lang=\"[A-Za-z-]+\">"));
    out.replace(lang, QStringLiteral("<html lang=\"%1\">").arg(language));
    return out;
}

} // namespace vardelume::help_pieces
