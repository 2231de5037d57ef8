#pragma once

// Points of the browser's main window at its default size, in the window's own coordinates.
namespace BrowserWindow {
// The first space listed in the sidebar.
constexpr int kFirstSpaceX = 95, kFirstSpaceY = 215;
// A point of the page area.
constexpr int kPageX = 760, kPageY = 450;
} // namespace BrowserWindow
