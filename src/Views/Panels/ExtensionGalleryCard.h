#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Views/Kit/Animator.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

#include <string>

class ExtensionTile;
class SymbolView;

// One catalogue extension that is not installed: its tile, name, tagline and author, and an
// Install button that fills with the accent while the pointer is over it, easing in and out.
class ExtensionGalleryCard : public Surface {
public:
    explicit ExtensionGalleryCard(const MivoExtension& extension);

    void update(const MivoExtension& extension);
    const std::string& extensionId() const { return m_id; }
    bool installHovered() const { return m_h; }
    // From the resting Install button (0) to the filled one (1), in the frame drawn.
    const Animator& installLook() const { return m_installLook; }
    static constexpr Motion installHoverMotion = Motion::easeOut(0.12);

    sigc::signal<void()> installRequested;

private:
    void refreshInstall();

    std::string m_id;
    Gdk::RGBA m_accent;
    bool m_h = false;
    ExtensionTile* m_tile;
    Gtk::Label* m_name;
    Gtk::Label* m_tagline;
    Gtk::Label* m_author;
    Surface* m_installFace;
    SymbolView* m_plus;
    Gtk::Label* m_installText;
    Animator m_installLook{*this, 0};
};
