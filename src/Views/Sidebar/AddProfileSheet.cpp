#include "Views/Sidebar/AddProfileSheet.h"

#include "Models/Settings/UserAgents.h"
#include "Models/Spaces/NameRule.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Backdrop/PlasmaField.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/VisualEffectBlur.h"
#include "Views/Sidebar/FacedButton.h"
#include "Views/Sidebar/Layout.h"
#include "Views/Sidebar/SheetParts.h"
#include "Views/Sidebar/SymbolGrid.h"
#include "Views/Sidebar/SymbolSize.h"

#include <gtkmm/box.h>
#include <gtkmm/grid.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>

namespace {
// The sheet's scroll area is at most this tall; a taller screen shows the whole of it.
constexpr int bodyMaxHeight = 480;

// A block of the body: its caption over what it holds.
Gtk::Box* block(const char* caption, int spacing, Gtk::Widget& content) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, spacing);
    box->append(*makeLabel(caption, "mivo-space-sheet-caption"));
    box->append(content);
    return box;
}

Gtk::Separator* divider() {
    auto* line = Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL);
    line->add_css_class("mivo-sheet-divider");
    return line;
}

// A box of rows in the body: a faint squircle of corner 9.
Surface* listBox() {
    auto* box = Gtk::make_managed<Surface>();
    box->setShape(Squircle(9));
    box->setFills({white(0.03)});
    return box;
}

// A swatch of the colour in the middle of the ring that shows it chosen.
Surface* makeSwatch(const Gdk::RGBA& colour) {
    auto* ring = Gtk::make_managed<Surface>();
    ring->setShape(Squircle(16));
    ring->set_size_request(32, 32);
    auto* swatch = Gtk::make_managed<Surface>();
    swatch->setShape(Squircle(13));
    swatch->set_size_request(26, 26);
    swatch->set_halign(Gtk::Align::CENTER);
    swatch->set_valign(Gtk::Align::CENTER);
    swatch->setFills({colour});
    swatch->setShadows({{atOpacity(colour, 0.5), 4, 0, 1}});
    ring->setChild(swatch);
    return ring;
}

void setChosen(Gtk::Widget& widget, bool chosen) {
    if (chosen)
        widget.add_css_class("chosen");
    else
        widget.remove_css_class("chosen");
}
} // namespace

AddProfileSheet::AddProfileSheet(ProfileManager& profiles) : m_profiles(profiles) {
    set_name("AddProfileSheet");
    set_size_request(sheetWidth, -1);
    for (const auto& preset : userAgentPresets())
        if (preset.ua == kDefaultDesktopUserAgent)
            m_ua = preset.ua;

    makeBackdrop();
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    column->append(*makeHeader());
    column->append(*divider());
    column->append(*makeBody());
    column->append(*divider());
    column->append(*makeFooter());
    add_overlay(*column);
    // The sheet is as tall as its content.
    set_measure_overlay(*column, true);

    // The name is what is typed first.
    signal_map().connect([this] { m_name->grab_focus(); });
    refresh();
}

void AddProfileSheet::makeBackdrop() {
    // Back to front: the material, the moving field in the chosen accent, a dark veil.
    auto* material = Gtk::make_managed<VisualEffectBlur>(Material::underWindowBackground);
    m_backdrop = Gtk::make_managed<PlasmaField>();
    m_backdrop->setOpacity(0.55);
    material->setChild(m_backdrop);
    set_child(*material);
    auto* veil = Gtk::make_managed<Surface>();
    veil->setFills({Gdk::RGBA(0, 0, 0, 0.3)});
    veil->set_can_target(false);
    add_overlay(*veil);
}

Gtk::Widget* AddProfileSheet::makeHeader() {
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    titles->append(*makeLabel("New Space", "mivo-space-sheet-title"));
    titles->append(*makeLabel("Create a new isolated workspace", "mivo-space-sheet-subtitle"));
    auto* mark = Gtk::make_managed<SymbolView>("xmark", symbolPixels(10), white(0.3));
    mark->set_halign(Gtk::Align::CENTER);
    mark->set_valign(Gtk::Align::CENTER);
    m_close = Gtk::make_managed<FacedButton>(*mark, 11);
    m_close->set_name("SpaceSheetClose");
    m_close->set_tooltip_text("Close");
    m_close->face().set_size_request(22, 22);
    m_close->face().setFills({white(0.05)});
    m_close->set_valign(Gtk::Align::CENTER);
    m_close->signal_clicked().connect([this] { closeRequested.emit(); });

    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    setPadding(*header, 20, 20);
    header->append(*titles);
    header->append(*makeSpacer());
    header->append(*m_close);
    return header;
}

