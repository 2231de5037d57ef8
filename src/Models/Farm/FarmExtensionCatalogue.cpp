#include "Models/Farm/FarmExtensionCatalogue.h"

#include "Platform/Resources.h"

#include <stdexcept>

namespace {
struct Entry {
    const char* id;
    const char* name;
    const char* tagline;
    const char* icon;
    const char* accentHex;
    MivoExtension::RunAt runAt;
    const char* script;
};

const Entry kEntries[] = {
    {"mivo.farm.autorefresh", "Farm Auto-Refresh", "Reloads every phone every 30 seconds",
     "arrow.clockwise.circle.fill", "#FF9F0A", MivoExtension::RunAt::documentEnd,
     "farm-extensions/autorefresh.js"},
    {"mivo.farm.statusoverlay", "Farm Status HUD", "Shows live URL, cookie count & page load ms",
     "info.bubble.fill", "#30D158", MivoExtension::RunAt::documentEnd, "farm-extensions/statusoverlay.js"},
    {"mivo.farm.taprecorder", "Farm Tap Recorder", "Records all taps \u2014 automation preparation",
     "hand.tap.fill", "#BF5AF2", MivoExtension::RunAt::documentStart, "farm-extensions/taprecorder.js"},
    {"mivo.farm.engagement", "Farm Engagement Bot", "Natural random scrolling simulation", "scroll.fill",
     "#00C7BE", MivoExtension::RunAt::documentEnd, "farm-extensions/engagement.js"},
    {"mivo.farm.sessionmonitor", "Farm Session Monitor", "Alerts on captchas & session expiry",
     "exclamationmark.triangle.fill", "#FF3B30", MivoExtension::RunAt::documentEnd,
     "farm-extensions/sessionmonitor.js"},
};

std::vector<MivoExtension> makeCatalogue() {
    std::vector<MivoExtension> list;
    for (const auto& entry : kEntries) {
        MivoExtension extension;
        extension.id = entry.id;
        extension.name = entry.name;
        extension.version = "1.0.0";
        extension.author = "Tarel / Mivo Farm";
        extension.tagline = entry.tagline;
        extension.icon = entry.icon;
        extension.accentHex = entry.accentHex;
        // The scripts are compiled in; a missing one is a build fault, so fail loudly.
        extension.js = resourceText(entry.script);
        if (!extension.js)
            throw std::logic_error(std::string("missing resource ") + entry.script);
        extension.runAt = entry.runAt;
        extension.isEnabled = false;
        extension.isPinned = false;
        list.push_back(std::move(extension));
    }
    return list;
}
} // namespace

const std::vector<MivoExtension>& farmExtensionCatalogue() {
    static const std::vector<MivoExtension> list = makeCatalogue();
    return list;
}
