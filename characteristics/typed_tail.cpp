// SPDX-License-Identifier: GPL-3.0-or-later
#include "characteristics/typed_tail.h"

#include "characteristics/trainer.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vardelume {

namespace {

struct HintWords
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::CharacteristicHint)
};

// Where what the window reads ends: a group's count up to its ")", an alternating light's colours after
// "Al.", else the letters of the class.
qsizetype readLength(const QString &lowered)
{
    static const QRegularExpression grouped(QStringLiteral("^[a-z]+\\([^)]*\\)"));
    static const QRegularExpression alternating(QStringLiteral("^al\\.[a-z]*"));
    static const QRegularExpression plain(QStringLiteral("^[a-z]+"));
    for (const QRegularExpression *form : {&grouped, &alternating, &plain})
        if (const QRegularExpressionMatch match = form->match(lowered); match.hasMatch())
            return match.capturedLength();
    return lowered.size();
}

} // namespace

QString unreadTail(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || !Trainer::knows(text))
        return QString();
    const QString lowered = text.toLower();
    // A group without its closing bracket is read whole, as the dispatcher reads it.
    if (lowered.contains(u'(') && !lowered.contains(u')'))
        return QString();
    return text.mid(readLength(lowered)).trimmed();
}

QString unreadTailNote(const QString &typed)
{
    const QString tail = unreadTail(typed);
    if (tail.isEmpty())
        return QString();
    // Colours and a period as a chart writes them after the class: ".W", "WR.10s", " 5s".
    static const QRegularExpression colourAndPeriod(QStringLiteral("^[.\\s]*[wrgbvy]*[.\\s]*(\\d+(\\.\\d+)?\\s*s)?\\.?$"),
                                                    QRegularExpression::CaseInsensitiveOption);
    if (colourAndPeriod.match(tail).hasMatch())
        return HintWords::tr("%1: colour and period go in their fields; Chart entries plays it as charted").arg(tail);
    return HintWords::tr("%1: not played in this window; Chart entries plays it as charted").arg(tail);
}

} // namespace vardelume
