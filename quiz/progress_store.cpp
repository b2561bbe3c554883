// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/progress_store.h"

#include "quiz/progress_lock.h"
#include "quiz/whole_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

namespace vardelume {

using namespace Qt::Literals::StringLiterals;

namespace {

// The words of this file are looked up under the context that the translator finds them in.
struct StoreWords
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::ProgressStore)
};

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
    // Under the application's name alone, where it has always been: the organisation's name, set later,
    // is no part of the path (AppDataLocation would add it), so no learner's record is left behind.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
        + QCoreApplication::applicationName() + QStringLiteral("/quiz-progress.json");
}

void ProgressStore::load()
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    // Without the lock a file that looks damaged may be one that another trainer is writing: it is left
    // where it is, and the save, under the lock, looks again.
    const bool locked = takeProgressLock(lock).isEmpty();
    ProgressRecord record;
    QStringList daysDropped;
    if (readFile(record, locked, &daysDropped) != ReadResult::Read)
        record = ProgressRecord();
    else if (!daysDropped.isEmpty())
        notice_ = Notice{Notice::DaysDropped, QString(), daysDropped};
    record_ = std::move(record);
    for (const Entry &entry : std::as_const(journal_))
        apply(record_.decks, entry);
}

bool ProgressStore::save()
{
    if (journal_.isEmpty()) {
        problem_.clear();
        return true;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (const QString problem = takeProgressLock(lock); !problem.isEmpty())
        return fail(problem);
    std::optional<ProgressRecord> record = recordToSave();
    if (!record)
        return false;
    for (auto it = record->decks.begin(); it != record->decks.end(); ++it)
        progress_format::dropStaleCards(*it, knownCards_.value(it.key()));

    const QByteArray bytes = progress_format::write(*record);
    // Far below what a read accepts, so that no file written is one refused later.
    if (bytes.size() > progress_format::LargestFile / 4)
        return fail(StoreWords::tr("the record is over %1 MB").arg(progress_format::LargestFile / 4 / (1024 * 1024)));
    // The journal is cleared only once the record stands whole on the disk.
    if (const QString problem = writeWholeFile(path_, bytes); !problem.isEmpty())
        return fail(problem);
    record_ = std::move(*record);
    journal_.clear();
    problem_.clear();
    return true;
}

// The file as it is now with this run's answers replayed onto it, so that another trainer's answers stay.
// A file that cannot be read (damaged since it was loaded, or of a newer trainer) is kept aside, and the
// record in memory is written whole, with the decks that could still be read from the file beside it.
std::optional<ProgressRecord> ProgressStore::recordToSave()
{
    ProgressRecord onDisk;
    switch (readFile(onDisk, true)) {
    case ReadResult::Read:
        for (const Entry &entry : std::as_const(journal_))
            apply(onDisk.decks, entry);
        return onDisk;
    case ReadResult::Missing:
        return record_;
    case ReadResult::KeptAside: {
        ProgressRecord merged = record_;
        for (auto it = onDisk.decks.cbegin(); it != onDisk.decks.cend(); ++it)
            if (!merged.decks.contains(it.key()))
                merged.decks.insert(it.key(), *it);
        for (auto it = onDisk.others.constBegin(); it != onDisk.others.constEnd(); ++it)
            if (!merged.others.contains(it.key()))
                merged.others.insert(it.key(), *it);
        return merged;
    }
    case ReadResult::Refused:
        break;
    }
    fail(StoreWords::tr("it is unreadable, not kept aside"));
    return std::nullopt;
}

bool ProgressStore::fail(const QString &problem)
{
    problem_ = problem;
    return false;
}

void ProgressStore::knowDeck(const QString &deck, const QStringList &cards)
{
    knownCards_.insert(deck, QSet<QString>(cards.cbegin(), cards.cend()));
}

const LeitnerDeck &ProgressStore::deck(const QString &name) const
{
    static const LeitnerDeck empty;
    const auto it = record_.decks.constFind(name);
    return it == record_.decks.cend() ? empty : *it;
}

void ProgressStore::answer(const QString &deck, const QString &card, bool right, QDate day)
{
    journal_.append({deck, card, right, day});
    apply(record_.decks, journal_.last());
}

void ProgressStore::resetDeck(const QString &deck)
{
    journal_.append({deck, QString(), false, QDate()});
    apply(record_.decks, journal_.last());
}

std::optional<ProgressStore::Notice> ProgressStore::takeNotice()
{
    return std::exchange(notice_, std::nullopt);
}

// Fills `record` with what can be read, even from a damaged file.
ProgressStore::ReadResult ProgressStore::readFile(ProgressRecord &record, bool mayKeepAside, QStringList *daysDropped)
{
    const auto refuse = [&](Notice::Kind kind) {
        return mayKeepAside && keepAside(kind) ? ReadResult::KeptAside : ReadResult::Refused;
    };
    if (!QFile::exists(path_))
        return ReadResult::Missing;
    // Anything but a file (a FIFO, a folder) is kept aside unopened.
    const QFileInfo info(path_);
    if (!info.isFile() || info.size() > progress_format::LargestFile)
        return refuse(Notice::Damaged);
    QFile file(path_);
    ProgressRead read = progress_format::read(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    record = std::move(read.record);
    if (daysDropped)
        *daysDropped = read.daysDropped;
    switch (read.kind) {
    case ProgressRead::Read:
        return ReadResult::Read;
    case ProgressRead::Newer:
        return refuse(Notice::Newer);
    case ProgressRead::Damaged:
        break;
    }
    return refuse(Notice::Damaged);
}

bool ProgressStore::keepAside(Notice::Kind kind)
{
    const QString aside = asideName(path_, kind == Notice::Newer ? QStringLiteral("newer") : QStringLiteral("damaged"));
    if (QFile::rename(path_, aside)) {
        notice_ = Notice{kind, aside, {}};
        return true;
    }
    notice_ = Notice{Notice::NotKeptAside, QString(), {}};
    return false;
}

void ProgressStore::apply(QMap<QString, LeitnerDeck> &decks, const Entry &entry)
{
    if (entry.card.isEmpty())
        decks[entry.deck].reset();
    else
        decks[entry.deck].answer(entry.card, entry.right, entry.day);
}

} // namespace vardelume
