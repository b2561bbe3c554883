// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QString>
#include <QTextStream>

#include <optional>

namespace vardelume::chart {

// `vardelume --explain ENTRY [--json]`: writes the INT 1 form, the reading and the phases (one per
// line), or one JSON object, to `out`. A refused entry writes its message to `err` and returns 2;
// otherwise 0. Newlines in the entry count as spaces.
int explainEntry(const QString &entry, bool json, QTextStream &out, QTextStream &err);

// The command line of the program: with `--explain ENTRY` (or `--explain=ENTRY`, `--json` before or
// after) explains the entry on standard output and returns the exit code; without it returns nothing
// and the program goes on to open its window. Needs no application object and no display.
std::optional<int> explainCommand(int argc, char *argv[]);

// The JSON object of one entry: {"entry": ..., "reading": ..., "racon": ..., "period_ms": ...,
// "colours": [...], "phases": [{"colour": "W", "ms": 500}, {"colour": null, "ms": 1000}, ...]}.
QString explainJson(const ChartEntry &entry);

} // namespace vardelume::chart
