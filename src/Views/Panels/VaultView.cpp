/*
 * Lists the vault's logins, for one space or for all, with a search and a form to add one by hand.
 * refresh() filters the vault's list and passes on ids only; each row looks its login up when it
 * is bound. Changes to the vault and to the search text lead to refresh(), changes to the spaces
 * to refreshSpaces(), and input in the form to refreshForm(), which decides whether Save can be
 * pressed. m_filterProfileID stays the space the panel was opened for, while m_shownProfileID is
 * the one listed now and can move after a save.
 */
#include "Views/Panels/VaultView.h"

#include "Models/Spaces/ProfileManager.h"
#include "Models/Vault/PasswordVault.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/EmptyState.h"
#include "Views/Kit/GlassBackground.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/PanelHeader.h"
#include "Views/Kit/RowFactory.h"
#include "Views/Kit/SearchField.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Panels/CredRow.h"
#include "Views/Panels/VaultListing.h"

#include <gtkmm/stringobject.h>

#include <algorithm>

// One login of the panel's list, by id: its row reads the login from the vault.
class CredentialItem : public Glib::Object {
public:
    // The only way to make an item, as the constructor is private. The new object's first
    // reference is taken over, not added to, so the item is freed with its last RefPtr.
    static Glib::RefPtr<CredentialItem> of(const Uuid& id) {
        return Glib::make_refptr_for_instance(new CredentialItem(id));
    }
    const Uuid& id() const { return m_id; }
    const std::string& key() const { return m_key; }

private:
    // The id's text is made once here, so that key() can return a reference instead of building a
    // string on each call.
    explicit CredentialItem(const Uuid& id) : m_id(id), m_key(id.string()) {}
    Uuid m_id;
    std::string m_key;
};

namespace {
Gtk::Box* rule() {
    auto* line = Gtk::make_managed<Gtk::Box>();
    line->add_css_class("mivo-vault-rule");
    // A width of -1 sets no minimum, so the line takes the width it is given; the height is at
    // least one pixel.
    line->set_size_request(-1, 1);
    return line;
}

Gtk::Label* label(const char* text, const char* cssClass) {
    auto* line = Gtk::make_managed<Gtk::Label>(text);
    line->add_css_class(cssClass);
    line->set_xalign(0);
    return line;
}

// A field of the form: its caption over its input.
Gtk::Box* field(const char* caption, Gtk::Widget& input) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    box->set_hexpand(true);
    box->append(*label(caption, "mivo-vault-caption"));
    // The input is styled here, so whatever is put in a field looks the same, be it an entry or
    // the space picker.
    input.add_css_class("mivo-vault-input");
    box->append(input);
    return box;
}

// Null when no login has the id, as when it was removed after the list was filled. Use the pointer
// at once and do not keep it: a change to the vault may move or free what it points to.
const SavedCredential* findLogin(const PasswordVault& vault, const Uuid& id) {
    const auto& logins = vault.credentials();
    auto found = std::find_if(logins.begin(), logins.end(),
                              [&](const SavedCredential& login) { return login.id == id; });
    return found != logins.end() ? &*found : nullptr;
}

// Space names are the user's text: cut, never widening the form.
Glib::RefPtr<Gtk::SignalListItemFactory> spaceNameFactory() {
    return RowFactory<Gtk::StringObject, Gtk::Label>::create({
        .make =
            [] {
                auto* name = Gtk::make_managed<Gtk::Label>();
                name->set_xalign(0);
                name->set_ellipsize(Pango::EllipsizeMode::END);
                // Bounds the natural width, and the ellipsis above cuts what is longer; it takes
                // both to keep a long name from widening the form.
                name->set_max_width_chars(24);
                return name;
            },
        .bind = [](Gtk::Label& name, const Gtk::StringObject& text) { name.set_text(text.get_string()); },
    });
}
} // namespace

