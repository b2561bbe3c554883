// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_window_place.h"

#include <algorithm>

namespace vardelume {

namespace {

// Narrower than this, a page of help is no use; the window then overlaps its owner instead.
constexpr int NarrowestFrame = 320;

} // namespace

QRect helpWindowPlace(const QRect &ownerFrame, QSize wanted, const QRect &available, const QMargins &decorations)
{
    const int across = decorations.left() + decorations.right();
    const int down = decorations.top() + decorations.bottom();
    const int frameWidth = std::min(wanted.width() + across, available.width());
    const int frameHeight = std::min(wanted.height() + down, available.height());
    const int roomRight = available.right() - ownerFrame.right();
    const int roomLeft = ownerFrame.left() - available.left();

    QRect frame(0, 0, frameWidth, frameHeight);
    if (roomRight >= frameWidth) {
        frame.moveLeft(ownerFrame.right() + 1);
    } else if (roomLeft >= frameWidth) {
        frame.moveRight(ownerFrame.left() - 1);
    } else {
        const bool right = roomRight >= roomLeft;
        frame.setWidth(std::min(frameWidth, std::max(std::max(roomRight, roomLeft), NarrowestFrame)));
        if (right)
            frame.moveLeft(ownerFrame.right() + 1);
        else
            frame.moveRight(ownerFrame.left() - 1);
    }
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(ownerFrame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame.marginsRemoved(decorations);
}

} // namespace vardelume
