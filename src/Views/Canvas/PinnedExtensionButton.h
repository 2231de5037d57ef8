#pragma once

#include "Models/Extensions/MivoExtension.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/popover.h>
#include <sigc++/sigc++.h>

#include <functional>
#include <string>

class Surface;
class SymbolView;

// The tab-strip button of one pinned extension: its symbol in its accent colour on a faint square
// of that colour, its name as the tooltip. An extension with a popup page gets a menu button whose
// popover holds the page while it is open (a menu button, so a click on it while the popover is
// open closes it rather than racing the popover's own dismissal); any other gets a plain button.
class PinnedExtensionButton : public Gtk::Box {
public:
    static constexpr int buttonSize = 24;
    static constexpr int popupWidth = 340;
    static constexpr int popupHeight = 460;

    explicit PinnedExtensionButton(const MivoExtension& extension);

    const std::string& extensionId() const { return m_id; }
    bool hasPopup() const { return m_hasPopup; }
    // Takes a changed record's look; whether it has a popup page is fixed at construction.
    void update(const MivoExtension& extension);

    // Popup buttons only: opens or closes the popover.
    void setPopupShown(bool shown);
    bool popupShown() const;
    Gtk::Popover* popover() const { return m_popover; }
    // Makes the popover's content each time it opens; none leaves it empty. It is dropped when
    // the popover closes.
    void setPopupContent(std::function<Gtk::Widget*()> make) { m_makeContent = std::move(make); }

    const SymbolView& symbol() const { return *m_symbol; }
    Gtk::Widget& button() { return m_menu ? static_cast<Gtk::Widget&>(*m_menu) : *m_button; }
    // Asks for the click rule: a plain button was clicked.
    sigc::signal<void()> clicked;
    // A popup button's popover opened (true) or closed (false), by a click or by dismissal.
    sigc::signal<void(bool)> popupToggled;

private:
    void opened();
    void closed();

    std::string m_id;
    bool m_hasPopup;
    Surface* m_face;
    SymbolView* m_symbol;
    Gtk::Button* m_button = nullptr;
    Gtk::MenuButton* m_menu = nullptr;
    Gtk::Popover* m_popover = nullptr;
    std::function<Gtk::Widget*()> m_makeContent;
};
