#include "Views/Sidebar/AddProfileSheet.h"

#include "Models/Settings/UserAgents.h"
#include "Models/Spaces/NameRule.h"
#include "Models/Spaces/ProfileManager.h"
#include "Views/Backdrop/PlasmaField.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/VisualEffectBlur.h"
#include "Views/Sidebar/FacedButton.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/Sidebar/TextColor.h"

#include <gtkmm/box.h>
#include <gtkmm/grid.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>

namespace {
// The sheet's scroll area is at most this tall; a taller screen shows the whole of it.
constexpr int bodyMaxHeight = 480;

Gtk::Label* text(const std::string& content, const char* css) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_text(content);
    label->add_css_class(css);
    label->set_xalign(0);
    return label;
}

void pad(Gtk::Widget& widget, int horizontal, int vertical) {
    widget.set_margin_start(horizontal);
    widget.set_margin_end(horizontal);
    widget.set_margin_top(vertical);
    widget.set_margin_bottom(vertical);
}

Gtk::Box* block(const char* caption, int spacing) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, spacing);
    box->append(*text(caption, "mivo-space-sheet-caption"));
    return box;
}

Gtk::Grid* fiveColumns() {
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_column_homogeneous(true);
    grid->set_column_spacing(8);
    grid->set_row_spacing(8);
    return grid;
}

Gtk::Separator* divider() {
    auto* line = Gtk::make_managed<Gtk::Separator>(Gtk::Orientation::HORIZONTAL);
    line->add_css_class("mivo-sheet-divider");
    return line;
}

Gtk::Box* spacer() {
    auto* space = Gtk::make_managed<Gtk::Box>();
    space->set_hexpand(true);
    return space;
}
} // namespace

