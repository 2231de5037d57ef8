#pragma once

#include <string>

typedef struct _SoupMessageHeaders SoupMessageHeaders;

// The value of a header as received, or the empty text when it (or the headers) is absent.
std::string headerValue(SoupMessageHeaders* headers, const char* name);
