// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace vardelume {

inline constexpr int PatternColumns = 100;
inline constexpr float EndMark = 999.0f;
inline constexpr float Lit = 1.0f;
inline constexpr float Dark = 0.0f;

// The compiled light: 100 columns of (duration in seconds, lamp state). The column after the last step
// holds the end mark in its duration row. Columns beyond the last one do not exist: a write there is
// dropped, so no build can reach outside the table.
class LightPattern
{
public:
    void clear();

    // The column that a running cursor addresses (rounded to the nearest whole number).
    static int column(float cursor);
    static bool exists(float cursor);

    float duration(float cursor) const;
    float state(float cursor) const;
    void setDuration(float cursor, float seconds);
    void setState(float cursor, float state);
    void setStep(float cursor, float seconds, float state);
    void setEndMark(float cursor);

private:
    std::array<float, PatternColumns> durations_{};
    std::array<float, PatternColumns> states_{};
};

} // namespace vardelume
