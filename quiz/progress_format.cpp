// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/progress_format.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <optional>

namespace vardelume::progress_format {

namespace {

const QString FormatName = QStringLiteral("vardelume-quiz-progress");
const QString FormatKey = QStringLiteral("format");
const QString VersionKey = QStringLiteral("version");
const QString DecksKey = QStringLiteral("decks");
const QString MinorKey = QStringLiteral("minor");
// The days of the cards, deck by deck, apart from the decks: an older trainer keeps this field as it
// found it and rewrites the decks, so each day names the answer it belongs to ("last" and "box"), and a
// card answered since by a trainer that kept no days is undated again, due at once.
const QString DaysKey = QStringLiteral("days");

QJsonObject deckToJson(const LeitnerDeck &deck)
{
    QJsonObject cards;
    for (auto it = deck.cards().cbegin(); it != deck.cards().cend(); ++it)
        cards.insert(it.key(), QJsonObject{{QStringLiteral("box"), it->box},
                                           {QStringLiteral("last"), it->lastAnswered},
                                           {QStringLiteral("wrong"), it->lastWrong}});
    QString history;
    for (bool right : deck.history())
        history.append(right ? u'1' : u'0');
    return {{QStringLiteral("answers"), deck.answers()}, {QStringLiteral("history"), history}, {QStringLiteral("cards"), cards}};
}

QJsonObject daysToJson(const QMap<QString, LeitnerDeck> &decks)
{
    QJsonObject days;
    for (auto deck = decks.cbegin(); deck != decks.cend(); ++deck) {
        QJsonObject cards;
        for (auto it = deck->cards().cbegin(); it != deck->cards().cend(); ++it)
            if (it->seen.isValid() && it->due.isValid())
                cards.insert(it.key(), QJsonObject{{QStringLiteral("last"), it->lastAnswered},
                                                   {QStringLiteral("box"), it->box},
                                                   {QStringLiteral("seen"), it->seen.toString(Qt::ISODate)},
                                                   {QStringLiteral("due"), it->due.toString(Qt::ISODate)}});
        if (!cards.isEmpty())
            days.insert(deck.key(), cards);
    }
    return days;
}

// A day as written, and only so: the reader's leniency ("2026/12/22") would not write back alike.
std::optional<QDate> dayFromJson(const QJsonValue &value)
{
    const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
    if (!value.isString() || !day.isValid() || day.toString(Qt::ISODate) != value.toString())
        return std::nullopt;
    return day;
}

// A whole number in [low, high]; the range is checked before the conversion, which a number such as
// 1e300 would overflow.
bool isWhole(const QJsonValue &value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return false;
    const double v = value.toDouble();
    return v >= double(low) && v <= double(high) && v == double(qint64(v));
}

std::optional<LeitnerDeck> deckFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue answers = object.value(QLatin1String("answers"));
    const QJsonValue history = object.value(QLatin1String("history"));
    const QJsonValue cards = object.value(QLatin1String("cards"));
    if (!value.isObject() || !isWhole(answers, 0, LeitnerDeck::MostAnswers) || !history.isString() || !cards.isObject())
        return std::nullopt;

