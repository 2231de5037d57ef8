#pragma once

#include "Models/Downloads/DownloadStatus.h"

#include <cstdint>
#include <string>

// The byte figures of a download's row, in the desktop's own units ("1.5 kB"). A length the
// response never announced is "unknown size", never a negative figure.
namespace DownloadFigures {
inline constexpr const char* unknownSize = "unknown size";

// One count of bytes; a negative count is unknown.
std::string byteCount(std::int64_t bytes);
// The line of a running or paused download: what has arrived, then what is expected.
std::string receivedAndTotal(std::int64_t received, std::int64_t total);
// The size of a finished download: the announced length; a completed download of unknown length
// has its size in what it received.
std::string size(DownloadStatus status, std::int64_t received, std::int64_t total);
} // namespace DownloadFigures
