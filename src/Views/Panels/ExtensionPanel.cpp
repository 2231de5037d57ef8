/*
 * Builds an extensions panel once, then keeps it in step with its shelf's list. The constructor
 * makes the glows, header, sections and footer, and then calls refresh, which fills in the counts,
 * rows and cards; after that, the list's changed signal is what calls refresh again. Requests
 * travel the other way: a row or card emits a signal, and the panel turns it into a call on the
 * list or shelf by the record's id. The hovered row's id is held here, shared by refresh and
 * hoverChanged.
 */
#include "Views/Panels/ExtensionPanel.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/MotionScope.h"
#include "Views/Kit/PanelHeader.h"
#include "Views/Kit/Surface.h"
#include "Views/Panels/ExtensionGalleryCard.h"
#include "Views/Panels/ExtensionRow.h"
#include "Views/Panels/SectionHeader.h"

#include <gtkmm/scrolledwindow.h>
#include <gtkmm/snapshot.h>

namespace {
const Gdk::RGBA activeGreen(0.25, 0.9, 0.55, 1);

// The two soft glows behind the content, each a circle blurred far beyond its edge, drawn as a
// radial fade so no blur is worked out when the panel redraws.
class PanelGlows : public Gtk::Widget {
public:
    explicit PanelGlows(const ExtensionPanel::Glow (&glows)[2]) : m_glows{glows[0], glows[1]} {
        // This layer only paints, so it must not take pointer events. Expanding lets it fill the
        // whole panel, as the glow centres are measured from the middle of its own size.
        set_can_target(false);
        set_hexpand(true);
        set_vexpand(true);
    }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override {
        constexpr float blur = 80;
        float width = static_cast<float>(get_width());
        float height = static_cast<float>(get_height());
        for (const auto& glow : m_glows) {
            // A diameter of 400 gives a radius of 200 + 80 = 280, and solid becomes (200 - 80) /
            // 280, about 0.43. A circle less than 160 across gets solid 0 and fades from its very
            // centre.
            float radius = static_cast<float>(glow.diameter / 2) + blur;
            graphene_point_t centre = {static_cast<float>(width / 2 + glow.dx),
                                       static_cast<float>(height / 2 + glow.dy)};
            graphene_rect_t bounds = {{centre.x - radius, centre.y - radius}, {2 * radius, 2 * radius}};
            GdkRGBA inner = *glow.colour.gobj();
            // The outer stop keeps the same red, green and blue, so only the opacity falls towards
            // the edge.
            GdkRGBA outer = inner;
            outer.alpha = 0;
            // Full strength inside the circle less the blur, fading out to the blur's reach.
            float solid = std::max(0.f, static_cast<float>(glow.diameter / 2) - blur) / radius;
            // Stop offsets must not decrease. For a circle of radius r, solid is (r - 80) / (r +
            // 80) or 0, which stays below the last stop at 1.
            GskColorStop stops[] = {{0, inner}, {solid, inner}, {1, outer}};
            gtk_snapshot_append_radial_gradient(snapshot->gobj(), &bounds, &centre, radius, radius, 0, 1,
                                                stops, 3);
        }
    }

private:
    ExtensionPanel::Glow m_glows[2];
};

// A null name leaves the widget name at its default. The label is managed, so the container it is
// added to owns it.
Gtk::Label* label(const char* text, const char* cssClass, const char* name = nullptr) {
    auto* line = Gtk::make_managed<Gtk::Label>(text);
    line->add_css_class(cssClass);
    line->set_xalign(0);
    if (name)
        line->set_name(name);
    return line;
}

// A section of the panel: its header over its rows.
Gtk::Box* section(const char* name, SectionHeader& header, Gtk::Widget& rows) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 10);
    box->set_name(name);
    box->append(header);
    box->append(rows);
    return box;
}
} // namespace

// The reconcilers are bound to m_installedRows and m_availableCards, which exist by then because
// they are declared before m_rows and m_cards; keep that order in the header. The shelf refers to
// its list and catalogue, so both must outlive the panel.
ExtensionPanel::ExtensionPanel(ExtensionShelf shelf, Look look)
    : m_shelf(shelf), m_look(std::move(look)),
      m_rows(static_cast<RowHost&>(*m_installedRows),
             {.key = [](const MivoExtension& extension) { return extension.id; },
              .make = [this](const MivoExtension& extension) { return makeRow(extension); },
              .update = [](ExtensionRow& row, const MivoExtension& extension) { row.update(extension); }}),
      m_cards(static_cast<RowHost&>(*m_availableCards),
              {.key = [](const MivoExtension& extension) { return extension.id; },
               .make = [this](const MivoExtension& extension) { return makeCard(extension); },
               .update = [](ExtensionGalleryCard& card,
                            const MivoExtension& extension) { card.update(extension); }}) {
    set_name(m_look.name);
    add_css_class("mivo-ext-panel");
    add_css_class(m_look.styleClass);
    set_size_request(panelWidth, panelHeight);

    // The header and the scrolling sections, over the glows.
    auto* layers = Gtk::make_managed<Gtk::Overlay>();
    // An overlay takes its size from its main child, here the glows, and not from the column laid
    // over them. Long content therefore scrolls and does not stretch the panel.
    layers->set_child(*Gtk::make_managed<PanelGlows>(m_look.glows));
    layers->add_overlay(*makeColumn());
    Surface* frame = makeFrame();
    frame->setChild(layers);
    set_child(*frame);

    m_shelf.list.changed.connect(sigc::mem_fun(*this, &ExtensionPanel::refresh));
    // The first fill has to follow makeColumn, which sets the pill, section and header pointers
    // that refresh uses without a null check.
    refresh();
}

