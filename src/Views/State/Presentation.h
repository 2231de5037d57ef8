#pragma once

// What the main window presents besides its spaces, each on its own: the about and extensions
// sheets over the window, the settings window beside it, the phone farm covering the root view,
// the downloads panel in the corner of the shown canvas, the history and vault sheets, which show
// the space selected when they open, and the sidebar's new-space and new-group sheets, and the farm's
// extensions sheet over the phone farm.
enum class Presentation {
    about,
    extensions,
    settings,
    phoneFarm,
    downloads,
    history,
    vault,
    addProfile,
    addGroup,
    farmExtensions
};

// The presentations shown as sheets: all lie over the window but the settings window, which
// stands beside it.
constexpr Presentation sheetPresentations[] = {
    Presentation::about, Presentation::extensions, Presentation::settings, Presentation::history,
    Presentation::vault, Presentation::addProfile, Presentation::addGroup, Presentation::farmExtensions};
