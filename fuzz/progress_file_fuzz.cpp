// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the reader of the progress file; what it reads is written and must read back alike.
#include "quiz/progress_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vardelume;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ProgressRead read = progress_format::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (read.kind == ProgressRead::Newer)
        return 0;
    // Even from a damaged file, what could be read is written in a form that reads whole and writes the same.
    const QByteArray written = progress_format::write(read.record);
    const ProgressRead again = progress_format::read(written);
    if (again.kind != ProgressRead::Read || !again.daysDropped.isEmpty() || progress_format::write(again.record) != written) {
        std::fprintf(stderr, "written record does not read back: %s\n", written.constData());
        std::abort();
    }
    return 0;
}
