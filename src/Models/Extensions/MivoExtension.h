#pragma once

#include <optional>
#include <string>
#include <vector>

// A page extension: how it is shown, what it carries and when its code runs. The same record
// describes installed browser extensions, farm extensions, imported packages and the built-in
// catalogue.
struct MivoExtension {
    enum class RunAt { documentStart, documentEnd, onDemand };

    std::string id;
    std::string name;
    std::string version;
    std::string author;
    std::string tagline;
    std::string icon;
    std::string accentHex;
    std::optional<std::string> js;
    std::optional<std::string> css;
    std::optional<std::string> popupHTML;
    RunAt runAt = RunAt::documentEnd;
    bool isEnabled = false;
    std::optional<bool> isPinned;

    // Records are the same extension exactly when their ids are equal.
    bool operator==(const MivoExtension& other) const { return id == other.id; }

    // The five built-in extensions, in catalogue order, all switched off.
    static const std::vector<MivoExtension>& builtIns();
};

const char* runAtText(MivoExtension::RunAt runAt);
std::optional<MivoExtension::RunAt> runAtFromText(const std::string& text);
