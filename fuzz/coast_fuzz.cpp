// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the coast reader. Where they begin as a coast file, the checksum is set to match, so
// that the fuzzer reaches the cells and their rings instead of stopping at the checksum.
#include "chart/coast.h"
#include "chart/mercator.h"

#include <QBuffer>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

using namespace vardelume::chart;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A damaged cell is warned of; here that would only slow the fuzzer down.
    static const auto quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    (void)quiet;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.startsWith("VLCOAST2") && bytes.size() >= 16) {
        quint64 hash = 0xcbf29ce484222325ULL;
        for (qsizetype i = 16; i < bytes.size(); ++i)
            hash = (hash ^ quint8(bytes[i])) * 0x100000001b3ULL;
        qToLittleEndian(hash, bytes.data() + 8);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<Coast> coast = Coast::read(buffer);
    if (!coast)
        return 0;
    for (int level = 0; level < int(Coast::Tolerances.size()); ++level) {
        (void)coast->rings(level);
        (void)coast->isLand(mercator(0.5, 0.5), level);
    }
    return 0;
}
