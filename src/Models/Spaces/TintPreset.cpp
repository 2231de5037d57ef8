/*
 * Builds the colour catalogue on the first call and returns the same list afterwards, so row ids
 * stay stable while the program runs.
 */
#include "Models/Spaces/TintPreset.h"

const std::vector<TintPreset>& TintPreset::all() {
    static const std::vector<TintPreset> presets = [] {
        // Order matters: `ProfileManager` takes the first row's colour for its default space.
        const std::pair<const char*, const char*> rows[] = {
            {"Violet", "#7B5CFA"}, {"Ocean", "#4C8BF5"}, {"Cyan", "#22B8CF"},    {"Emerald", "#34D399"},
            {"Amber", "#F59E0B"},  {"Rose", "#F43F5E"},  {"Fuchsia", "#D946EF"}, {"Slate", "#64748B"},
            {"Coral", "#FB7185"},  {"Lime", "#84CC16"},
        };
        std::vector<TintPreset> list;
        for (const auto& [name, hex] : rows)
            list.push_back({Uuid::random(), name, hex});
        return list;
    }();
    return presets;
}