Gtk::Widget* AddProfileSheet::makeBody() {
    auto* body = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 18);
    setPadding(*body, 20, 16);
    body->append(*makePreview());
    body->append(*makeNameBlock());
    body->append(*makeIconBlock());
    body->append(*makeAccentBlock());
    body->append(*makeUserAgentBlock());
    body->append(*makePersistenceRow());

    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_name("SpaceSheetScroller");
    scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    scroller->set_overlay_scrolling(false);
    scroller->set_propagate_natural_height(true);
    scroller->set_max_content_height(bodyMaxHeight);
    scroller->set_has_frame(false);
    scroller->set_child(*body);
    return scroller;
}

Gtk::Widget* AddProfileSheet::makePreview() {
    // The chosen symbol on the accent.
    m_preview = Gtk::make_managed<Surface>();
    m_preview->set_name("SpacePreview");
    m_preview->setShape(Squircle(16));
    m_preview->set_size_request(56, 56);
    m_preview->set_halign(Gtk::Align::CENTER);
    m_preview->set_margin_top(8);
    m_preview->setHairline(Hairline{0.5, Gradient::solid(white(0.15))});
    m_previewSymbol = Gtk::make_managed<SymbolView>(m_icon, symbolPixels(18), white(1));
    m_previewSymbol->set_halign(Gtk::Align::CENTER);
    m_previewSymbol->set_valign(Gtk::Align::CENTER);
    m_preview->setChild(m_previewSymbol);
    return m_preview;
}

Gtk::Widget* AddProfileSheet::makeNameBlock() {
    m_name = SheetParts::makeNameField("SpaceNameField", "e.g. Work, Personal...",
                                       sigc::mem_fun(*this, &AddProfileSheet::refresh));
    m_name->add_css_class("mivo-space-sheet-field");
    return block("NAME", 6, *m_name);
}

Gtk::Widget* AddProfileSheet::makeIconBlock() {
    m_icons = Gtk::make_managed<SymbolGrid>(icons, "SpaceIconCell", 36,
                                            [this](const std::string& icon) { chooseIcon(icon); });
    m_icons->set_name("SpaceIconGrid");
    return block("ICON", 8, *m_icons);
}

Gtk::Widget* AddProfileSheet::makeAccentBlock() {
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_name("SpaceAccentGrid");
    SheetParts::setFiveColumns(*grid);
    const auto& tints = TintPreset::all();
    for (std::size_t i = 0; i < tints.size(); ++i) {
        auto* ring = makeSwatch(hexToColor(tints[i].hex));
        auto* button = Gtk::make_managed<FacedButton>(*ring, 16);
        button->set_name("SpaceAccentSwatch");
        button->set_tooltip_text(tints[i].name);
        button->face().setClipsChild(false);
        button->set_halign(Gtk::Align::CENTER);
        button->signal_clicked().connect([this, i] { chooseTint(i); });
        m_tintButtons.push_back(button);
        m_rings.push_back(ring);
        SheetParts::attachInFive(*grid, *button, i);
    }
    return block("ACCENT", 8, *grid);
}

Gtk::Widget* AddProfileSheet::makeUserAgentBlock() {
    auto* rows = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    rows->set_name("SpaceUserAgentList");
    setPadding(*rows, 4, 4);
    for (const auto& preset : userAgentPresets()) {
        AgentRow row;
        row.ua = preset.ua;
        row.mark = Gtk::make_managed<SymbolView>("circle", symbolPixels(11), white(0.2));
        row.mark->set_valign(Gtk::Align::CENTER);
        row.label = makeLabel(preset.label, "mivo-space-sheet-agent");
        row.label->set_ellipsize(Pango::EllipsizeMode::END);
        row.label->set_hexpand(true);
        auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
        setPadding(*line, 10, 6);
        line->append(*row.mark);
        line->append(*row.label);
        row.button = Gtk::make_managed<FacedButton>(*line, 7);
        row.button->set_name("SpaceUserAgentRow");
        row.button->signal_clicked().connect([this, ua = row.ua] { chooseUserAgent(ua); });
        rows->append(*row.button);
        m_agentRows.push_back(row);
    }
    auto* list = listBox();
    list->setHairline(Hairline{0.5, Gradient::solid(white(0.05))});
    list->setChild(rows);
    return block("USER AGENT", 8, *list);
}

