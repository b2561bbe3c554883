// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_entry.h"

#include <QString>
#include <QTextStream>

#include <optional>

namespace vardelume::chart {

// `vardelume --explain ENTRY [--json]`: writes the INT 1 form, the reading and the phases (one per
// line), or one JSON object, to `out`. A refused entry writes nothing and gives the reader's message.
// Newlines in the entry count as spaces.
std::optional<QString> explainEntry(const QString &entry, bool json, QTextStream &out);

// The JSON object of one entry: {"entry": ..., "reading": ..., "racon": ..., "period_ms": ... (null for a steady light),
// "colours": [...], "phases": [{"colour": "W", "ms": 500}, {"colour": null, "ms": 1000}, ...]}.
QString explainJson(const ChartEntry &entry);

} // namespace vardelume::chart
