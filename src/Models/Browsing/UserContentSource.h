#pragma once

#include "Platform/ContentFilters.h"

#include <string>

// A script put into every page of a new web view.
struct UserScript {
    enum class Time { documentStart, documentEnd };

    std::string source;
    Time time = Time::documentEnd;
    // Every frame, or only the main frame.
    bool allFrames = true;
    // The script world it runs in; empty for the page's own.
    std::string world;
};

// Where a new web view's scripts and content rule lists are put; the embedding writes them into
// the engine's user content manager.
class UserContent {
public:
    virtual ~UserContent() = default;
    // A script with an empty source adds nothing.
    virtual void addScript(const UserScript& script) = 0;
    virtual void addFilter(const ContentFilter& filter) = 0;
};

// Something that puts content into a new web view when the web view is made: the enabled
// extensions' scripts and styles, the content blocker's compiled rule lists.
class UserContentSource {
public:
    virtual ~UserContentSource() = default;
    virtual void apply(UserContent& content) = 0;
    // Changes whenever what apply() would add changes, so a pooled web view made with other
    // content can be told apart from what a new one would get now.
    virtual std::string fingerprint() const = 0;
};
