// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vardelume {

// The main window reads a characteristic as its dispatcher does: the class and its group from the first
// characters, the colour and the period from their own fields. What was typed beyond that, as chart
// notation writes it ("W.10s" of "Fl(2)W.10s", "+LFl" of "Q(6)+LFl"), plays no part in what it plays.
// The part typed that the window does not read; empty when it reads it all or does not know the light.
QString unreadTail(const QString &typed);
// One line that says so, for the hint under the field ("W.10s: colour and period go in their fields;
// Chart entries plays it as charted"); empty when nothing is left unread.
QString unreadTailNote(const QString &typed);

} // namespace vardelume