Gtk::Widget* AddProfileSheet::makePersistenceRow() {
    auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    texts->append(*makeLabel("Persistent Session", "mivo-space-sheet-persist"));
    texts->append(*makeLabel("Saves cookies and session data", "mivo-space-sheet-persist-hint"));
    m_persistent = Gtk::make_managed<Gtk::Switch>();
    m_persistent->set_name("SpacePersistentSwitch");
    m_persistent->add_css_class("mivo-space-sheet-switch");
    m_persistent->set_active(true);
    m_persistent->set_valign(Gtk::Align::CENTER);
    m_persistent->set_tooltip_text("Persistent Session");
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    setPadding(*line, 12, 10);
    line->append(*texts);
    line->append(*makeSpacer());
    line->append(*m_persistent);
    auto* row = listBox();
    row->setChild(line);
    return row;
}

Gtk::Widget* AddProfileSheet::makeFooter() {
    m_cancel = SheetParts::makeCancelButton("SpaceSheetCancel", "mivo-space-sheet-cancel", 14, 8, 8);
    m_cancel->signal_clicked().connect([this] { closeRequested.emit(); });
    m_create = SheetParts::makeTextButton("SpaceSheetCreate", "Create Space", "mivo-sheet-create", 16, 8, 8);
    m_create->signal_clicked().connect(sigc::mem_fun(*this, &AddProfileSheet::createSpace));
    auto* footer = SheetParts::makeButtonRow(*m_cancel, *m_create);
    setPadding(*footer, 20, 20);
    return footer;
}

FacedButton& AddProfileSheet::iconButton(std::size_t index) {
    return m_icons->cell(index);
}

// The name is not checked against the icons list. One from elsewhere would show in the preview and
// go to the new space, with no cell marked.
void AddProfileSheet::chooseIcon(const std::string& icon) {
    m_icon = icon;
    refresh();
}

void AddProfileSheet::chooseTint(std::size_t index) {
    // selectedTint() indexes the catalogue with m_tint unchecked, so an index past the end is
    // dropped here and the earlier choice stays.
    if (index >= TintPreset::all().size())
        return;
    m_tint = index;
    refresh();
}

// As with the symbols, a string that no preset has is kept and used, but no row is marked for it.
void AddProfileSheet::chooseUserAgent(const std::string& ua) {
    m_ua = ua;
    refresh();
}

// Reads the hairline that is painted, not m_tint, so it tells what the sheet shows. An index
// without a ring gives false.
bool AddProfileSheet::ringed(std::size_t index) const {
    return index < m_rings.size() && m_rings[index]->hairline().has_value();
}

// Judges the name itself and does not rely on the disabled button, since it can also be called
// directly. The name it passes on is the one acceptedName() returns, not the raw text.
void AddProfileSheet::createSpace() {
    auto name = acceptedName(m_name->get_text().raw());
    if (!name)
        return;
    m_profiles.addProfile(*name, m_ua, m_persistent->get_active(), m_icon, std::nullopt, selectedTint().hex);
    // Stays last: a handler may take the sheet down, so no member should be used after it.
    closeRequested.emit();
}

void AddProfileSheet::refresh() {
    Gdk::RGBA tint = hexToColor(selectedTint().hex);

    m_backdrop->setTint(tint);
    m_preview->setFills({Gradient::diagonal({tint, atOpacity(tint, 0.5)})});
    m_preview->setShadows({{atOpacity(tint, 0.5), 12, 0, 4}});
    m_previewSymbol->setSymbol(m_icon);
    m_icons->showChosen(m_icon, {tint, 0.12, 0.3});

    for (std::size_t i = 0; i < m_rings.size(); ++i) {
        if (i == m_tint)
            m_rings[i]->setHairline(Hairline{1.5, Gradient::solid(white(0.8))});
        else
            m_rings[i]->setHairline(std::nullopt);
    }

    for (const AgentRow& row : m_agentRows) {
        bool chosen = row.ua == m_ua;
        row.button->face().setFills({chosen ? atOpacity(tint, 0.08) : white(0)});
        row.mark->setSymbol(chosen ? "checkmark.circle.fill" : "circle");
        row.mark->setColor(chosen ? tint : white(0.2));
        setChosen(*row.label, chosen);
    }

    m_create->face().setFills({Gradient::diagonal({tint, atOpacity(tint, 0.7)})});
    m_create->face().setShadows({{atOpacity(tint, 0.35), 8, 0, 3}});
    // Never disabled: a press with a blank name does nothing, which the faded button tells.
    SheetParts::showNamed(*m_create, acceptedName(m_name->get_text().raw()).has_value());
}
