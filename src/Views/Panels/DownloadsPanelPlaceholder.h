#pragma once

#include <gtkmm/box.h>

class DownloadManager;

// Stands where the downloads panel goes, at its size (350 × 400) with its opaque background and
// title, until the panel itself is built.
class DownloadsPanelPlaceholder : public Gtk::Box {
public:
    static constexpr int panelWidth = 350;
    static constexpr int panelHeight = 400;

    explicit DownloadsPanelPlaceholder(DownloadManager& downloads);
};