    QList<bool> answered;
    for (QChar c : history.toString()) {
        if (c != u'0' && c != u'1')
            return std::nullopt;
        answered.append(c == u'1');
    }
    QHash<QString, CardRecord> records;
    const QJsonObject cardObject = cards.toObject();
    for (auto it = cardObject.begin(); it != cardObject.end(); ++it) {
        const QJsonObject card = it.value().toObject();
        const QJsonValue box = card.value(QLatin1String("box"));
        const QJsonValue last = card.value(QLatin1String("last"));
        const QJsonValue wrong = card.value(QLatin1String("wrong"));
        if (!isWhole(box, 1, LeitnerDeck::Boxes) || !isWhole(last, 0, answers.toInteger()) || !wrong.isBool())
            return std::nullopt;
        records.insert(it.key(), {box.toInt(), last.toInteger(), wrong.toBool(), QDate(), QDate()});
    }
    LeitnerDeck deck;
    deck.restore(std::move(records), std::move(answered), answers.toInteger());
    return deck;
}

// A day of a card as the record writes it: the answer it belongs to and the two days.
struct CardDays
{
    qint64 last = 0;
    int box = 0;
    QDate seen;
    QDate due;
};

std::optional<CardDays> cardDaysFromJson(const QJsonValue &value)
{
    const QJsonObject card = value.toObject();
    const QJsonValue last = card.value(QLatin1String("last"));
    const QJsonValue box = card.value(QLatin1String("box"));
    const std::optional<QDate> seen = dayFromJson(card.value(QLatin1String("seen")));
    const std::optional<QDate> due = dayFromJson(card.value(QLatin1String("due")));
    if (!value.isObject() || !isWhole(last, 1, LeitnerDeck::MostAnswers) || !isWhole(box, 1, LeitnerDeck::Boxes)
        || !seen || !due)
        return std::nullopt;
    return CardDays{last.toInteger(), box.toInt(), *seen, *due};
}

// Puts the days of `days` on the cards of `decks` that are still at the answer they belong to. The days
// only space the cards: what does not read is left out and named in `dropped`, the rest is kept.
void readDays(const QJsonValue &days, QMap<QString, LeitnerDeck> &decks, QStringList &dropped)
{
    if (days.isUndefined())
        return;
    if (!days.isObject()) {
        dropped << DaysKey;
        return;
    }
    const QJsonObject deckObject = days.toObject();
    for (auto deck = deckObject.begin(); deck != deckObject.end(); ++deck) {
        if (!deck.value().isObject()) {
            dropped << deck.key();
            continue;
        }
        const auto boxes = decks.find(deck.key());
        QHash<QString, CardRecord> cards = boxes == decks.end() ? QHash<QString, CardRecord>() : boxes->cards();
        const QJsonObject cardObject = deck.value().toObject();
        for (auto it = cardObject.begin(); it != cardObject.end(); ++it) {
            const std::optional<CardDays> read = cardDaysFromJson(it.value());
            if (!read) {
                dropped << deck.key() + QStringLiteral(": ") + it.key();
                continue;
            }
            const auto record = cards.find(it.key());
            if (record != cards.end() && record->lastAnswered == read->last && record->box == read->box) {
                record->seen = read->seen;
                record->due = read->due;
            }
        }
        if (boxes != decks.end())
            boxes->restore(std::move(cards), boxes->history(), boxes->answers());
    }
}

} // namespace

ProgressRead read(const QByteArray &bytes)
{
    ProgressRead result;
    if (bytes.size() > LargestFile)
        return result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root.value(FormatKey).toString() != FormatName
        || !isWhole(root.value(VersionKey), 1, 1 << 30))
        return result;
    if (root.value(VersionKey).toInt() > Version) {
        result.kind = ProgressRead::Newer;
        return result;
    }
    // Any other shape than an object of decks is not the record's own: "decks": [] is no empty record.
    if (!root.value(DecksKey).isObject())
        return result;

    bool whole = true;
    const QJsonObject decks = root.value(DecksKey).toObject();
    for (auto it = decks.begin(); it != decks.end(); ++it) {
        if (std::optional<LeitnerDeck> deck = deckFromJson(it.value()))
            result.record.decks.insert(it.key(), std::move(*deck));
        else
            whole = false;
    }
    readDays(root.value(DaysKey), result.record.decks, result.daysDropped);
    result.record.others = root;
    for (const QString &key : {FormatKey, VersionKey, MinorKey, DecksKey, DaysKey})
        result.record.others.remove(key);
    result.kind = whole ? ProgressRead::Read : ProgressRead::Damaged;
    return result;
}

QByteArray write(const ProgressRecord &record)
{
    QJsonObject decks;
    for (auto it = record.decks.cbegin(); it != record.decks.cend(); ++it)
        decks.insert(it.key(), deckToJson(*it));
    QJsonObject root = record.others;
    root.insert(FormatKey, FormatName);
    root.insert(VersionKey, Version);
    root.insert(MinorKey, MinorVersion);
    root.insert(DecksKey, decks);
    if (const QJsonObject days = daysToJson(record.decks); !days.isEmpty())
        root.insert(DaysKey, days);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void dropStaleCards(LeitnerDeck &deck, const QSet<QString> &known)
{
    QList<std::pair<qint64, QString>> unknown;
    for (auto it = deck.cards().cbegin(); it != deck.cards().cend(); ++it)
        if (!known.contains(it.key()))
            unknown.append({it->lastAnswered, it.key()});
    if (unknown.size() <= UnknownCardsKept)
        return;
    // The most recently answered stay; among cards answered at the same count, the name decides, so the
    // same file always keeps the same cards.
    std::sort(unknown.begin(), unknown.end(), std::greater<>());
    QHash<QString, CardRecord> cards = deck.cards();
    for (qsizetype i = UnknownCardsKept; i < unknown.size(); ++i)
        cards.remove(unknown.at(i).second);
    deck.restore(std::move(cards), deck.history(), deck.answers());
}

} // namespace vardelume::progress_format
