#pragma once

#include "Platform/Uuid.h"
#include "Views/Kit/LongList.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/dropdown.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/listview.h>
#include <gtkmm/passwordentry.h>
#include <gtkmm/stringlist.h>
#include <sigc++/sigc++.h>

#include <optional>
#include <set>
#include <vector>

class CredRow;
class CredentialItem;
class EmptyState;
class PasswordVault;
class ProfileManager;
class SearchField;

// The saved logins, newest first: those of one space when it opens for one, or all of them. A
// search narrows them by site or user name; each row reveals, copies and deletes its login; the
// add button opens a form for a login typed by hand. A login typed while no space is chosen (or
// the chosen one is gone) is filed under a space picked in the form, so it is filled into that
// space's pages; a panel for a space that is gone then lists the picked space. While the vault
// could not read or store its logins a red line says so.
class VaultView : public Gtk::Box {
public:
    static constexpr const char* windowTitle = "Password Vault";
    static constexpr int panelWidth = 520;
    static constexpr int panelHeight = 550;

    struct Services {
        PasswordVault& vault;
        ProfileManager& profiles;
    };

    VaultView(Services services, std::optional<Uuid> filterProfileID);

    Gtk::ListView& list() { return m_list->view(); }

    // Its close button.
    sigc::signal<void()> closeRequested;

private:
    using List = LongList<CredentialItem, CredRow>;

    Gtk::Widget* makeHeader();
    Gtk::Widget* makeWarning();
    Gtk::Widget* makeForm();
    Gtk::Widget* makeFields();
    Gtk::Widget* makeSpaceRow();
    Gtk::Widget* makeFormButtons();
    SearchField* makeSearchBar();
    EmptyState* makeEmptyState();
    List* makeList();
    void refresh();
    void refreshSpaces();
    void refreshForm();
    // The space a login typed now is saved under; none while there is none to choose.
    std::optional<Uuid> saveTarget() const;
    bool filterNamesASpace() const;
    void toggleForm();
    void closeForm();
    void save();
    void revealToggled(const Uuid& id, bool revealed);

    Services m_services;
    // The space the panel was opened for: the form saves under it while it is there.
    std::optional<Uuid> m_filterProfileID;
    // The space whose logins are listed; none lists all.
    std::optional<Uuid> m_shownProfileID;
    std::set<Uuid> m_revealedPasswords;
    bool m_isAddingManual = false;

    Gtk::Label* m_subtitle = nullptr;
    Gtk::Label* m_warning = nullptr;
    Gtk::Box* m_formArea = nullptr;
    Gtk::Entry* m_domain = nullptr;
    Gtk::Entry* m_username = nullptr;
    Gtk::PasswordEntry* m_password = nullptr;
    Gtk::Box* m_spaceRow = nullptr;
    Gtk::DropDown* m_spacePicker = nullptr;
    Glib::RefPtr<Gtk::StringList> m_spaceNames;
    std::vector<Uuid> m_spaceIDs;
    Gtk::Button* m_save = nullptr;
    SearchField* m_search = nullptr;
    EmptyState* m_empty = nullptr;
    Gtk::Label* m_emptyTitle = nullptr;
    List* m_list = nullptr;
};
