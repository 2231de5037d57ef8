/*
 * Builds the row's widgets once and refills them through show, so one row can serve many logins in
 * turn. It keeps the login's id and not the login itself: reveal and copy look it up in the vault
 * at the moment of the press and do nothing when it is no longer there. Both show and the reveal
 * button set the revealed flag and then call refreshPassword, which brings the password's text and
 * look in line with it. The copied mark runs separately, through setCopied and a timer that fires
 * once.
 */
#include "Views/Panels/CredRow.h"

#include "Models/Vault/PasswordVault.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/Panels/VaultListing.h"

#include <gdkmm/clipboard.h>
#include <glibmm/main.h>

#include <algorithm>

namespace {
// The mark is made by the caller, which can keep its pointer: the row later changes the symbols of
// the reveal and copy marks in place and leaves the buttons alone.
Gtk::Button* smallButton(const char* name, SymbolView* mark) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(name);
    button->add_css_class("mivo-borderless");
    button->set_size_request(22, 22);
    button->set_valign(Gtk::Align::CENTER);
    button->set_child(*mark);
    return button;
}

// A one-line label as wide as its text and at most `maxWidth`, cut at its end beyond that; it
// asks for no more room, so the row's names take the rest.
class CappedLabel : public Gtk::Label {
public:
    explicit CappedLabel(int maxWidth) : m_maxWidth(maxWidth) {
        set_ellipsize(Pango::EllipsizeMode::END);
        set_single_line_mode(true);
    }

protected:
    // The label measures itself first, then both widths are capped, the minimum too, because GTK
    // needs a minimum no larger than the natural width. With a cap of 100, a text 160 wide asks
    // for 100 and is cut, while one 60 wide still asks for 60. Heights pass through unchanged.
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override {
        Gtk::Label::measure_vfunc(orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
        if (orientation == Gtk::Orientation::HORIZONTAL) {
            minimum = std::min(minimum, m_maxWidth);
            natural = std::min(natural, m_maxWidth);
        }
    }

private:
    int m_maxWidth;
};

// Null when the vault has no login of this id, which can happen while a row still shows it, so
// callers must check. They use the result at once and never store it.
const SavedCredential* find(const PasswordVault& vault, const Uuid& id) {
    const auto& logins = vault.credentials();
    auto found = std::find_if(logins.begin(), logins.end(),
                              [&](const SavedCredential& login) { return login.id == id; });
    return found != logins.end() ? &*found : nullptr;
}
} // namespace

