#pragma once

// The sizes of a phone frame, all from the shell's width: the shell has a 390 × 844 phone's
// proportions, the screen lies 7 points inside it and lays its page out 390 points wide.
struct PhoneGeometry {
    static constexpr double phoneWidth = 390;
    static constexpr double phoneHeight = 844;
    static constexpr double screenInset = 7;

    double shellW;
    double shellH;
    double screenW;
    double screenH;
    double zoom;
    // The scale of the shell's details: radii, island, home bar.
    double cs;

    static constexpr PhoneGeometry forShellWidth(double shellW) {
        double shellH = shellW * phoneHeight / phoneWidth;
        double screenW = shellW - 2 * screenInset;
        return {shellW, shellH, screenW, shellH - 2 * screenInset, screenW / phoneWidth, shellW / phoneWidth};
    }
};