// The filter takes a copy and the shown id then takes the parameter itself. This relies on
// m_filterProfileID being declared first in the class, as members are initialised in the order of
// their declaration and not of this list.
VaultView::VaultView(Services services, std::optional<Uuid> filterProfileID)
    : Gtk::Box(Gtk::Orientation::VERTICAL), m_services(services), m_filterProfileID(filterProfileID),
      m_shownProfileID(std::move(filterProfileID)) {
    set_name("VaultView");
    add_css_class("mivo-vault");
    set_size_request(panelWidth, panelHeight);

    append(*makeHeader());
    append(*rule());
    append(*makeWarning());
    append(*makeForm());
    m_search = makeSearchBar();
    append(*m_search);
    m_empty = makeEmptyState();
    append(*m_empty);
    m_list = makeList();
    append(*m_list);

    // Connected as member functions of a trackable widget, so both connections end with the panel
    // even if the vault and the profiles outlive it.
    m_services.vault.changed.connect(sigc::mem_fun(*this, &VaultView::refresh));
    m_services.profiles.changed.connect(sigc::mem_fun(*this, &VaultView::refreshSpaces));
    // The signals tell only of later changes, so both run once by hand. They touch the header,
    // form, search and list, and so must follow all the make methods above.
    refreshSpaces();
    refresh();
}

Gtk::Widget* VaultView::makeHeader() {
    Gtk::Widget* badge = PanelHeader::makeMark({"key.fill",
                                                8,
                                                Palette::mivoOrange,
                                                Gdk::RGBA(1.0, 0.4, 0.2, 1.0),
                                                {atOpacity(Palette::mivoOrange, 0.3), 8, 0, 2}});
    badge->set_margin_end(4);

    auto* header = Gtk::make_managed<PanelHeader>(
        PanelHeader::Look{.title = {"Password Vault", nullptr, "mivo-vault-heading"},
                          .subtitle = PanelHeader::Line{"", "VaultSubtitle", "mivo-vault-subtitle"},
                          .spacing = 6,
                          .marginX = 20,
                          .marginY = 20},
        badge);
    // Made empty and kept, because refresh() writes it each time the number of logins may have
    // changed.
    m_subtitle = header->subtitle();
    header
        ->addButton({.name = "VaultAdd",
                     .symbol = "plus.circle.fill",
                     .size = 16,
                     .colour = Palette::mivoPurple,
                     .tooltip = "Add manually"})
        .signal_clicked()
        .connect(sigc::mem_fun(*this, &VaultView::toggleForm));
    header->addCloseButton({.name = "VaultClose",
                            .symbol = "xmark",
                            .size = 11,
                            .colour = Palette::mivoText2,
                            .styleClass = "mivo-vault-close",
                            .frame = 24});
    // Passed on to the panel's own signal: the panel does not close itself but leaves that to
    // whoever listens.
    header->closeRequested.connect([this] { closeRequested.emit(); });
    return header;
}

// Starts empty; refresh() sets its text and hides it when there is nothing to warn of.
Gtk::Widget* VaultView::makeWarning() {
    m_warning = label("", "mivo-vault-warning");
    m_warning->set_name("VaultSaveWarning");
    m_warning->set_wrap(true);
    return m_warning;
}

// The add-manually form, on glass, with a rule under it.
Gtk::Widget* VaultView::makeForm() {
    auto* form = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 12);
    form->set_margin(16);
    form->append(*label("ADD MANUALLY", "mivo-vault-form-title"));
    form->append(*makeFields());
    form->append(*makeSpaceRow());
    form->append(*makeFormButtons());
    auto* glass = Gtk::make_managed<GlassBackground>(10, 0.03);
    glass->set_margin_start(16);
    glass->set_margin_end(16);
    glass->set_margin_top(12);
    glass->set_margin_bottom(12);
    glass->setChild(form);
    // One box around the glass and the rule, so that a single set_visible() shows or hides both
    // and no stray line is left when the form is closed.
    m_formArea = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL);
    m_formArea->set_name("VaultForm");
    m_formArea->append(*glass);
    m_formArea->append(*rule());
    // Only the inputs Save depends on are watched; the user name may stay empty. Entry and
    // PasswordEntry share no closer type with this signal, hence the casts. makeFields() must have
    // run before this loop, as it creates both.
    for (Gtk::Editable* input :
         {static_cast<Gtk::Editable*>(m_domain), static_cast<Gtk::Editable*>(m_password)})
        input->signal_changed().connect(sigc::mem_fun(*this, &VaultView::refreshForm));
    return m_formArea;
}

