#pragma once

#include "characteristics/trainer.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_parts.h"

#include <QStringList>

namespace vardelume::testing {

// A trainer wired to fake fields, a recording lamp and the virtual clock, set up as the window's start-up
// leaves it: units set, the white lamp chosen, no dark-step picture.
struct LightRig
{
    FakeClock clock;
    FakeField text1, colour, text2;
    RecordingLamp flash{clock};
    Trainer trainer{InputFields{text1, colour, text2}, flash, clock, QStringLiteral("/prog")};

    LightRig()
    {
        trainer.set();
        trainer.OnPicture = trainer.picturePath(QStringLiteral("\\litew.ico"));
        flash.setPicture(trainer.OnPicture);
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
};

} // namespace vardelume::testing
