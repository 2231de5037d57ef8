#pragma once

#include "Platform/Keyring.h"

#include <map>
#include <string>

// A keyring in memory that can be made to fail: one that cannot answer, or one that refuses to store.
class FakeKeyring final : public Keyring {
public:
    Lookup lookup(const std::string& tag) override {
        ++lookups;
        if (unavailable)
            return {Status::Unavailable, {}, "the keyring is locked"};
        auto found = items.find(tag);
        if (found == items.end())
            return {Status::NotFound, {}, {}};
        return {Status::Found, found->second, {}};
    }
    bool store(const std::string& tag, const std::string&, const std::string& secret) override {
        ++stores;
        if (unavailable || refusesToStore)
            return false;
        items[tag] = secret;
        return true;
    }

    std::map<std::string, std::string> items;
    bool unavailable = false;
    bool refusesToStore = false;
    int lookups = 0;
    int stores = 0;
};