// Domain and user name side by side, the password under them.
Gtk::Widget* VaultView::makeFields() {
    m_domain = Gtk::make_managed<Gtk::Entry>();
    m_domain->set_name("VaultDomain");
    m_domain->set_placeholder_text("accounts.example.com");
    m_username = Gtk::make_managed<Gtk::Entry>();
    m_username->set_name("VaultUsername");
    m_username->set_placeholder_text("you@example.com");
    auto* names = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    // Equal widths for both columns, whatever their content asks for.
    names->set_homogeneous(true);
    names->append(*field("Domain", *m_domain));
    names->append(*field("Username", *m_username));
    m_password = Gtk::make_managed<Gtk::PasswordEntry>();
    m_password->set_name("VaultPassword");
    m_password->property_placeholder_text() = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";
    auto* secret = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    secret->append(*field("Password", *m_password));
    auto* fields = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 12);
    fields->append(*names);
    fields->append(*secret);
    return fields;
}

Gtk::Widget* VaultView::makeSpaceRow() {
    // The list has to stay empty until the whole form is built: names added here could change the
    // selection and run refreshForm(), which needs m_save, and that is made only after this row.
    m_spaceNames = Gtk::StringList::create({});
    m_spacePicker = Gtk::make_managed<Gtk::DropDown>(m_spaceNames);
    m_spacePicker->set_name("VaultSpacePicker");
    // With no separate list factory set, the drop-down uses this one for its button and its popup
    // alike, so long names are cut in both.
    m_spacePicker->set_factory(spaceNameFactory());
    m_spacePicker->property_selected().signal_changed().connect(
        sigc::mem_fun(*this, &VaultView::refreshForm));
    // The row is a member so that refreshForm() can hide the caption along with the picker when
    // the space is already settled.
    m_spaceRow = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    m_spaceRow->set_name("VaultSpaceRow");
    m_spaceRow->append(*field("Space", *m_spacePicker));
    return m_spaceRow;
}

Gtk::Widget* VaultView::makeFormButtons() {
    auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    buttons->set_halign(Gtk::Align::END);
    auto* cancel = Gtk::make_managed<Gtk::Button>("Cancel");
    cancel->set_name("VaultCancel");
    cancel->add_css_class("mivo-vault-cancel");
    // closeForm() and not toggleForm(): Cancel discards what was typed, while the header's add
    // button only hides it.
    cancel->signal_clicked().connect(sigc::mem_fun(*this, &VaultView::closeForm));
    buttons->append(*cancel);
    // Kept in a member because refreshForm() switches it on and off; save() also reads that state
    // as its check of the input.
    m_save = Gtk::make_managed<Gtk::Button>();
    m_save->set_name("VaultSave");
    m_save->add_css_class("mivo-vault-save");
    auto* saveLabel = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    auto* check = Gtk::make_managed<SymbolView>("checkmark", 9, Gdk::RGBA(1, 1, 1, 1));
    check->set_valign(Gtk::Align::CENTER);
    saveLabel->append(*check);
    saveLabel->append(*Gtk::make_managed<Gtk::Label>("Save"));
    m_save->set_child(*saveLabel);
    m_save->signal_clicked().connect(sigc::mem_fun(*this, &VaultView::save));
    buttons->append(*m_save);
    return buttons;
}

SearchField* VaultView::makeSearchBar() {
    auto* search = Gtk::make_managed<SearchField>(SearchField::Look{.name = "VaultSearch",
                                                                    .placeholder = "Search passwords...",
                                                                    .styleClass = "mivo-vault-search",
                                                                    .markColour = Palette::mivoText3,
                                                                    .marginX = 20,
                                                                    .marginTop = 10,
                                                                    .marginBottom = 10});
    // The list is filtered again on each edit, with no delay and no key to press.
    search->entry().signal_changed().connect(sigc::mem_fun(*this, &VaultView::refresh));
    return search;
}

EmptyState* VaultView::makeEmptyState() {
    auto* empty = Gtk::make_managed<EmptyState>(EmptyState::Look{
        .name = "VaultEmpty", .symbol = "key.slash", .size = 28, .colour = Palette::mivoText3});
    // The title depends on whether a search is on, so it is kept for refresh() to fill; the hint
    // under it never changes.
    m_emptyTitle = &empty->addLine("", "mivo-vault-empty-title");
    m_emptyTitle->set_name("VaultEmptyTitle");
    empty->addLine("Passwords auto-capture on login, or add with +", "mivo-vault-empty-hint");
    return empty;
}

