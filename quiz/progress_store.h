// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/leitner.h"
#include "quiz/progress_format.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace vardelume {

// The learner's quiz progress, kept across runs in one versioned JSON file. Answers are journalled in
// memory and replayed onto whatever the file holds at save time, under a lock file, so two trainers open at
// once never lose each other's answers. A file that cannot be read as progress is kept aside, never
// overwritten. Nothing waits: a lock held elsewhere, or anything in the way that is not a plain file, fails
// the save at once with a reason, and the next save tries again.
class ProgressStore
{
public:
    static constexpr int Version = progress_format::Version;

    // What the learner is told once about the file found at start.
    struct Notice
    {
        // DaysDropped: the record was read, all but the days named in `dropped` (progress_format's words).
        enum Kind { Damaged, Newer, NotKeptAside, DaysDropped } kind;
        QString keptAs; // where the old file now lies; empty for NotKeptAside and DaysDropped
        QStringList dropped;
    };

    explicit ProgressStore(QString filePath);
    // The progress file in the user's data folder.
    static QString defaultPath();
    QString filePath() const { return path_; }

    // Reads the file; a missing file is a fresh record.
    void load();
    // Writes the journal onto the file as it is now; false when the lock or the write failed (the journal
    // is kept for the next try, the reason in saveProblem).
    bool save();
    // Why the last save failed, in the learner's words, of the file ("its lock is not a file"); empty once
    // a save has succeeded.
    QString saveProblem() const { return problem_; }
    // The cards a deck asks today; cards of the file beyond them are kept only up to a bound.
    void knowDeck(const QString &deck, const QStringList &cards);

    const LeitnerDeck &deck(const QString &name) const;
    // An answer on `day`, which the journal keeps so that a replay spaces the card as it was answered.
    void answer(const QString &deck, const QString &card, bool right, QDate day = QDate());
    void resetDeck(const QString &deck);
    bool hasUnsavedAnswers() const { return !journal_.isEmpty(); }

    // The notice of the last load or save, once.
    std::optional<Notice> takeNotice();

private:
    struct Entry
    {
        QString deck;
        QString card; // empty: the deck was reset
        bool right = false;
        QDate day;
    };
    enum class ReadResult { Missing, Read, KeptAside, Refused };

    ReadResult readFile(ProgressRecord &record, bool mayKeepAside, QStringList *daysDropped = nullptr);
    bool keepAside(Notice::Kind kind);
    std::optional<ProgressRecord> recordToSave();
    bool fail(const QString &problem);
    static void apply(QMap<QString, LeitnerDeck> &decks, const Entry &entry);

    QString path_;
    ProgressRecord record_;
    QList<Entry> journal_;
    std::optional<Notice> notice_;
    QString problem_;
    QHash<QString, QSet<QString>> knownCards_;
};

} // namespace vardelume
