#pragma once

#include <string>

struct _WebKitUserContentManager;

// Something that puts content into a new web view's user content manager when the web view is
// made: the enabled extensions' scripts and styles, the content blocker's compiled rule lists.
class UserContentSource {
public:
    virtual ~UserContentSource() = default;
    virtual void apply(_WebKitUserContentManager* contentManager) = 0;
    // Changes whenever what apply() would add changes, so a pooled web view made with other
    // content can be told apart from what a new one would get now.
    virtual std::string fingerprint() const = 0;
};
