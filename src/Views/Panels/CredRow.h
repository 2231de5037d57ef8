#pragma once

#include "Platform/Uuid.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

class PasswordVault;
class SymbolView;
struct SavedCredential;

// One saved login in the vault panel: its badge, site and user name, the password hidden or in
// clear, and buttons to reveal it, copy it and delete the login. Whether it is revealed is the
// panel's (a row of the long list is reused for other logins as the list scrolls); the copied
// mark is the row's own and lasts 1.5 s, its timer going with the row or its next login.
class CredRow : public Gtk::Box {
public:
    // The password's column is at most this wide; the site and user name take the rest.
    static constexpr int passwordMaxWidth = 100;
    // How long the copied mark shows, in milliseconds.
    inline static unsigned copiedMarkMilliseconds = 1500;

    explicit CredRow(PasswordVault& vault);

    // Shows the login; a row shown another login drops its copied mark.
    void show(const SavedCredential& login, bool revealed);
    const Uuid& credentialID() const { return m_credentialID; }
    bool revealed() const { return m_revealed; }
    bool copied() const { return m_copied; }

    // The reveal button, with the login's id and whether it is now revealed.
    sigc::signal<void(const Uuid&, bool)> revealToggled;

private:
    void toggleReveal();
    void copy();
    void setCopied(bool copied);
    // The timer's end; it runs once.
    bool clearCopied() {
        setCopied(false);
        return false;
    }
    void refreshPassword(const SavedCredential& login);

    PasswordVault& m_vault;
    Uuid m_credentialID;
    bool m_revealed = false;
    bool m_copied = false;
    sigc::connection m_copiedReset;
    Gtk::Label* m_badge;
    Gtk::Label* m_domain;
    Gtk::Label* m_username;
    Gtk::Label* m_password;
    SymbolView* m_revealMark;
    SymbolView* m_copyMark;
};
