/*
 * Turns libsoup's nullable header lookup into a plain string, accepting null headers too.
 */
#include "Platform/HttpHeaders.h"

#include <libsoup/soup.h>

std::string headerValue(SoupMessageHeaders* headers, const char* name) {
    const char* value = headers ? soup_message_headers_get_one(headers, name) : nullptr;
    return value ? value : "";
}
