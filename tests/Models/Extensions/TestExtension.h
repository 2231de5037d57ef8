#pragma once

#include "Models/Extensions/MivoExtension.h"

#include <string>
#include <vector>

// A bare extension record for tests: switched on, carrying nothing until the test adds it.
inline MivoExtension extension(const std::string& id,
                               MivoExtension::RunAt runAt = MivoExtension::RunAt::documentEnd,
                               bool isEnabled = true) {
    MivoExtension e;
    e.id = id;
    e.name = id;
    e.version = "1";
    e.author = "Test";
    e.icon = "star.fill";
    e.accentHex = "#000";
    e.runAt = runAt;
    e.isEnabled = isEnabled;
    return e;
}

// An extension whose script marks the page's root element with its id (dataset[id] is "1").
inline MivoExtension markingExtension(const std::string& id, bool isEnabled = true) {
    MivoExtension e = extension(id, MivoExtension::RunAt::documentEnd, isEnabled);
    e.js = "document.documentElement.dataset['" + id + "'] = '1';";
    return e;
}

// The ids of a manager's list, in order.
template <typename Manager> std::vector<std::string> ids(const Manager& manager) {
    std::vector<std::string> list;
    for (const auto& e : manager.extensions())
        list.push_back(e.id);
    return list;
}
