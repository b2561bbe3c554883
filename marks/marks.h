// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vardelume {

// The two buoyage regions differ only in the colours of lateral and preferred-channel marks.
enum class BuoyageRegion { Both, A, B };

// An IALA mark as the learner must know it at night: the lights the buoyage system allows it, and by day
// its topmark and colours.
struct Mark
{
    QString id;      // stable name of the card in the learner's progress
    QString name;    // what the learner answers
    BuoyageRegion region;
    QStringList lights; // chart entries, each one of the lights the system gives this mark
    QString topmark;
    QString colours;
};

// Every mark of the IALA Maritime Buoyage System, lateral and preferred-channel marks once per region.
const QList<Mark> &ialaMarks();
QString regionName(BuoyageRegion region);
// Whether marks of these regions can meet in the same waters.
bool regionsMeet(BuoyageRegion a, BuoyageRegion b);
// A name, topmark or colours of the table in the learner's language.
QString markText(const QString &text);
// Whether a typed name is one of the mark's names: its own, in English or the learner's language, or one
// that the buoyage system or the almanacs write. Case, punctuation, "the", "mark", "buoy" and "marking" aside.
bool namesMark(const Mark &mark, const QString &typed);

} // namespace vardelume
