// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

namespace icorender {

namespace {

constexpr int largestIcon = 256; // the ICO directory stores sides as one byte, 0 meaning 256
constexpr int largestPng = 8192;

std::optional<int> parseSide(const QString &text, int largest)
{
    bool ok = false;
    const int side = text.trimmed().toInt(&ok);
    if (!ok || side < 1 || side > largest)
        return std::nullopt;
    return side;
}

// "32,16,48" as square sizes.
std::optional<QList<QSize>> parseIconSizes(const QString &text)
{
    QList<QSize> sizes;
    for (const QString &part : text.split(u',')) {
        const auto side = parseSide(part, largestIcon);
        if (!side)
            return std::nullopt;
        sizes.append(QSize(*side, *side));
    }
    return sizes;
}

// "64" (square) or "113x57".
std::optional<QSize> parsePngSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    if (parts.size() > 2)
        return std::nullopt;
    const auto width = parseSide(parts.first(), largestPng);
    const auto height = parseSide(parts.last(), largestPng);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

} // namespace

QString usage()
{
    return QStringLiteral("usage: icorender --sizes 32,16,48 in.svg out.ico\n"
                          "       icorender --png 64|WxH in.svg out.png\n");
}

std::optional<Job> parseCommandLine(const QStringList &args, QString *error)
{
    if (args.size() != 4) {
        *error = QStringLiteral("expected an option, its sizes, an SVG and an output file");
        return std::nullopt;
    }
    Job job;
    job.svgPath = args.at(2);
    job.outPath = args.at(3);
    if (args.at(0) == u"--sizes") {
        const auto sizes = parseIconSizes(args.at(1));
        if (!sizes) {
            *error = QStringLiteral("bad icon sizes '%1': whole numbers 1..256, comma separated").arg(args.at(1));
            return std::nullopt;
        }
        job.sizes = *sizes;
    } else if (args.at(0) == u"--png") {
        const auto size = parsePngSize(args.at(1));
        if (!size) {
            *error = QStringLiteral("bad picture size '%1': N or WxH").arg(args.at(1));
            return std::nullopt;
        }
        job.output = Job::Output::Png;
        job.sizes = {*size};
    } else {
        *error = QStringLiteral("unknown option '%1'").arg(args.at(0));
        return std::nullopt;
    }
    return job;
}

} // namespace icorender
