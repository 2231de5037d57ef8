#include "Views/Sidebar/AddGroupSheet.h"

#include "Models/Spaces/NameRule.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/FacedButton.h"
#include "Views/Sidebar/SymbolSize.h"

#include <gtkmm/box.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>

namespace {
Gtk::Label* buttonText(const char* text, const char* css, int horizontal, int vertical) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_text(text);
    label->add_css_class(css);
    label->set_margin_start(horizontal);
    label->set_margin_end(horizontal);
    label->set_margin_top(vertical);
    label->set_margin_bottom(vertical);
    return label;
}
} // namespace

AddGroupSheet::AddGroupSheet(ProfileManager& profiles) : m_profiles(profiles) {
    set_name("AddGroupSheet");
    setFills({Material::underWindowBackground});
    set_size_request(sheetWidth, -1);

    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 16);
    column->set_margin_start(24);
    column->set_margin_end(24);
    column->set_margin_top(24);
    column->set_margin_bottom(24);

    auto* title = Gtk::make_managed<Gtk::Label>();
    title->set_text("New Group");
    title->add_css_class("mivo-group-sheet-title");
    column->append(*title);

    m_name = Gtk::make_managed<Gtk::Entry>();
    m_name->set_name("GroupNameField");
    m_name->add_css_class("mivo-sheet-field");
    m_name->set_placeholder_text("Group name...");
    m_name->signal_changed().connect(sigc::mem_fun(*this, &AddGroupSheet::refresh));
    column->append(*m_name);

    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_name("GroupIconGrid");
    grid->set_column_homogeneous(true);
    grid->set_column_spacing(8);
    grid->set_row_spacing(8);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* symbol = Gtk::make_managed<SymbolView>(icons[i], symbolPixels(13), white(0.4));
        symbol->set_halign(Gtk::Align::CENTER);
        symbol->set_valign(Gtk::Align::CENTER);
        auto* cell = Gtk::make_managed<FacedButton>(*symbol, 7);
        cell->set_name("GroupIconCell");
        cell->set_tooltip_text(icons[i]);
        cell->face().set_size_request(40, 34);
        cell->set_halign(Gtk::Align::CENTER);
        std::string icon = icons[i];
        cell->signal_clicked().connect([this, icon] { chooseIcon(icon); });
        m_iconButtons[i] = cell;
        grid->attach(*cell, static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    column->append(*grid);

    auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 10);
    m_cancel = Gtk::make_managed<FacedButton>(*buttonText("Cancel", "mivo-sheet-cancel", 12, 7), 7);
    m_cancel->set_name("GroupSheetCancel");
    m_cancel->face().setFills({white(0.04)});
    m_cancel->signal_clicked().connect([this] { closeRequested.emit(); });
    m_create = Gtk::make_managed<FacedButton>(*buttonText("Create", "mivo-sheet-create", 16, 7), 7);
    m_create->set_name("GroupSheetCreate");
    m_create->face().setFills(
        {Gradient{{{0, Palette::mivoPurple.rgba()}, {1, Palette::mivoBlue.rgba()}}, {0, 0.5}, {1, 0.5}}});
    m_create->signal_clicked().connect(sigc::mem_fun(*this, &AddGroupSheet::create));
    auto* space = Gtk::make_managed<Gtk::Box>();
    space->set_hexpand(true);
    buttons->append(*m_cancel);
    buttons->append(*space);
    buttons->append(*m_create);
    column->append(*buttons);

    setChild(column);
    // The name is what is typed first.
    signal_map().connect([this] { m_name->grab_focus(); });
    refresh();
}

void AddGroupSheet::chooseIcon(const std::string& icon) {
    m_icon = icon;
    refresh();
}

void AddGroupSheet::create() {
    auto name = acceptedName(m_name->get_text().raw());
    if (!name)
        return;
    m_profiles.addGroup(*name, m_icon);
    closeRequested.emit();
}

void AddGroupSheet::refresh() {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        bool chosen = m_icon == icons[i];
        Gdk::RGBA purple = Palette::mivoPurple.rgba();
        m_iconButtons[i]->face().setFills({chosen ? atOpacity(purple, 0.1) : white(0.03)});
        if (auto* symbol = dynamic_cast<SymbolView*>(m_iconButtons[i]->face().child()))
            symbol->setColor(chosen ? purple : white(0.4));
    }
    // A name of white space alone would make a group that shows no name.
    bool named = acceptedName(m_name->get_text().raw()).has_value();
    m_create->set_sensitive(named);
    m_create->set_opacity(named ? 1.0 : 0.4);
}
