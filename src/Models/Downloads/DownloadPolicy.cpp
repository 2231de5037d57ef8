/*
 * Runs three checks in turn, each enough by itself to make a download.
 */
#include "Models/Downloads/DownloadPolicy.h"

#include "Platform/AsciiCase.h"

#include <array>
#include <string>

bool responseIsDownload(std::string_view contentType, std::string_view contentDisposition,
                        bool engineCanShowType) {
    if (asciiLowercase(contentDisposition).find("attachment") != std::string::npos)
        return true;
    static constexpr std::array<std::string_view, 7> kFileTypes = {
        "application/octet-stream", "application/zip",  "application/pdf", "application/x-dmg",
        "application/x-tar",        "application/gzip", "application/x-7z"};
    // A substring match also accepts parameters and longer names: "application/x-7z" matches
    // "application/x-7z-compressed".
    for (auto type : kFileTypes)
        if (contentType.find(type) != std::string_view::npos)
            return true;
    return !engineCanShowType;
}