Gtk::Widget* ExtensionPanel::makeColumn() {
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    column->append(*makeHeader());
    auto* divider = Gtk::make_managed<Surface>();
    divider->setFills({white(0.08)});
    divider->set_size_request(-1, 1);
    column->append(*divider);
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_name("ExtensionsScroller");
    // It scrolls by wheel and keys, and shows no bar.
    scroller->set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::EXTERNAL);
    scroller->set_vexpand(true);
    scroller->set_child(*makeContent());
    column->append(*scroller);
    return column;
}

Surface* ExtensionPanel::makeFrame() {
    auto* frame = Gtk::make_managed<Surface>();
    frame->setShape(Squircle(18));
    frame->setFills({Gdk::RGBA(0, 0, 0, 1), Gradient::diagonal({m_look.backdropFrom, m_look.backdropTo})});
    frame->setShadows({{Gdk::RGBA(0, 0, 0, 0.6), 40, 0, 20}});
    frame->setHairline(Hairline{0.5, Gradient::diagonal({white(m_look.edgeOpacity), white(0.04), white(0)})});
    // The glows reach beyond the panel: the fade of a 400 wide glow at dx -120 starts at x = 260 -
    // 120 - 280 = -140 in a panel 520 wide. Clipping trims that to the rounded shape.
    frame->setClipsChild(true);
    return frame;
}

Gtk::Widget* ExtensionPanel::makeHeader() {
    Gtk::Widget* tile = PanelHeader::makeMark({"puzzlepiece.extension.fill",
                                               10,
                                               m_look.tileFrom,
                                               m_look.tileTo,
                                               {atOpacity(m_look.tileFrom, 0.5), 8, 0, 3}});
    auto* header = Gtk::make_managed<PanelHeader>(
        PanelHeader::Look{.title = {m_look.title, "ExtensionsTitle", "mivo-ext-title"},
                          .subtitle =
                              PanelHeader::Line{m_look.subtitle, "ExtensionsSubtitle", "mivo-ext-subtitle"},
                          .spacing = 12,
                          .lineSpacing = 1,
                          .marginX = 20,
                          .marginY = 14},
        tile);
    if (m_look.badge) {
        auto* badge = Gtk::make_managed<Surface>();
        badge->setShape(Squircle(1000));
        badge->setFills({Gdk::RGBA(0.1, 0.5, 0.25, 0.25)});
        badge->set_valign(Gtk::Align::CENTER);
        auto* text = label(m_look.badge, "mivo-ext-beta");
        text->set_margin_start(5);
        text->set_margin_end(5);
        text->set_margin_top(2);
        text->set_margin_bottom(2);
        badge->setChild(text);
        header->titleLine().append(*badge);
    }
    header->add(*makeActivePill());
    header->addCloseButton({.name = "ExtensionLoaderClose",
                            .symbol = "xmark.circle.fill",
                            .size = 16,
                            .colour = white(0.28),
                            .styleClass = "mivo-ext-focusable",
                            .tooltip = "Close"});
    // The panel only passes the request on; whoever shows it decides how to close it.
    header->closeRequested.connect([this] { closeRequested.emit(); });
    return header;
}

// Besides returning the pill, this stores m_pill and m_pillText, through which refresh later hides
// it or rewrites its count.
Gtk::Widget* ExtensionPanel::makeActivePill() {
    auto* pill = Gtk::make_managed<Surface>();
    pill->set_name("ExtensionsActivePill");
    pill->setShape(Squircle(1000));
    pill->setFills({m_look.pillFill});
    pill->set_valign(Gtk::Align::CENTER);
    auto* pillRow = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    pillRow->set_margin_start(9);
    pillRow->set_margin_end(9);
    pillRow->set_margin_top(5);
    pillRow->set_margin_bottom(5);
    auto* dot = Gtk::make_managed<Surface>();
    dot->setShape(Squircle(2.5));
    dot->setFills({activeGreen});
    dot->setShadows({{atOpacity(activeGreen, 0.7), 4, 0, 0}});
    dot->set_size_request(5, 5);
    dot->set_valign(Gtk::Align::CENTER);
    pillRow->append(*dot);
    m_pillText = label("", "mivo-ext-active", "ExtensionsActiveCount");
    pillRow->append(*m_pillText);
    pill->setChild(pillRow);
    m_pill = pill;
    return pill;
}

