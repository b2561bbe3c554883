// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vardelume {

// The unit durations of every light, in seconds. Only the flash is a literal: the others follow from it.
struct TimingUnits
{
    float FlashTime = 0.0f;
    float LongFlashTime = 0.0f;
    float QuickTime = 0.0f;
    float VeryQuickTime = 0.0f;
    float UltraQuickTime = 0.0f;

    void set()
    {
        FlashTime = 0.5f;
        LongFlashTime = 4 * FlashTime;
        QuickTime = FlashTime / 2;
        VeryQuickTime = FlashTime / 4;
        UltraQuickTime = FlashTime / 8;
    }
};

} // namespace vardelume
