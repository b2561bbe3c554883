// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "characteristics/trainer.h"
#include "tests/support/late_clock.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_parts.h"

#include <QStringList>

namespace vardelume::testing {

// A trainer wired to fake fields, a recording lamp and the virtual clock, set up as the window's start-up
// leaves it: units set, the white lamp chosen, no dark-step picture. Its timer may tick late by a fixed
// time, as a busy window's does.
struct LightRig
{
    FakeClock clock;
    LateClock timerClock;
    FakeField text1, colour, text2;
    RecordingLamp flash{clock};
    Trainer trainer{InputFields{text1, colour, text2}, flash, timerClock, QStringLiteral("/prog")};

    explicit LightRig(qint64 lateTicksMs = 0) : timerClock(clock, lateTicksMs)
    {
        trainer.set();
        trainer.restoreWhiteLamp();
        flash.clearHistory();
    }

    // Types a light into the three fields and builds it (its play starts on the virtual clock).
    void build(const QString &characteristic, const QString &colours = {}, const QString &period = {})
    {
        text1.setText(characteristic);
        colour.setText(colours);
        text2.setText(period);
        trainer.DoPar();
    }

    // Runs the virtual clock until no timer is armed; returns the time that took.
    qint64 playToEnd() { return clock.runUntilIdle(); }

    // The steps before the end mark, as "0.5L 0.5D 2D"; "| no end mark" closes a pattern without one.
    QString steps() const
    {
        QStringList out;
        for (int c = 0; c < PatternColumns; ++c) {
            const float seconds = trainer.Pattern.duration(float(c));
            if (seconds == EndMark)
                return out.join(u' ');
            out << QString::number(double(seconds)) + (trainer.Pattern.state(float(c)) == Lit ? u'L' : u'D');
        }
        return out.join(u' ') + QStringLiteral(" | no end mark");
    }

    // Nothing was built: every cell of the pattern holds 0.
    bool patternCleared() const
    {
        for (int c = 0; c < PatternColumns; ++c)
            if (trainer.Pattern.duration(float(c)) != 0.0f || trainer.Pattern.state(float(c)) != 0.0f)
                return false;
        return true;
    }

    // The moments at which the lamp came on (or went off).
    QList<qint64> onsets() const { return changes(true); }
    QList<qint64> offsets() const { return changes(false); }

    // What the lamp showed, as "0 on litew.ico, 2500 on liter.ico, 5000 off litew.ico".
    QString looks() const
    {
        QStringList out;
        for (const auto &shown : flash.history())
            out << QStringLiteral("%1 %2 %3").arg(shown.at).arg(shown.visible ? "on" : "off", pictureName(shown.picture));
        return out.join(QStringLiteral(", "));
    }

    // A picture path as a file name in the program's folder; "-" for no picture.
    static QString pictureName(const QString &path)
    {
        if (path.isEmpty())
            return QStringLiteral("-");
        const QString folder = QStringLiteral("/prog/");
        return path.startsWith(folder) ? path.mid(folder.size()) : QStringLiteral("elsewhere:") + path;
    }

private:
    QList<qint64> changes(bool on) const
    {
        QList<qint64> out;
        bool wasOn = false;
        for (const auto &shown : flash.history()) {
            if (shown.visible == on && wasOn != on)
                out << shown.at;
            wasOn = shown.visible;
        }
        return out;
    }
};

// n copies of a run of steps, as steps() writes them ("0.5L 0.5D 0.5L 0.5D").
inline QString repeated(int n, const QString &steps)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << steps;
    return out.join(u' ');
}

// Runs of steps joined into one, empty runs left out.
inline QString joined(const QStringList &runs)
{
    QStringList out;
    for (const QString &run : runs)
        if (!run.isEmpty())
            out << run;
    return out.join(u' ');
}

} // namespace vardelume::testing
