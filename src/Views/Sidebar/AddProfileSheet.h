#pragma once

#include "Models/Spaces/TintPreset.h"

#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <gtkmm/switch.h>
#include <sigc++/sigc++.h>

#include <array>
#include <string>
#include <vector>

class FacedButton;
class PlasmaField;
class ProfileManager;
class Surface;
class SymbolView;

// The sheet that makes a space: a preview tile, its name, one of ten symbols, an accent of the
// tint catalogue, one of the user-agent presets and whether its website data persists, over the
// moving backdrop. Everything tinted follows the chosen accent at once. "Create Space" adds the
// space (the typed name trimmed; disabled while it is empty or all white space), selects nothing
// and asks the sheet to close; "Cancel" and the close button ask it to close. Every opening is a
// new sheet starting from the defaults.
class AddProfileSheet : public Gtk::Overlay {
public:
    static constexpr const char* windowTitle = "New Space";
    static constexpr int sheetWidth = 340;
    static constexpr std::array<const char*, 10> icons{
        "person.fill", "bolt.fill", "moon.fill", "star.fill",   "flame.fill",
        "leaf.fill",   "globe",     "lock.fill", "shield.fill", "wand.and.stars"};

    explicit AddProfileSheet(ProfileManager& profiles);

    // Create Space's action: nothing while the name is refused.
    void createSpace();
    void chooseIcon(const std::string& icon);
    void chooseTint(std::size_t index);
    void chooseUserAgent(const std::string& ua);

    const std::string& selectedIcon() const { return m_icon; }
    const TintPreset& selectedTint() const { return TintPreset::all()[m_tint]; }
    const std::string& selectedUA() const { return m_ua; }

    Gtk::Entry& nameField() { return *m_name; }
    Gtk::Switch& persistentSwitch() { return *m_persistent; }
    const Surface& previewTile() const { return *m_preview; }
    const SymbolView& previewSymbol() const { return *m_previewSymbol; }
    FacedButton& iconButton(std::size_t index) { return *m_iconButtons[index]; }
    FacedButton& tintButton(std::size_t index) { return *m_tintButtons[index]; }
    // Whether the swatch of the catalogue's row shows its ring.
    bool ringed(std::size_t index) const;
    FacedButton& userAgentButton(std::size_t index) { return *m_uaButtons[index]; }
    FacedButton& closeButton() { return *m_close; }
    FacedButton& cancelButton() { return *m_cancel; }
    FacedButton& createButton() { return *m_create; }
    const PlasmaField& backdrop() const { return *m_backdrop; }

    sigc::signal<void()> closeRequested;

private:
    Gtk::Widget* makeHeader();
    Gtk::Widget* makeBody();
    Gtk::Widget* makeFooter();
    void refresh();

    ProfileManager& m_profiles;
    std::string m_icon = icons[0];
    std::size_t m_tint = 0;
    std::string m_ua;

    PlasmaField* m_backdrop = nullptr;
    Surface* m_preview = nullptr;
    SymbolView* m_previewSymbol = nullptr;
    Gtk::Entry* m_name = nullptr;
    std::array<FacedButton*, icons.size()> m_iconButtons{};
    std::vector<FacedButton*> m_tintButtons;
    std::vector<Surface*> m_rings;
    std::vector<FacedButton*> m_uaButtons;
    Gtk::Switch* m_persistent = nullptr;
    FacedButton* m_close = nullptr;
    FacedButton* m_cancel = nullptr;
    FacedButton* m_create = nullptr;
};
