// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/entry_reader.h"

#include "chart/entry_grammar.h"

namespace vardelume::chart {

namespace reading {

ReadResult Reader::read()
{
    skipSpaces();
    if (atEnd())
        refuseAt(i_, ExpectRhythm);
    else if (looksLikeRacon())
        readRacon();
    else
        readLampCount() && readPrefixes() && readRhythm() && readGroups() && readColours() && readTail()
            && check();
    return result();
}

} // namespace reading

ReadResult readChartEntry(const QString &text)
{
    // Refused before it is read: no list prints a light this long.
    if (text.size() > reading::MaxEntryLength) {
        ReadResult r;
        r.refusal = Refusal{reading::MaxEntryLength + 1, QStringLiteral("an entry is at most %1 characters; this one has %2")
                                                    .arg(reading::MaxEntryLength)
                                                    .arg(text.size())};
        return r;
    }
    return reading::Reader(text).read();
}

} // namespace vardelume::chart
