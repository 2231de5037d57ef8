/*
 * Lays out a key symbol, a column of texts and the two buttons in the row that BannerChrome
 * provides. The banner has no state of its own: the buttons act straight on the vault, and the
 * banner never closes itself but is taken down by its owner.
 */
#include "Views/Canvas/CredentialBanner.h"

#include "Models/Vault/PasswordVault.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"

// The pending login is read only while building, so the reference need not outlast this call. The
// vault is captured by reference in both button handlers and must outlive the banner.
CredentialBanner::CredentialBanner(const PendingCredential& pending, const Gdk::RGBA& tint,
                                   PasswordVault& vault) {
    set_name("CredentialBanner");
    Gtk::Box& items = row();
    appendSymbol("key.fill", atOpacity(Palette::mivoOrange, 0.6));

    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 1);
    column->set_hexpand(true);
    column->set_valign(Gtk::Align::CENTER);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 3);
    auto* saveFor = Gtk::make_managed<Gtk::Label>("Save for");
    saveFor->add_css_class("mivo-banner-faint");
    line->append(*saveFor);
    auto* domain = pageText(pending.domain, "mivo-banner-strong");
    domain->set_name("CredentialBannerDomain");
    line->append(*domain);
    column->append(*line);
    // A login without a user name gets no second line, rather than an empty one.
    if (!pending.username.empty()) {
        auto* username = pageText(pending.username, "mivo-banner-username");
        username->set_name("CredentialBannerUsername");
        column->append(*username);
    }
    // Said under the site while a Save could not store the login, which stays pending.
    auto* error = pageText("The login could not be stored.", "mivo-banner-error");
    error->set_name("CredentialBannerError");
    // Built hidden with the rest, so that a failed Save only has to show it.
    error->set_visible(false);
    column->append(*error);
    items.append(*column);

    auto* skip = secondaryButton("Skip");
    skip->set_name("CredentialBannerSkip");
    // Empties the vault's pending login without storing anything.
    skip->signal_clicked().connect([&vault] { vault.setPendingCredential(std::nullopt); });
    items.append(*skip);

    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 3);
    content->append(*Gtk::make_managed<SymbolView>("checkmark", 8, Gdk::RGBA(1, 1, 1, 1)));
    auto* title = Gtk::make_managed<Gtk::Label>("Save");
    title->add_css_class("mivo-banner-primary");
    content->append(*title);
    auto* save =
        primaryButton(*content, Gradient{{{0, tint}, {1, atOpacity(tint, 0.6)}}, {0, 0.5}, {1, 0.5}}, 14);
    save->set_name("CredentialBannerSave");
    // Once the login is stored the banner goes; it is not touched after that.
    save->signal_clicked().connect([&vault, error] {
        // Hidden before the attempt, because a successful one can take the banner and this label
        // away. On failure the label is shown again and the login is still pending, so Save can be
        // pressed once more; a second failure hides and shows it the same way.
        error->set_visible(false);
        if (!vault.acceptPending())
            error->set_visible(true);
    });
    items.append(*save);
}
