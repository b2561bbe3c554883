// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_grammar.h"

namespace vardelume::chart::reading {

namespace {

// A word of the entry as a message may show it: control characters written as \uXXXX, never raw.
QString printable(const QString &word)
{
    QString out;
    for (QChar c : word) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

Reader::Reader(const QString &text, int start, int lightsBefore)
    : s_(text), i_(start), lightsBefore_(lightsBefore)
{
    for (QChar &c : s_)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
}

void Reader::skipSpaces()
{
    while (here() == u' ')
        ++i_;
}

// Dots and spaces only separate the parts of an entry; any number of them, or none.
void Reader::skipSeparators()
{
    while (here() == u' ' || here() == u'.')
        ++i_;
}

ReadResult Reader::result() const
{
    ReadResult r;
    if (refusal_)
        r.refusal = refusal_;
    else
        r.entry = e_;
    return r;
}

// The word that stopped the reader: letters, or a number, or one sign.
QString Reader::wordAt(int k) const
{
    if (k >= s_.size())
        return {};
    int end = k;
    if (s_[k].isLetter()) {
        while (end < s_.size() && s_[end].isLetter())
            ++end;
    } else if (s_[k].isDigit()) {
        while (end < s_.size() && (s_[end].isDigit() || s_[end] == u'.'))
            ++end;
        while (end > k + 1 && s_[end - 1] == u'.')
            --end;
    } else {
        end = k + 1;
    }
    return printable(s_.mid(k, end - k));
}

bool Reader::refuseAt(int k, const QString &expected)
{
    if (!refusal_) {
        Refusal r;
        r.position = k + 1;
        if (k >= s_.size())
            r.message = QStringLiteral("nothing to read at %1: expected %2").arg(k + 1).arg(expected);
        else
            r.message = QStringLiteral("cannot read '%1' at %2: expected %3")
                            .arg(wordAt(k))
                            .arg(k + 1)
                            .arg(expected);
        refusal_ = r;
    }
    return false;
}

// A refusal of something that reads but cannot be (a group of no flashes, a period of 0 s).
bool Reader::refuseValue(int k, const QString &why)
{
    if (!refusal_)
        refusal_ = Refusal{k + 1, QStringLiteral("cannot read '%1' at %2: %3").arg(wordAt(k)).arg(k + 1).arg(why)};
    return false;
}

bool Reader::matchLetters(const char *letters)
{
    int k = i_;
    for (const char *p = letters; *p; ++p, ++k)
        if (at(k).toLower() != QLatin1Char(*p))
            return false;
    i_ = k;
    return true;
}

bool Reader::matchChunks(const Chunks &chunks)
{
    const int start = i_;
    bool first = true;
    for (const char *chunk : chunks) {
        if (!chunk)
            break;
        if (!first)
            skipSeparators();
        first = false;
        if (!matchLetters(chunk)) {
            i_ = start;
            return false;
        }
    }
    return true;
}

std::optional<double> Reader::readNumber()
{
    const int start = i_;
    while (here().isDigit())
        ++i_;
    if (i_ == start)
        return std::nullopt;
    if (here() == u'.' && at(i_ + 1).isDigit()) {
        ++i_;
        while (here().isDigit())
            ++i_;
    }
    return s_.mid(start, i_ - start).toDouble();
}

// A length in seconds, its unit s left out by many lists: "0.5s", "10". Refused as `expected`.
std::optional<double> Reader::readSeconds(const QString &expected)
{
    const auto seconds = readNumber();
    if (!seconds) {
        refuseAt(i_, expected);
        return std::nullopt;
    }
    if (here().toLower() == u's' && !at(i_ + 1).isLetter())
        ++i_;
    return seconds;
}

} // namespace vardelume::chart::reading
