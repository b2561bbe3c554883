// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pattern.h"

#include <cmath>

namespace vardelume {

void LightPattern::clear()
{
    durations_.fill(0.0f);
    states_.fill(0.0f);
}

int LightPattern::column(float cursor)
{
    if (!(cursor > -1.0f && cursor < float(PatternColumns)))
        return -1;
    return int(std::lround(cursor));
}

bool LightPattern::exists(float cursor)
{
    const int c = column(cursor);
    return c >= 0 && c < PatternColumns;
}

float LightPattern::duration(float cursor) const
{
    return exists(cursor) ? durations_[std::size_t(column(cursor))] : 0.0f;
}

float LightPattern::state(float cursor) const
{
    return exists(cursor) ? states_[std::size_t(column(cursor))] : 0.0f;
}

void LightPattern::setDuration(float cursor, float seconds)
{
    if (exists(cursor))
        durations_[std::size_t(column(cursor))] = seconds;
}

void LightPattern::setState(float cursor, float state)
{
    if (exists(cursor))
        states_[std::size_t(column(cursor))] = state;
}

void LightPattern::setStep(float cursor, float seconds, float state)
{
    setDuration(cursor, seconds);
    setState(cursor, state);
}

void LightPattern::setEndMark(float cursor)
{
    setDuration(cursor, EndMark);
}

} // namespace vardelume
