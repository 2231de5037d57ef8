#pragma once

#include <string_view>

// The state of one download; the raw values are the texts the downloads panel shows.
enum class DownloadStatus { downloading, completed, failed, cancelled, paused };

constexpr std::string_view rawValue(DownloadStatus status) {
    switch (status) {
    case DownloadStatus::downloading:
        return "Downloading";
    case DownloadStatus::completed:
        return "Completed";
    case DownloadStatus::failed:
        return "Failed";
    case DownloadStatus::cancelled:
        return "Cancelled";
    case DownloadStatus::paused:
        return "Paused";
    }
    return "";
}
