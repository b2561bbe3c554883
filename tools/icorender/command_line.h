// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace icorender {

// What one run is asked to do: an icon file of several square sizes, or a single PNG.
struct Job {
    enum class Output { Ico, Png };
    Output output = Output::Ico;
    QList<QSize> sizes;  // in file order; one entry for a PNG
    QString svgPath;
    QString outPath;
};

// The job named by the arguments (without the program name), or nothing with *error set.
std::optional<Job> parseCommandLine(const QStringList &args, QString *error);

// How to call the program.
QString usage();

} // namespace icorender
