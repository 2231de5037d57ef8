#pragma once

#include "Models/Farm/PhoneSlot.h"
#include "Views/Farm/PhoneGeometry.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/menubutton.h>
#include <gtkmm/popover.h>
#include <sigc++/sigc++.h>

#include <memory>

class FarmExtensionManager;
class PhoneExtensionsList;
class PhoneLoadingIndicator;
class PhoneWebView;
class Surface;
class SymbolView;

// One phone of the farm grid: a device shell with the phone's web view in its screen, the camera
// island, the home bar, the loading indicator and the selection ring, and under it the address
// bar and a row of back, forward, reload, the title, the phone's extensions and remove. The
// pointer entering the shell selects the phone. The frame's web view lives as long as the frame.
class PhoneFrameView : public Gtk::Box {
public:
    PhoneFrameView(std::shared_ptr<PhoneSlot> slot, FarmExtensionManager& farmExtensions,
                   PhoneGeometry geometry, bool persistSessions);

    const std::shared_ptr<PhoneSlot>& slot() const { return m_slot; }
    const PhoneGeometry& geometry() const { return m_geometry; }
    void setSelected(bool selected);
    bool selected() const { return m_selected; }

    // The pointer entered the shell.
    sigc::signal<void()> selectRequested;
    // The remove button was pressed.
    sigc::signal<void()> removeRequested;

    // For tests: the parts a user sees and acts on.
    Gtk::Widget& shell() { return *m_shell; }
    PhoneWebView& webView() { return *m_webView; }
    const Surface& body() const { return *m_body; }
    const Surface& ring() const { return *m_ring; }
    Gtk::Entry& addressField() { return *m_address; }
    Gtk::Button& goButton() { return *m_go; }
    Gtk::Button& backButton() { return *m_back; }
    Gtk::Button& forwardButton() { return *m_forward; }
    Gtk::Button& reloadButton() { return *m_reload; }
    Gtk::Button& removeButton() { return *m_remove; }
    Gtk::Label& titleLabel() { return *m_title; }
    Gtk::MenuButton& extensionsButton() { return *m_extensions; }
    const SymbolView& extensionsSymbol() const { return *m_extensionsSymbol; }
    Gtk::Popover& extensionsPopover() { return *m_popover; }
    PhoneExtensionsList& extensionsList() { return *m_extensionsList; }
    const PhoneLoadingIndicator& loadingIndicator() const { return *m_loading; }

private:
    Gtk::Widget* makeShell(FarmExtensionManager& farmExtensions, bool persistSessions);
    Gtk::Widget* makeAddressBar();
    Gtk::Widget* makeControlRow(FarmExtensionManager& farmExtensions);
    void refresh();
    void refreshSelection();
    void submitAddress();

    std::shared_ptr<PhoneSlot> m_slot;
    PhoneGeometry m_geometry;
    bool m_selected = false;
    Gtk::Widget* m_shell = nullptr;
    Surface* m_body = nullptr;
    Surface* m_ring = nullptr;
    PhoneWebView* m_webView = nullptr;
    PhoneLoadingIndicator* m_loading = nullptr;
    Gtk::Entry* m_address = nullptr;
    Gtk::Button* m_go = nullptr;
    Gtk::Button* m_back = nullptr;
    Gtk::Button* m_forward = nullptr;
    Gtk::Button* m_reload = nullptr;
    Gtk::Button* m_remove = nullptr;
    Gtk::Label* m_title = nullptr;
    Gtk::MenuButton* m_extensions = nullptr;
    Gtk::Popover* m_popover = nullptr;
    PhoneExtensionsList* m_extensionsList = nullptr;
    SymbolView* m_extensionsSymbol = nullptr;
};
