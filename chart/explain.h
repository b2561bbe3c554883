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

// The JSON object of one entry: {"entry": ..., "reading": ..., "racon": ..., "period_ms": ...,
// "colours": [...], "phases": [{"colour": "W", "ms": 500}, {"colour": null, "ms": 1000}, ...]}.
QString explainJson(const ChartEntry &entry);

} // namespace vardelume::chart
