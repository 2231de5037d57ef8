#pragma once

#include <string_view>

// Whether a response becomes a download rather than a page: its disposition says attachment (in
// any letter case), its content type names an archive, disk image, raw bytes or PDF (written
// exactly so), or the engine cannot show its type. Non-HTTP responses have neither header.
bool responseIsDownload(std::string_view contentType, std::string_view contentDisposition,
                        bool engineCanShowType);