AddProfileSheet::AddProfileSheet(ProfileManager& profiles) : m_profiles(profiles) {
    set_name("AddProfileSheet");
    set_size_request(sheetWidth, -1);
    for (const auto& preset : userAgentPresets())
        if (preset.ua == kDefaultDesktopUserAgent)
            m_ua = preset.ua;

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

Gtk::Widget* AddProfileSheet::makeHeader() {
    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    pad(*header, 20, 20);
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    titles->append(*text("New Space", "mivo-space-sheet-title"));
    titles->append(*text("Create a new isolated workspace", "mivo-space-sheet-subtitle"));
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
    header->append(*titles);
    header->append(*spacer());
    header->append(*m_close);
    return header;
}

Gtk::Widget* AddProfileSheet::makeBody() {
    auto* body = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 18);
    pad(*body, 20, 16);

    // The preview tile: the chosen symbol on the accent.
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
    body->append(*m_preview);

    auto* nameBlock = block("NAME", 6);
    m_name = Gtk::make_managed<Gtk::Entry>();
    m_name->set_name("SpaceNameField");
    m_name->add_css_class("mivo-sheet-field");
    m_name->add_css_class("mivo-space-sheet-field");
    m_name->set_placeholder_text("e.g. Work, Personal...");
    m_name->signal_changed().connect(sigc::mem_fun(*this, &AddProfileSheet::refresh));
    nameBlock->append(*m_name);
    body->append(*nameBlock);

    auto* iconBlock = block("ICON", 8);
    auto* iconGrid = fiveColumns();
    iconGrid->set_name("SpaceIconGrid");
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* symbol = Gtk::make_managed<SymbolView>(icons[i], symbolPixels(13), white(0.4));
        symbol->set_halign(Gtk::Align::CENTER);
        symbol->set_valign(Gtk::Align::CENTER);
        auto* cell = Gtk::make_managed<FacedButton>(*symbol, 7);
        cell->set_name("SpaceIconCell");
        cell->set_tooltip_text(icons[i]);
        cell->face().set_size_request(40, 36);
        cell->set_halign(Gtk::Align::CENTER);
        std::string icon = icons[i];
        cell->signal_clicked().connect([this, icon] { chooseIcon(icon); });
        m_iconButtons[i] = cell;
        iconGrid->attach(*cell, static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    iconBlock->append(*iconGrid);
    body->append(*iconBlock);

    auto* accentBlock = block("ACCENT", 8);
    auto* accentGrid = fiveColumns();
    accentGrid->set_name("SpaceAccentGrid");
    const auto& tints = TintPreset::all();
    for (std::size_t i = 0; i < tints.size(); ++i) {
        Gdk::RGBA colour = hexToColor(tints[i].hex);
        // The ring around a chosen swatch; the swatch sits in its middle.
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
        auto* button = Gtk::make_managed<FacedButton>(*ring, 16);
        button->set_name("SpaceAccentSwatch");
        button->set_tooltip_text(tints[i].name);
        button->face().setClipsChild(false);
        button->set_halign(Gtk::Align::CENTER);
        button->signal_clicked().connect([this, i] { chooseTint(i); });
        m_tintButtons.push_back(button);
        m_rings.push_back(ring);
        accentGrid->attach(*button, static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    accentBlock->append(*accentGrid);
    body->append(*accentBlock);

    auto* agentBlock = block("USER AGENT", 8);
    auto* list = Gtk::make_managed<Surface>();
    list->setShape(Squircle(9));
    list->setFills({white(0.03)});
    list->setHairline(Hairline{0.5, Gradient::solid(white(0.05))});
    auto* rows = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    rows->set_name("SpaceUserAgentList");
    pad(*rows, 4, 4);
    for (const auto& preset : userAgentPresets()) {
        auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
        pad(*line, 10, 6);
        auto* mark = Gtk::make_managed<SymbolView>("circle", symbolPixels(11), white(0.2));
        mark->set_valign(Gtk::Align::CENTER);
        auto* label = text(preset.label, "mivo-space-sheet-agent");
        label->set_ellipsize(Pango::EllipsizeMode::END);
        label->set_hexpand(true);
        line->append(*mark);
        line->append(*label);
        auto* row = Gtk::make_managed<FacedButton>(*line, 7);
        row->set_name("SpaceUserAgentRow");
        std::string ua = preset.ua;
        row->signal_clicked().connect([this, ua] { chooseUserAgent(ua); });
        m_uaButtons.push_back(row);
        rows->append(*row);
    }
    list->setChild(rows);
    agentBlock->append(*list);
    body->append(*agentBlock);

    auto* persistence = Gtk::make_managed<Surface>();
    persistence->setShape(Squircle(9));
    persistence->setFills({white(0.03)});
    auto* persistLine = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    pad(*persistLine, 12, 10);
    auto* persistTexts = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    persistTexts->append(*text("Persistent Session", "mivo-space-sheet-persist"));
    persistTexts->append(*text("Saves cookies and session data", "mivo-space-sheet-persist-hint"));
    m_persistent = Gtk::make_managed<Gtk::Switch>();
    m_persistent->set_name("SpacePersistentSwitch");
    m_persistent->add_css_class("mivo-space-sheet-switch");
    m_persistent->set_active(true);
    m_persistent->set_valign(Gtk::Align::CENTER);
    m_persistent->set_tooltip_text("Persistent Session");
    persistLine->append(*persistTexts);
    persistLine->append(*spacer());
    persistLine->append(*m_persistent);
    persistence->setChild(persistLine);
    body->append(*persistence);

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

Gtk::Widget* AddProfileSheet::makeFooter() {
    auto* footer = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 10);
    pad(*footer, 20, 20);
    auto* cancelText = text("Cancel", "mivo-space-sheet-cancel");
    pad(*cancelText, 14, 8);
    m_cancel = Gtk::make_managed<FacedButton>(*cancelText, 8);
    m_cancel->set_name("SpaceSheetCancel");
    m_cancel->face().setFills({white(0.04)});
    m_cancel->signal_clicked().connect([this] { closeRequested.emit(); });
    auto* createText = text("Create Space", "mivo-sheet-create");
    pad(*createText, 16, 8);
    m_create = Gtk::make_managed<FacedButton>(*createText, 8);
    m_create->set_name("SpaceSheetCreate");
    m_create->signal_clicked().connect(sigc::mem_fun(*this, &AddProfileSheet::createSpace));
    footer->append(*m_cancel);
    footer->append(*spacer());
    footer->append(*m_create);
    return footer;
}

void AddProfileSheet::chooseIcon(const std::string& icon) {
    m_icon = icon;
    refresh();
}

void AddProfileSheet::chooseTint(std::size_t index) {
    if (index >= TintPreset::all().size())
        return;
    m_tint = index;
    refresh();
}

void AddProfileSheet::chooseUserAgent(const std::string& ua) {
    m_ua = ua;
    refresh();
}

bool AddProfileSheet::ringed(std::size_t index) const {
    return index < m_rings.size() && m_rings[index]->hairline().has_value();
}

void AddProfileSheet::createSpace() {
    auto name = acceptedName(m_name->get_text().raw());
    if (!name)
        return;
    m_profiles.addProfile(*name, m_ua, m_persistent->get_active(), m_icon, std::nullopt, selectedTint().hex);
    closeRequested.emit();
}

void AddProfileSheet::refresh() {
    Gdk::RGBA tint = hexToColor(selectedTint().hex);

    m_backdrop->setTint(tint);
    m_preview->setFills({Gradient::diagonal({tint, atOpacity(tint, 0.5)})});
    m_preview->setShadows({{atOpacity(tint, 0.5), 12, 0, 4}});
    m_previewSymbol->setSymbol(m_icon);

    for (std::size_t i = 0; i < icons.size(); ++i) {
        bool chosen = m_icon == icons[i];
        Surface& face = m_iconButtons[i]->face();
        face.setFills({chosen ? atOpacity(tint, 0.12) : white(0.03)});
        Gdk::RGBA edge = chosen ? atOpacity(tint, 0.3) : white(0.04);
        face.setHairline(Hairline{0.5, Gradient::solid(edge)});
        if (auto* symbol = dynamic_cast<SymbolView*>(face.child()))
            symbol->setColor(chosen ? tint : white(0.4));
    }

    for (std::size_t i = 0; i < m_rings.size(); ++i) {
        if (i == m_tint)
            m_rings[i]->setHairline(Hairline{1.5, Gradient::solid(white(0.8))});
        else
            m_rings[i]->setHairline(std::nullopt);
    }

    const auto& presets = userAgentPresets();
    for (std::size_t i = 0; i < m_uaButtons.size(); ++i) {
        bool chosen = presets[i].ua == m_ua;
        Surface& face = m_uaButtons[i]->face();
        face.setFills({chosen ? atOpacity(tint, 0.08) : white(0)});
        auto* line = dynamic_cast<Gtk::Box*>(face.child());
        if (!line)
            continue;
        if (auto* mark = dynamic_cast<SymbolView*>(line->get_first_child())) {
            mark->setSymbol(chosen ? "checkmark.circle.fill" : "circle");
            mark->setColor(chosen ? tint : white(0.2));
        }
        if (auto* label = dynamic_cast<Gtk::Label*>(line->get_last_child())) {
            if (chosen)
                label->add_css_class("chosen");
            else
                label->remove_css_class("chosen");
        }
    }

    m_create->face().setFills({Gradient::diagonal({tint, atOpacity(tint, 0.7)})});
    m_create->face().setShadows({{atOpacity(tint, 0.35), 8, 0, 3}});
    bool named = acceptedName(m_name->get_text().raw()).has_value();
    m_create->set_sensitive(named);
    m_create->set_opacity(named ? 1.0 : 0.4);
}
