/*
 * Builds the environment strings and the null-ended pointer arrays for starting a program.
 */
#include "support/SpawnArguments.h"

#include <glib.h>

std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
    GStrv base = g_get_environ();
    // Each call takes over the array and may move it, so its result replaces the old pointer; a
    // name given twice keeps the later value.
    for (const auto& [name, value] : set)
        base = g_environ_setenv(base, name.c_str(), value.c_str(), TRUE);
    std::vector<std::string> all;
    for (GStrv entry = base; *entry; ++entry)
        all.emplace_back(*entry);
    g_strfreev(base);
    return all;
}

// The result is valid only while the words are neither changed nor destroyed.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> all;
    for (auto& word : words)
        all.push_back(word.data());
    all.push_back(nullptr);
    return all;
}
