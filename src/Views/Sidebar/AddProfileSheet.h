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
class SymbolGrid;
class SymbolView;

// The sheet that makes a space: a preview tile, its name, one of ten symbols, an accent of the
// tint catalogue, one of the user-agent presets and whether its website data persists, over the
// moving backdrop. Everything tinted follows the chosen accent at once. "Create Space" adds the
// space (the typed name trimmed), selects nothing and asks the sheet to close; it is never
// disabled, but while the name is empty or all white space it is faded and a press does nothing.
// "Cancel" and the close button ask the sheet to close. Every opening is a new sheet starting from
// the defaults.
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
    FacedButton& iconButton(std::size_t index);
    FacedButton& tintButton(std::size_t index) { return *m_tintButtons[index]; }
    // Whether the swatch of the catalogue's row shows its ring.
    bool ringed(std::size_t index) const;
    FacedButton& userAgentButton(std::size_t index) { return *m_agentRows[index].button; }
    FacedButton& closeButton() { return *m_close; }
    FacedButton& cancelButton() { return *m_cancel; }
    FacedButton& createButton() { return *m_create; }
    const PlasmaField& backdrop() const { return *m_backdrop; }

    sigc::signal<void()> closeRequested;

private:
    // A row of the user-agent list, with the parts that show whether it is chosen.
    struct AgentRow {
        std::string ua;
        FacedButton* button = nullptr;
        SymbolView* mark = nullptr;
        Gtk::Label* label = nullptr;
    };

    void makeBackdrop();
    Gtk::Widget* makeHeader();
    Gtk::Widget* makeBody();
    Gtk::Widget* makePreview();
    Gtk::Widget* makeNameBlock();
    Gtk::Widget* makeIconBlock();
    Gtk::Widget* makeAccentBlock();
    Gtk::Widget* makeUserAgentBlock();
    Gtk::Widget* makePersistenceRow();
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
    SymbolGrid* m_icons = nullptr;
    std::vector<FacedButton*> m_tintButtons;
    std::vector<Surface*> m_rings;
    std::vector<AgentRow> m_agentRows;
    Gtk::Switch* m_persistent = nullptr;
    FacedButton* m_close = nullptr;
    FacedButton* m_cancel = nullptr;
    FacedButton* m_create = nullptr;
};