VaultView::List* VaultView::makeList() {
    // A row is a reusable widget that may be bound to one login after another. Whether a password
    // is revealed is therefore looked up by login id at each bind and not left to the row, which
    // could otherwise carry it over to the next login.
    auto* list = Gtk::make_managed<List>(
        "VaultList",
        List::Rules{.make =
                        [this] {
                            auto* row = Gtk::make_managed<CredRow>(m_services.vault);
                            row->revealToggled.connect(sigc::mem_fun(*this, &VaultView::revealToggled));
                            return row;
                        },
                    .bind =
                        [this](CredRow& row, const CredentialItem& line) {
                            // A login removed since the list was filled is not found, and the row
                            // is then left as it is.
                            if (const SavedCredential* login = findLogin(m_services.vault, line.id()))
                                row.show(*login, m_revealedPasswords.count(login->id) > 0);
                        },
                    .activatable = [](const CredentialItem&) { return false; },
                    .selectable = false});
    list->view().add_css_class("mivo-vault-list");
    return list;
}

// Brings everything that depends on the vault or the search up to date in one pass: subtitle,
// warning, list or empty state, then the form. It stores nothing in the vault, so it can run from
// the vault's own change signal without setting it off again.
void VaultView::refresh() {
    const PasswordVault& vault = m_services.vault;
    // The number counts all the logins and not the search's matches: with 12 stored and 3 found it
    // still reads "12 saved".
    m_subtitle->set_text(m_shownProfileID ? std::string("Profile passwords")
                                          : std::to_string(vault.credentials().size()) + " saved");
    // What the vault could not do, read at start or store since: both may hold at once.
    std::string warning;
    // With both failures the texts stand on two lines, the reading one first; with only the
    // second, no empty line comes before it.
    if (vault.readFailed())
        warning = "The logins could not be read: the keyring did not answer.";
    if (vault.saveFailed())
        warning += std::string(warning.empty() ? "" : "\n") +
                   "The logins could not be stored: changes are lost when Mivo quits.";
    m_warning->set_text(warning);
    m_warning->set_visible(!warning.empty());
    m_formArea->set_visible(m_isAddingManual);

    std::string search = m_search->text();
    auto shown = VaultListing::displayed(vault.credentials(), m_shownProfileID, search);
    // Any text in the search, even a single blank, counts as a search here, so an empty vault then
    // reads "No results".
    m_emptyTitle->set_text(search.empty() ? "No passwords saved" : "No results");
    // Exactly one of the two shows: the empty state for no matches, else the list.
    m_empty->set_visible(shown.empty());
    m_list->set_visible(!shown.empty());
    std::vector<Glib::RefPtr<CredentialItem>> items;
    // The items follow the order of the filtered logins and hold an id each, so no password is
    // kept in the list's model.
    for (const auto& login : shown)
        items.push_back(CredentialItem::of(login.id));
    m_list->assign(std::move(items));
    refreshForm();
}

// Rebuilds the picker after the spaces changed. The choice is remembered by id, because positions
// shift: with A, B, C and C chosen at 2, removing A leaves B, C, and C is found and selected at 1.
void VaultView::refreshSpaces() {
    std::optional<Uuid> chosen;
    // Has to be read before the ids are cleared below. With nothing selected the position is out
    // of range and no choice is remembered.
    if (guint at = m_spacePicker->get_selected(); at < m_spaceIDs.size())
        chosen = m_spaceIDs[at];
    std::vector<Glib::ustring> names;
    m_spaceIDs.clear();
    for (const auto& space : m_services.profiles.profiles()) {
        names.push_back(space.name);
        m_spaceIDs.push_back(space.id);
    }
    // Replaces all the names in one change. The ids are complete by now, since the splice may move
    // the selection and run refreshForm() at once, which looks the position up among them.
    m_spaceNames->splice(0, m_spaceNames->get_n_items(), names);
    // The space chosen before, while it is there; else the first.
    auto kept = chosen ? std::find(m_spaceIDs.begin(), m_spaceIDs.end(), *chosen) : m_spaceIDs.end();
    // Without any space there is nothing to select, and the invalid position makes saveTarget()
    // return none, which keeps Save off.
    m_spacePicker->set_selected(kept != m_spaceIDs.end()
                                    ? static_cast<guint>(kept - m_spaceIDs.begin())
                                    : (m_spaceIDs.empty() ? GTK_INVALID_LIST_POSITION : 0));
    // Called directly because selecting the same position again gives no signal, though the space
    // behind that position may be another one now.
    refreshForm();
}

