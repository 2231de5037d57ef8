/*
 * Checks responseIsDownload against a table. An attachment disposition makes a download even when
 * the engine can show the type, certain types download without one, and whatever the engine cannot
 * show downloads too.
 */
#include "Models/Downloads/DownloadPolicy.h"

#include <gtest/gtest.h>

TEST(DownloadPolicy, DecidesFromDispositionTypeAndWhatTheEngineCanShow) {
    struct Case {
        const char* contentType;
        const char* disposition;
        bool canShow;
        bool download;
    };
    // The disposition matches in any letter case, but the type does not: application/pdf downloads
    // while Application/PDF is shown. Parameters after the type, as in the zip row, do not prevent
    // a match.
    const Case cases[] = {
        {"text/html", "", true, false},
        {"text/html", "Attachment; filename=a.txt", true, true},
        {"text/plain", "ATTACHMENT", true, true},
        {"text/html", "inline", true, false},
        {"application/pdf", "", true, true},
        {"Application/PDF", "", true, false},
        {"application/zip; charset=binary", "", true, true},
        {"application/x-7z-compressed", "", true, true},
        {"application/gzip", "", true, true},
        {"application/x-tar", "", true, true},
        {"application/x-dmg", "", true, true},
        {"application/octet-stream", "", true, true},
        {"application/x-foo", "", false, true},
        {"", "", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(responseIsDownload(c.contentType, c.disposition, c.canShow), c.download)
            << c.contentType << " / " << c.disposition;
}