CredRow::CredRow(PasswordVault& vault) : Gtk::Box(Gtk::Orientation::HORIZONTAL, 12), m_vault(vault) {
    set_name("CredRow");
    add_css_class("mivo-cred-row");

    auto* badge = Gtk::make_managed<Surface>();
    badge->set_name("CredBadge");
    badge->set_size_request(34, 34);
    badge->set_valign(Gtk::Align::CENTER);
    badge->setShape(Squircle(8));
    badge->setFills({Palette::mivoCard.rgba()});
    badge->setHairline(
        Hairline{0.5, Gradient::vertical({{0, Palette::mivoBorder}, {1, Palette::mivoBorder}})});
    m_badge = Gtk::make_managed<Gtk::Label>();
    m_badge->set_name("CredBadgeLetter");
    m_badge->add_css_class("mivo-cred-badge");
    badge->setChild(m_badge);
    append(*badge);

    auto* names = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    names->set_valign(Gtk::Align::CENTER);
    names->set_hexpand(true);
    m_domain = makeTextLine("CredDomain", "mivo-cred-domain");
    m_username = makeTextLine("CredUsername", "mivo-cred-username");
    names->append(*m_domain);
    names->append(*m_username);
    append(*names);

    // As wide as the password's text, at most 100, ending at its trailing edge.
    m_password = Gtk::make_managed<CappedLabel>(passwordMaxWidth);
    m_password->set_name("CredPassword");
    m_password->add_css_class("mivo-cred-password");
    m_password->set_xalign(1);
    m_password->set_valign(Gtk::Align::CENTER);
    // An assistive name of its own, so the password itself is never one.
    gtk_accessible_update_property(GTK_ACCESSIBLE(m_password->gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   "Password", -1);
    append(*m_password);

    m_revealMark = Gtk::make_managed<SymbolView>("eye", 10, Palette::mivoText3);
    auto* reveal = smallButton("CredReveal", m_revealMark);
    reveal->signal_clicked().connect(sigc::mem_fun(*this, &CredRow::toggleReveal));
    append(*reveal);

    m_copyMark = Gtk::make_managed<SymbolView>("doc.on.doc", 10, Palette::mivoText3);
    auto* copyButton = smallButton("CredCopy", m_copyMark);
    copyButton->signal_clicked().connect(sigc::mem_fun(*this, &CredRow::copy));
    append(*copyButton);

    Gdk::RGBA red = Palette::mivoRed;
    red.set_alpha(0.5);
    auto* remove = smallButton("CredDelete", Gtk::make_managed<SymbolView>("trash", 10, red));
    // The id is read when the button is pressed, so the login deleted is the one the row shows
    // then.
    remove->signal_clicked().connect([this] { m_vault.deleteCredential(m_credentialID); });
    append(*remove);
}

void CredRow::show(const SavedCredential& login, bool revealed) {
    // This test must come before the id is overwritten below. The same login shown again keeps its
    // mark and its running timer.
    if (login.id != m_credentialID) {
        m_copiedReset.disconnect();
        setCopied(false);
    }
    m_credentialID = login.id;
    m_revealed = revealed;
    m_badge->set_text(VaultListing::badge(login.domain));
    m_domain->set_text(login.domain);
    // A login without a user name shows a dash, so the second line is not blank.
    m_username->set_text(login.username.empty() ? "\u2014" : login.username);
    // Comes after m_revealed is set, since the text, style and eye symbol are chosen from it.
    refreshPassword(login);
}

void CredRow::refreshPassword(const SavedCredential& login) {
    m_password->set_text(m_revealed ? login.password : VaultListing::mask(login.password));
    if (m_revealed) {
        m_password->remove_css_class("masked");
    } else {
        m_password->add_css_class("masked");
    }
    m_revealMark->setSymbol(m_revealed ? "eye.slash" : "eye");
}

// The row changes its own look first and emits last, so a listener already finds the new state in
// revealed(). The flag here is only a working copy: the next show replaces it with the value
// passed in, so the listener has to remember it.
void CredRow::toggleReveal() {
    const SavedCredential* login = find(m_vault, m_credentialID);
    if (!login)
        return;
    m_revealed = !m_revealed;
    refreshPassword(*login);
    revealToggled.emit(m_credentialID, m_revealed);
}

void CredRow::copy() {
    const SavedCredential* login = find(m_vault, m_credentialID);
    if (!login)
        return;
    // The clear password, whether it shows or not.
    get_clipboard()->set_text(login->password);
    setCopied(true);
    // A copy again starts the mark's time afresh; the timer is the row's and goes with it.
    m_copiedReset.disconnect();
    // With the default 1500 ms, a copy at 0 and another at 1000 keep the mark until 2500. The
    // duration is read at each copy, so a changed value applies from the next one.
    m_copiedReset =
        Glib::signal_timeout().connect(sigc::mem_fun(*this, &CredRow::clearCopied), copiedMarkMilliseconds);
}

// Changes the flag and the mark's look together but leaves the timer alone; callers stop or start
// it themselves.
void CredRow::setCopied(bool copied) {
    m_copied = copied;
    m_copyMark->setSymbol(copied ? "checkmark" : "doc.on.doc");
    m_copyMark->setColor(copied ? Palette::mivoGreen : Palette::mivoText3);
}