// Sets the pointers to the sections, their headers and the import. The order of the appends is the
// order on screen: note, installed, available, import, footer.
Gtk::Widget* ExtensionPanel::makeContent() {
    // Sections come and go with the lists, inside the install's spring.
    auto* content = Gtk::make_managed<TransitionRowBox>(Gtk::Orientation::VERTICAL, 24);
    m_sections = content;
    content->set_margin_start(24);
    content->set_margin_end(24);
    content->set_margin_top(m_look.note ? 18 : 20);
    if (m_look.note)
        content->append(*m_look.note());
    // The zero is a placeholder; refresh sets the real count before the constructor ends.
    m_installedHeader = Gtk::make_managed<SectionHeader>("INSTALLED", 0);
    m_installed = section("ExtensionsInstalled", *m_installedHeader, *m_installedRows);
    content->append(*m_installed);
    m_availableHeader = Gtk::make_managed<SectionHeader>("AVAILABLE", 0);
    m_available = section("ExtensionsAvailable", *m_availableHeader, *m_availableCards);
    content->append(*m_available);
    m_import = Gtk::make_managed<PackageImport>(m_shelf, m_look.import);
    content->append(*m_import);
    // Unlike the note, the footer is required: calling an empty std::function throws.
    auto* footer = m_look.footer();
    footer->set_margin_bottom(16);
    content->append(*footer);
    return content;
}

// Brings every part that depends on the list up to date. It can run at any time after construction
// and works from the whole list, so it needs no knowledge of what changed.
void ExtensionPanel::refresh() {
    const auto& installed = m_shelf.list.extensions();
    int active = m_shelf.list.enabledCount();
    // With nothing enabled the pill is hidden, so its "0 active" text is not seen.
    m_pill->set_visible(active >= 1);
    m_pillText->set_text(std::to_string(active) + " active");

    m_sections->setShown(*m_installed, !installed.empty());
    m_installedHeader->setCount(static_cast<int>(installed.size()));
    // Rows are matched to records by id. This comes before the hover check below, which asks which
    // rows are left.
    m_rows.reconcile(installed);
    // A row that went cannot stay hovered.
    if (m_hoveredID && !m_rows.rowOf(*m_hoveredID))
        m_hoveredID.reset();
    // A row made just now starts unhovered, so each is told again. An empty m_hoveredID equals no
    // id, which clears them all.
    for (auto* row : m_rows.rows())
        row->setHovered(m_hoveredID == row->extensionId());

    // Worked out afresh from the catalogue and the installed list, so a record that is installed
    // loses its card and one that is removed gets it back in the same pass.
    auto available = m_shelf.available();
    m_sections->setShown(*m_available, !available.empty());
    m_availableHeader->setCount(static_cast<int>(available.size()));
    m_cards.reconcile(available);
}

// The handlers capture a copy of the id, not the record, since they live as long as the row while
// the reference may not. Rows are keyed by id, so the copy stays right when the row is updated.
ExtensionRow* ExtensionPanel::makeRow(const MivoExtension& extension) {
    auto* row = Gtk::make_managed<ExtensionRow>(
        extension, ExtensionRow::Style{m_shelf.pinsOnDemand, m_look.restingRowFill, m_look.rowEnabledMotion,
                                       m_look.rowHoverMotion});
    // Each action names the row's id and reaches the list as it is then.
    std::string id = extension.id;
    row->toggleRequested.connect([this, id] { m_shelf.list.toggleEnabled(id); });
    // A row shows its pin button only when the same flag is set; checking again here keeps a list
    // without pins from being changed by a stray signal.
    row->pinRequested.connect([this, id] {
        if (m_shelf.pinsOnDemand)
            m_shelf.list.togglePinned(id);
    });
    row->removeRequested.connect([this, id] { m_shelf.list.uninstall(id); });
    row->hoverChanged.connect([this, id](bool inside) { hoverChanged(id, inside); });
    return row;
}

ExtensionGalleryCard* ExtensionPanel::makeCard(const MivoExtension& extension) {
    auto* card = Gtk::make_managed<ExtensionGalleryCard>(extension);
    std::string id = extension.id;
    // The card's id is looked up in the catalogue at the click, so the catalogue's own record is
    // installed. The first match is used, and an id that is not found does nothing.
    card->installRequested.connect([this, id] {
        for (const auto& entry : m_shelf.catalogue)
            if (entry.id == id) {
                // Installing inside the motion scope lets the changes that refresh makes in
                // response move together on one spring.
                withMotion(installSpring, [&] { m_shelf.install(entry); });
                return;
            }
    });
    return card;
}

// For example, entering B and then getting the late leave from A ends with no row hovered,
// although the pointer is over B, until the next enter.
void ExtensionPanel::hoverChanged(const std::string& id, bool inside) {
    // Whichever comes last wins: leaving any row clears it.
    if (inside)
        m_hoveredID = id;
    else
        m_hoveredID.reset();
    // All rows are told, so the one hovered before is released without being remembered;
    // setHovered returns early for rows whose state is unchanged.
    for (auto* row : m_rows.rows())
        row->setHovered(m_hoveredID == row->extensionId());
}
