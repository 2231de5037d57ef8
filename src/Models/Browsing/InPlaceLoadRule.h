#pragma once

#include "Platform/Url.h"

// Whether the browser may load an address into a tab in place of the window a page asked for (a
// link or script aimed at a new window, or a pop-up the user allows): only a web page, http or
// https. Any other scheme would run or show something in the tab under the page's origin or as
// the browser's own load: javascript: runs in the tab's top page whichever frame asked for it,
// data:, blob:, file: and about: put a document of the asker's making there.
bool loadsInPlaceOfANewWindow(const Url& address);
