/*
 * Builds the script set on first use and returns that same object afterwards; a script whose
 * resource cannot be read becomes empty text.
 */
#include "Views/WebView/PageScripts.h"

#include "Platform/Resources.h"

const PageScripts& PageScripts::standard() {
    static const PageScripts scripts{resourceText("scripts/ad-slot-hider.js").value_or(""),
                                     resourceText("scripts/capture-and-theme.js").value_or(""),
                                     resourceText("scripts/safe-mode-policy.js").value_or(""),
                                     "mivo-bridges"};
    return scripts;
}
