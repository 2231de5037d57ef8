#pragma once

#include "Platform/Uuid.h"

typedef struct _WebKitDownload WebKitDownload;

// Takes over the downloads a tab's web view starts. The default leaves them to the engine.
class DownloadHandoff {
public:
    virtual ~DownloadHandoff() = default;
    virtual void takeOver(WebKitDownload* download, const Uuid& profileID) {
        (void)download;
        (void)profileID;
    }
    static DownloadHandoff& none() {
        static DownloadHandoff handoff;
        return handoff;
    }
};
