#include "Models/Extensions/PackageSummary.h"

namespace {
std::string quoted(const std::string& text) {
    return "\u201C" + text + "\u201D";
}
} // namespace

PackageSummary PackageSummary::of(const MivoExtension& package, const MivoExtension* installed,
                                  bool onDemandRunsOnEveryPage) {
    PackageSummary summary;
    if (installed) {
        summary.question = "Replace " + quoted(installed->name) + " (v" + installed->version + ") with " +
                           quoted(package.name) + " (v" + package.version + ")?";
        summary.confirm = "Replace";
    } else {
        summary.question = "Install " + quoted(package.name) + "?";
        summary.confirm = "Install";
    }
    summary.author = "by " + package.author;
    summary.identity = package.id + " \u00B7 v" + package.version;
    if (package.js)
        summary.carries.push_back(package.runAt == MivoExtension::RunAt::onDemand && !onDemandRunsOnEveryPage
                                      ? "runs a script on the page when its button is pressed"
                                      : "runs a script on every page");
    if (package.css)
        summary.carries.push_back("adds a style sheet");
    if (package.popupHTML)
        summary.carries.push_back("has a popup page");
    if (summary.carries.empty())
        summary.carries.push_back("carries no script, style sheet or popup page");
    return summary;
}
