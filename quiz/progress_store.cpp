// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/progress_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace vardelume {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString FormatName = QStringLiteral("vardelume-quiz-progress");
constexpr qint64 LargestFile = 16 * 1024 * 1024;
constexpr int LockWaitMs = 2000;

QJsonObject deckToJson(const LeitnerDeck &deck)
{
    QJsonObject cards;
    for (auto it = deck.cards().cbegin(); it != deck.cards().cend(); ++it)
        cards.insert(it.key(), QJsonObject{{u"box"_s, it->box}, {u"last"_s, it->lastAnswered}, {u"wrong"_s, it->lastWrong}});
    QString history;
    for (bool right : deck.history())
        history.append(right ? u'1' : u'0');
    return {{u"answers"_s, deck.answers()}, {u"history"_s, history}, {u"cards"_s, cards}};
}

bool isWhole(const QJsonValue &value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return false;
    const double v = value.toDouble();
    return v == double(qint64(v)) && v >= double(low) && v <= double(high);
}

std::optional<LeitnerDeck> deckFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue answers = object.value(u"answers"_s);
    const QJsonValue history = object.value(u"history"_s);
    const QJsonValue cards = object.value(u"cards"_s);
    if (!value.isObject() || !isWhole(answers, 0, qint64(1) << 50) || !history.isString() || !cards.isObject())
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
        if (!isWhole(card.value(u"box"_s), 1, LeitnerDeck::Boxes) || !isWhole(card.value(u"last"_s), 0, answers.toInteger())
            || !card.value(u"wrong"_s).isBool())
            return std::nullopt;
        records.insert(it.key(), {card.value(u"box"_s).toInt(), card.value(u"last"_s).toInteger(), card.value(u"wrong"_s).toBool()});
    }
    LeitnerDeck deck;
    deck.restore(std::move(records), std::move(answered), answers.toInteger());
    return deck;
}

// A name beside the file that nothing holds yet.
QString asideName(const QString &path, const QString &why)
{
    const QString stem = path + u'.' + why + u'-' + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + u'-' + QString::number(n);
    return name;
}

} // namespace

ProgressStore::ProgressStore(QString filePath) : path_(std::move(filePath)) {}

QString ProgressStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/quiz-progress.json");
}

void ProgressStore::load()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Without the lock a file that looks damaged may be one that another trainer is writing: it is left
    // where it is, and the save, under the lock, looks again.
    const bool locked = lock.tryLock(LockWaitMs);
    QMap<QString, LeitnerDeck> decks;
    if (readFile(decks, locked) == ReadResult::Refused && locked)
        readOnly_ = true;
    decks_ = std::move(decks);
    for (const Entry &entry : std::as_const(journal_))
        apply(decks_, entry);
}

bool ProgressStore::save()
{
    if (readOnly_ || journal_.isEmpty())
        return !readOnly_;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return false;

    QMap<QString, LeitnerDeck> decks;
    if (readFile(decks, true) == ReadResult::Refused) {
        readOnly_ = true;
        return false;
    }
    for (const Entry &entry : std::as_const(journal_))
        apply(decks, entry);

    QJsonObject deckObjects;
    for (auto it = decks.cbegin(); it != decks.cend(); ++it)
        deckObjects.insert(it.key(), deckToJson(*it));
    const QJsonObject root{{u"format"_s, FormatName}, {u"version"_s, Version}, {u"decks"_s, deckObjects}};

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return false;
    decks_ = std::move(decks);
    journal_.clear();
    return true;
}

const LeitnerDeck &ProgressStore::deck(const QString &name) const
{
    static const LeitnerDeck empty;
    const auto it = decks_.constFind(name);
    return it == decks_.cend() ? empty : *it;
}

void ProgressStore::answer(const QString &deck, const QString &card, bool right)
{
    journal_.append({deck, card, right});
    apply(decks_, journal_.last());
}

void ProgressStore::resetDeck(const QString &deck)
{
    journal_.append({deck, QString(), false});
    apply(decks_, journal_.last());
}

std::optional<ProgressStore::Notice> ProgressStore::takeNotice()
{
    return std::exchange(notice_, std::nullopt);
}

ProgressStore::ReadResult ProgressStore::readFile(QMap<QString, LeitnerDeck> &decks, bool mayKeepAside)
{
    const auto refuse = [&](Notice::Kind kind) {
        return mayKeepAside && keepAside(kind) ? ReadResult::KeptAside : ReadResult::Refused;
    };
    QFile file(path_);
    if (!file.exists())
        return ReadResult::Missing;
    const QFileInfo info(path_);
    QByteArray bytes;
    if (info.isFile() && info.size() <= LargestFile && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else if (!info.isFile())
        return refuse(Notice::Damaged);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root.value(u"format"_s).toString() != FormatName
        || !isWhole(root.value(u"version"_s), 1, 1 << 30))
        return refuse(Notice::Damaged);
    if (root.value(u"version"_s).toInt() > Version)
        return refuse(Notice::Newer);

    const QJsonObject deckObjects = root.value(u"decks"_s).toObject();
    QMap<QString, LeitnerDeck> read;
    for (auto it = deckObjects.begin(); it != deckObjects.end(); ++it) {
        std::optional<LeitnerDeck> deck = deckFromJson(it.value());
        if (!deck)
            return refuse(Notice::Damaged);
        read.insert(it.key(), std::move(*deck));
    }
    decks = std::move(read);
    return ReadResult::Read;
}

bool ProgressStore::keepAside(Notice::Kind kind)
{
    const QString aside = asideName(path_, kind == Notice::Newer ? QStringLiteral("newer") : QStringLiteral("damaged"));
    if (QFile::rename(path_, aside)) {
        notice_ = Notice{kind, aside};
        return true;
    }
    notice_ = Notice{Notice::NotKeptAside, QString()};
    return false;
}

void ProgressStore::apply(QMap<QString, LeitnerDeck> &decks, const Entry &entry)
{
    if (entry.card.isEmpty())
        decks[entry.deck].reset();
    else
        decks[entry.deck].answer(entry.card, entry.right);
}

} // namespace vardelume
