/*
 * Words byte counts for a download's row, with negative counts caught before the cast to unsigned
 * would turn them into huge sizes.
 */
#include "Views/Panels/DownloadFigures.h"

#include "Platform/GOwned.h"

namespace DownloadFigures {

std::string byteCount(std::int64_t bytes) {
    if (bytes < 0)
        return unknownSize;
    return takeText(g_format_size(static_cast<guint64>(bytes)));
}

std::string receivedAndTotal(std::int64_t received, std::int64_t total) {
    return byteCount(received) + " / " + byteCount(total);
}

std::string size(DownloadStatus status, std::int64_t received, std::int64_t total) {
    // With total -1 and 1500 received, a completed download reads "1.5 kB"; any other status reads
    // "unknown size".
    if (total < 0 && status == DownloadStatus::completed)
        return byteCount(received);
    return byteCount(total);
}

} // namespace DownloadFigures
