#pragma once

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>

class ExtensionManager;

// Stands where the extensions panel goes, at its size (520 × 640), with the panel's one effect
// on its caller: its close control asks to be dismissed.
class ExtensionsPanelPlaceholder : public Gtk::Box {
public:
    static constexpr const char* windowTitle = "Mivo Extensions";
    static constexpr int panelWidth = 520;
    static constexpr int panelHeight = 640;

    explicit ExtensionsPanelPlaceholder(ExtensionManager& extensions);

    sigc::signal<void()> closeRequested;
};
