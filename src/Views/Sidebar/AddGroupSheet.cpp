#include "Views/Sidebar/AddGroupSheet.h"

#include "Models/Spaces/NameRule.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Palette.h"
#include "Views/Sidebar/FacedButton.h"
#include "Views/Sidebar/Layout.h"
#include "Views/Sidebar/SheetParts.h"
#include "Views/Sidebar/SymbolGrid.h"

#include <gtkmm/box.h>

AddGroupSheet::AddGroupSheet(ProfileManager& profiles) : m_profiles(profiles) {
    set_name("AddGroupSheet");
    setFills({Material::underWindowBackground});
    set_size_request(sheetWidth, -1);

    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 16);
    setPadding(*column, 24, 24);
    auto* title = makeLabel("New Group", "mivo-group-sheet-title");
    title->set_xalign(0.5);
    column->append(*title);
    m_name = SheetParts::makeNameField("GroupNameField", "Group name...",
                                       sigc::mem_fun(*this, &AddGroupSheet::refresh));
    column->append(*m_name);
    m_icons = Gtk::make_managed<SymbolGrid>(icons, "GroupIconCell", 34,
                                            [this](const std::string& icon) { chooseIcon(icon); });
    m_icons->set_name("GroupIconGrid");
    column->append(*m_icons);
    column->append(*makeButtons());
    setChild(column);

    // The name is what is typed first.
    signal_map().connect([this] { m_name->grab_focus(); });
    refresh();
}

Gtk::Widget* AddGroupSheet::makeButtons() {
    m_cancel = SheetParts::makeCancelButton("GroupSheetCancel", "mivo-sheet-cancel", 12, 7, 7);
    m_cancel->signal_clicked().connect([this] { closeRequested.emit(); });
    m_create = SheetParts::makeTextButton("GroupSheetCreate", "Create", "mivo-sheet-create", 16, 7, 7);
    m_create->face().setFills(
        {Gradient{{{0, Palette::mivoPurple.rgba()}, {1, Palette::mivoBlue.rgba()}}, {0, 0.5}, {1, 0.5}}});
    m_create->signal_clicked().connect(sigc::mem_fun(*this, &AddGroupSheet::create));
    return SheetParts::makeButtonRow(*m_cancel, *m_create);
}

FacedButton& AddGroupSheet::iconButton(std::size_t index) {
    return m_icons->cell(index);
}

void AddGroupSheet::chooseIcon(const std::string& icon) {
    m_icon = icon;
    refresh();
}

// Checks the name again rather than relying on the button's state, and stores what acceptedName()
// returns instead of the raw text. A refused name leaves the sheet open.
void AddGroupSheet::create() {
    auto name = acceptedName(m_name->get_text().raw());
    if (!name)
        return;
    m_profiles.addGroup(*name, m_icon);
    closeRequested.emit();
}

void AddGroupSheet::refresh() {
    m_icons->showChosen(m_icon, {Palette::mivoPurple.rgba(), 0.1, std::nullopt});
    // A name of white space alone would make a group that shows no name.
    bool named = acceptedName(m_name->get_text().raw()).has_value();
    m_create->set_sensitive(named);
    SheetParts::showNamed(*m_create, named);
}
