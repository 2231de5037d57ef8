#pragma once

#include "Views/Kit/Surface.h"

#include <gtkmm/entry.h>
#include <sigc++/sigc++.h>

#include <array>
#include <string>

class FacedButton;
class ProfileManager;
class SymbolGrid;

// The sheet that makes a group: "New Group", a name field, a grid of ten group symbols and
// "Cancel" and "Create". Create files a group of the typed name (trimmed) and the chosen symbol
// and asks the sheet to close; it stays disabled while the name is empty or all white space.
// Every opening is a new sheet: an empty name and "folder.fill".
class AddGroupSheet : public Surface {
public:
    static constexpr const char* windowTitle = "New Group";
    static constexpr int sheetWidth = 300;
    static constexpr std::array<const char*, 10> icons{
        "folder.fill", "star.fill",           "briefcase.fill", "house.fill", "lightbulb.fill",
        "bolt.fill",   "gamecontroller.fill", "music.note",     "flame.fill", "globe"};

    explicit AddGroupSheet(ProfileManager& profiles);

    // Create's action: nothing while the name is refused.
    void create();
    void chooseIcon(const std::string& icon);
    const std::string& icon() const { return m_icon; }

    Gtk::Entry& nameField() { return *m_name; }
    FacedButton& iconButton(std::size_t index);
    FacedButton& cancelButton() { return *m_cancel; }
    FacedButton& createButton() { return *m_create; }

    sigc::signal<void()> closeRequested;

private:
    Gtk::Widget* makeButtons();
    void refresh();

    ProfileManager& m_profiles;
    std::string m_icon = icons[0];
    Gtk::Entry* m_name = nullptr;
    SymbolGrid* m_icons = nullptr;
    FacedButton* m_cancel = nullptr;
    FacedButton* m_create = nullptr;
};
