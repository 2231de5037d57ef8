#pragma once

// What the main window presents besides its spaces, each on its own: the about and extensions
// sheets over the window, the settings window beside it, the phone farm covering the root view,
// the downloads panel in the corner of the shown canvas, and what the sidebar opens: the new-space
// and new-group sheets and the history and vault panels.
enum class Presentation {
    about,
    extensions,
    settings,
    phoneFarm,
    downloads,
    addProfile,
    addGroup,
    history,
    vault
};
