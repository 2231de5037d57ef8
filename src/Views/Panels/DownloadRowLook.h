#pragma once

#include "Models/Downloads/DownloadStatus.h"

#include <gdkmm/rgba.h>

#include <string_view>
#include <vector>

// How a download's row looks in each state: the tile's symbol and colour, the name's colour,
// what the line under the name shows and which buttons a hovered row offers, left to right.
struct DownloadRowLook {
    enum class Line { progress, size };
    enum class Action { pause, resume, cancel, reveal };

    std::string_view symbol;
    Gdk::RGBA symbolColor;
    // The name in the warning red, not the primary text colour.
    bool alertName = false;
    Line line = Line::size;
    std::vector<Action> actions;

    static DownloadRowLook of(DownloadStatus status);

    // Each button's symbol and tint.
    static std::string_view symbolOf(Action action);
    static Gdk::RGBA tintOf(Action action);
};
