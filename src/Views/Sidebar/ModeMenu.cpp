/*
 * Builds a button whose popover offers one item per sidebar mode and turns a pick into a change of
 * the window's state. A picked item activates an action with the mode's raw text, and the action
 * hands that text to choose(), which parses it back into a mode.
 */
#include "Views/Sidebar/ModeMenu.h"

#include "Views/Kit/AccessibleName.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/ContextMenu.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/State/WindowState.h"

ModeMenu::ModeMenu(WindowState& window) : m_window(window), m_menu(Gio::Menu::create()) {
    set_name("ModeMenu");
    add_css_class("mivo-borderless");
    set_halign(Gtk::Align::CENTER);
    set_valign(Gtk::Align::CENTER);
    setAccessibleName(*this, "Sidebar Mode");

    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(5));
    face->setFills({white(0.04)});
    face->set_size_request(22, 22);
    auto* symbol = Gtk::make_managed<SymbolView>("ellipsis", symbolPixels(10), white(0.25));
    symbol->set_halign(Gtk::Align::CENTER);
    symbol->set_valign(Gtk::Align::CENTER);
    face->setChild(symbol);
    set_child(*face);

    // The raw text goes out with the item and comes back through the action, so it must be one
    // that fromRawValue() can read.
    for (SidebarMode mode : SidebarModes::all) {
        Glib::ustring raw(std::string(SidebarModes::rawValue(mode)));
        m_menu->append_item(
            ContextMenu::item(raw, "sidebar.mode", std::string(SidebarModes::symbol(mode)), raw));
    }
    m_popover = Gtk::make_managed<ContextMenu>();
    m_popover->set_name("ModeMenuPopover");
    m_popover->setMenu(m_menu);
    set_popover(*m_popover);

    m_actions = Gio::SimpleActionGroup::create();
    m_actions->add_action_with_parameter(
        "mode", Glib::VARIANT_TYPE_STRING, [this](const Glib::VariantBase& value) {
            // The action is declared with a string parameter, so the cast to a string variant
            // holds.
            choose(Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(value).get());
        });
    // This prefix and the action's name join to "sidebar.mode", the name given to the items;
    // renaming one alone would cut the items off.
    insert_action_group("sidebar", m_actions);
}

// Text that stands for no mode is dropped, and the window keeps the mode it has.
void ModeMenu::choose(const Glib::ustring& rawMode) {
    // Choosing the current mode sets it again, which changes nothing.
    if (auto mode = SidebarModes::fromRawValue(rawMode.raw()))
        m_window.setSidebarMode(*mode);
}