// False both for a panel opened for all logins and for one whose space has since been deleted. In
// either case the user has to pick the space.
bool VaultView::filterNamesASpace() const {
    return m_filterProfileID && std::count(m_spaceIDs.begin(), m_spaceIDs.end(), *m_filterProfileID) > 0;
}

// The space the panel was opened for wins while it exists, whatever the hidden picker holds; after
// that the picker's choice counts. None means there is no space to save to.
std::optional<Uuid> VaultView::saveTarget() const {
    if (filterNamesASpace())
        return m_filterProfileID;
    guint at = m_spacePicker->get_selected();
    if (at < m_spaceIDs.size())
        return m_spaceIDs[at];
    return std::nullopt;
}

// Settles what the form allows from its current input. It runs on edits of the domain and
// password, on a new choice of space and at the end of both refreshes, as any of these can change
// the answer.
void VaultView::refreshForm() {
    m_spaceRow->set_visible(!filterNamesASpace());
    // A domain of blanks names no site once it is trimmed.
    bool namesASite = !PasswordVault::extractHost(m_domain->get_text()).empty();
    // All three must hold: a domain with a host in it, a password and a space. A password of
    // blanks passes, since it is not trimmed.
    m_save->set_sensitive(namesASite && !m_password->get_text().empty() && saveTarget().has_value());
}

void VaultView::toggleForm() {
    // Closed this way the form keeps what was typed.
    m_isAddingManual = !m_isAddingManual;
    // Shown before the focus is moved, because a hidden entry cannot take it.
    m_formArea->set_visible(m_isAddingManual);
    if (m_isAddingManual)
        m_domain->grab_focus();
}

// Hides the form and empties it, so that no password stays behind in it. Clearing the domain and
// password runs refreshForm() through their signals, which turns Save off again.
void VaultView::closeForm() {
    m_isAddingManual = false;
    m_formArea->set_visible(false);
    m_domain->set_text("");
    m_username->set_text("");
    m_password->set_text("");
}

// Stores the login, then closes the form and, where needed, moves the list to the space it went
// to. The target is fetched once at the start, so storing and listing use the same space even if
// the picker changes during the call.
void VaultView::save() {
    auto space = saveTarget();
    // Save's own state stands for the checks on domain and password in refreshForm(), so they are
    // not repeated; it also stops a call that does not come from the button.
    if (!space || !m_save->get_sensitive())
        return;
    // The password exactly as typed; the vault normalises the domain.
    bool stored = m_services.vault.saveCredential(*space, m_domain->get_text(), m_username->get_text(),
                                                  m_password->get_text());
    // Not stored: the form stays as it was, under the red line, for another try.
    if (!stored)
        return;
    // A panel for one space lists the space the login went to, not one that is gone. The vault's
    // change has refreshed the list already, for the space listed then.
    bool moved = m_shownProfileID && *m_shownProfileID != *space;
    // Say the panel was opened for A, since deleted, and B is picked: the list moves to B. A panel
    // for all logins has no shown id and stays that way. The filter remains A, so the picker stays
    // in view for the next login.
    if (m_shownProfileID)
        m_shownProfileID = space;
    closeForm();
    // Needed only after a move: the refresh set off by the vault filtered by the old space, so the
    // new login would be missing until something else changed.
    if (moved)
        refresh();
}

// Only records the state, by login id, for the list's bind function to read. A row bound again
// after scrolling or a refresh then comes up as the user left it.
void VaultView::revealToggled(const Uuid& id, bool revealed) {
    if (revealed)
        m_revealedPasswords.insert(id);
    else
        m_revealedPasswords.erase(id);
}
