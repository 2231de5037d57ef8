#include "Models/Extensions/MivoExtension.h"

#include "Platform/Resources.h"

#include <stdexcept>

namespace {
MivoExtension builtIn(const char* id, const char* name, const char* tagline, const char* icon,
                      const char* accentHex) {
    MivoExtension extension;
    extension.id = id;
    extension.name = name;
    extension.version = "1.0.0";
    extension.author = "Tarel / Mivo Browser";
    extension.tagline = tagline;
    extension.icon = icon;
    extension.accentHex = accentHex;
    extension.runAt = MivoExtension::RunAt::documentEnd;
    extension.isEnabled = false;
    extension.isPinned = false;
    return extension;
}

// The scripts and styles are compiled in; a missing one is a build fault, so fail loudly.
std::string resource(const char* path) {
    auto text = resourceText(path);
    if (!text)
        throw std::logic_error(std::string("missing resource ") + path);
    return *text;
}

std::vector<MivoExtension> makeBuiltIns() {
    std::vector<MivoExtension> list;
    auto dark = builtIn("mivo.ext.darkmode", "Mivo Dark Mode", "Forces dark theme on any website",
                        "moon.stars.fill", "#5E4AE3");
    dark.css = resource("extensions/darkmode.css");
    list.push_back(dark);
    auto focus = builtIn("mivo.ext.focus", "Mivo Focus", "Removes side panels, banners & distractions",
                         "eye.slash.fill", "#00C896");
    focus.js = resource("extensions/focus.js");
    list.push_back(focus);
    auto speed = builtIn("mivo.ext.speedbadge", "Mivo Speed Badge", "Page load time & resource stats overlay",
                         "gauge.with.dots.needle.bottom.50percent", "#FF9500");
    speed.js = resource("extensions/speedbadge.js");
    list.push_back(speed);
    auto shield = builtIn("mivo.ext.shield", "Mivo Privacy Shield", "Live telemetry of blocked trackers",
                          "shield.lefthalf.filled", "#30D158");
    shield.js = resource("extensions/shield.js");
    list.push_back(shield);
    auto zen = builtIn("mivo.ext.zenscroll", "Mivo Zen Scroll", "Smooth automatic page scrolling",
                       "arrow.down.circle.fill", "#5E5CE6");
    zen.js = resource("extensions/zenscroll.js");
    list.push_back(zen);
    return list;
}
} // namespace

const std::vector<MivoExtension>& MivoExtension::builtIns() {
    static const std::vector<MivoExtension> list = makeBuiltIns();
    return list;
}

const char* runAtText(MivoExtension::RunAt runAt) {
    switch (runAt) {
    case MivoExtension::RunAt::documentStart:
        return "documentStart";
    case MivoExtension::RunAt::documentEnd:
        return "documentEnd";
    case MivoExtension::RunAt::onDemand:
        return "onDemand";
    }
    return "documentEnd";
}

std::optional<MivoExtension::RunAt> runAtFromText(const std::string& text) {
    for (auto runAt : {MivoExtension::RunAt::documentStart, MivoExtension::RunAt::documentEnd,
                       MivoExtension::RunAt::onDemand})
        if (text == runAtText(runAt))
            return runAt;
    return std::nullopt;
}
