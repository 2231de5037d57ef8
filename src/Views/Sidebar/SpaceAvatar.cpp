#include "Views/Sidebar/SpaceAvatar.h"

#include "Views/Kit/Color.h"
#include "Views/Sidebar/SymbolSize.h"

#include <gtk/gtk.h>
#include <gtkmm/binlayout.h>
#include <gtkmm/snapshot.h>

#include <algorithm>
#include <cmath>

// The values follow the order of the fields in Style. The row's glow is a rounded square of 36
// with corners of 10, while the dot's corner of 19 is half of its 38, which makes a circle.
const SpaceAvatar::Style SpaceAvatar::row{36, 36, 10, 0.2, 6, 9, 0.45, 0.55, 10, 3, 0.45, 11, 0.95};
const SpaceAvatar::Style SpaceAvatar::dot{38, 38, 19, 0.18, 4, 8, 0.5, 0.45, 8, 2, 0.4, 10, 0.9};
const Gdk::RGBA SpaceAvatar::gray(142 / 255.0, 142 / 255.0, 147 / 255.0, 1);

SpaceAvatar::SpaceAvatar(const Style& style) : m_style(style) {
    set_name("SpaceAvatar");
    set_layout_manager(Gtk::BinLayout::create());
    set_can_target(false);
    set_size_request(static_cast<int>(tileSize), static_cast<int>(tileSize));
    set_halign(Gtk::Align::CENTER);
    set_valign(Gtk::Align::CENTER);
    m_tile = Gtk::make_managed<Surface>();
    m_tile->set_name("SpaceAvatarTile");
    m_tile->setShape(Squircle(style.tileCorner));
    m_tile->set_size_request(static_cast<int>(tileSize), static_cast<int>(tileSize));
    m_tile->set_halign(Gtk::Align::CENTER);
    m_tile->set_valign(Gtk::Align::CENTER);
    m_tile->setHairline(Hairline{0.5, Gradient::diagonal({white(style.edgeOpacity), white(0)})});
    m_symbol =
        Gtk::make_managed<SymbolView>("globe", symbolPixels(style.symbolSize), white(style.symbolOpacity));
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    m_tile->setChild(m_symbol);
    setChild(m_tile);
}

void SpaceAvatar::setSpace(const Gdk::RGBA& accent, const std::string& icon, bool sleeping) {
    m_accent = accent;
    if (sleeping)
        m_tile->setFills({Gradient::diagonal({atOpacity(gray, 0.15), atOpacity(gray, 0.06)})});
    else
        m_tile->setFills({Gradient::diagonal({accent, atOpacity(accent, m_style.tileEnd)})});
    m_symbol->setSymbol(sleeping ? "moon.zzz.fill" : icon);
    m_symbol->setColor(white(sleeping ? 0.3 : m_style.symbolOpacity));
    refreshShadow();
    queue_draw();
}

void SpaceAvatar::setMarked(double amount) {
    amount = std::max(0.0, amount);
    if (amount == m_marked)
        return;
    m_marked = amount;
    auto size = static_cast<int>(std::lround(tileSize + (m_style.frame - tileSize) * amount));
    set_size_request(size, size);
    refreshShadow();
    queue_draw();
}

void SpaceAvatar::setGlowShown(std::optional<double> shown) {
    if (shown == m_glowShown)
        return;
    m_glowShown = shown;
    queue_draw();
}

double SpaceAvatar::glowShown() const {
    return std::clamp(m_glowShown.value_or(m_marked), 0.0, 1.0);
}

void SpaceAvatar::refreshShadow() {
    double shown = std::min(m_marked, 1.0);
    if (shown > 0)
        m_tile->setShadows({{atOpacity(m_accent, m_style.shadowOpacity * shown), m_style.shadowRadius, 0,
                             m_style.shadowDown}});
    else
        m_tile->setShadows({});
}

graphene_rect_t SpaceAvatar::glowBounds() const {
    auto size = static_cast<float>(m_style.glowSize);
    return GRAPHENE_RECT_INIT((static_cast<float>(get_width()) - size) / 2,
                              (static_cast<float>(get_height()) - size) / 2, size, size);
}

void SpaceAvatar::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    if (double shown = glowShown(); shown > 0) {
        auto* s = snapshot->gobj();
        graphene_rect_t glow = glowBounds();
        if (m_glowShift) {
            graphene_point_t shift = m_glowShift();
            glow.origin.x += shift.x;
            glow.origin.y += shift.y;
        }
        GskRoundedRect shape;
        gsk_rounded_rect_init_from_rect(&shape, &glow, static_cast<float>(m_style.glowCorner));
        gtk_snapshot_push_blur(s, m_style.glowBlur);
        gtk_snapshot_push_rounded_clip(s, &shape);
        gtk_snapshot_append_color(s, atOpacity(m_accent, m_style.glowOpacity * shown).gobj(), &glow);
        gtk_snapshot_pop(s);
        gtk_snapshot_pop(s);
    }
    if (Gtk::Widget* content = child())
        snapshot_child(*content, snapshot);
}
