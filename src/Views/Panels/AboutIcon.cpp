/*
 * Shows the application's icon, or a lettered gradient tile, under a pulsing cyan glow. The
 * constructor chooses the one child and it stays the same afterwards; snapshot_vfunc draws
 * everything that moves. Both the glow and the swelling come from a single reading of pulse(), so
 * they stay in step within a frame.
 */
#include "Views/Panels/AboutIcon.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/Surface.h"

#include <gdkmm/display.h>
#include <gtk/gtk.h>
#include <gtkmm/binlayout.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/snapshot.h>

namespace {
constexpr double cornerRadius = 22;

Gtk::Widget* fallbackTile() {
    auto* tile = Gtk::make_managed<Surface>();
    tile->set_name("AboutIconTile");
    tile->setShape(Squircle(cornerRadius));
    tile->setFills({Gradient::diagonal({Palette::mivoCyan.rgba(), Palette::systemPurple.rgba()})});
    auto* letter = Gtk::make_managed<Gtk::Label>("M");
    letter->add_css_class("mivo-about-letter");
    tile->setChild(letter);
    return tile;
}
} // namespace

AboutIcon::AboutIcon(const std::string& iconName) : m_clock(*this) {
    set_name("AboutIcon");
    set_layout_manager(Gtk::BinLayout::create());
    set_size_request(iconSize, iconSize);
    set_halign(Gtk::Align::CENTER);
    auto display = Gdk::Display::get_default();
    auto theme = display ? Gtk::IconTheme::get_for_display(display) : nullptr;
    // Without a default display there is no theme to ask, so that case takes the fallback tile as
    // well.
    if (theme && theme->has_icon(iconName)) {
        auto* image = Gtk::make_managed<Gtk::Image>();
        image->set_name("AboutIconImage");
        image->set_from_icon_name(iconName);
        image->set_pixel_size(iconSize);
        setChild(image);
    } else {
        m_showsFallback = true;
        setChild(fallbackTile());
    }
}

double AboutIcon::pulse() const {
    return m_clock.pingPong(pulseSeconds);
}

void AboutIcon::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotRef) {
    Gtk::Widget* content = child();
    if (!content)
        return;
    GtkSnapshot* snapshot = snapshotRef->gobj();
    double p = pulse();
    float width = static_cast<float>(get_width()), height = static_cast<float>(get_height());
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(0, 0, width, height);
    GskRoundedRect outline = Squircle(cornerRadius).roundedRect(bounds);
    // At p = 0 the glow has opacity 0.3 and blur 10; at p = 1 it has 0.8 and 25. It is drawn
    // before the child and outside the scaling, so it lies beneath the icon and does not swell.
    Gdk::RGBA glow = atOpacity(Palette::mivoCyan, 0.3 + 0.5 * p);
    gtk_snapshot_append_outset_shadow(snapshot, &outline, glow.gobj(), 0, 5, 0,
                                      static_cast<float>(10 + 15 * p));

    // Swells about its centre.
    float scale = static_cast<float>(1 + 0.02 * p);
    // Moving the centre to the origin, scaling and moving back keeps the centre still. At 88 wide
    // and p = 1 the left edge goes from 0 to 44 - 44 × 1.02 = -0.88, and the right edge moves out
    // as far. Save and restore must stay paired around this.
    graphene_point_t centre = GRAPHENE_POINT_INIT(width / 2, height / 2);
    graphene_point_t back = GRAPHENE_POINT_INIT(-width / 2, -height / 2);
    gtk_snapshot_save(snapshot);
    gtk_snapshot_translate(snapshot, &centre);
    gtk_snapshot_scale(snapshot, scale, scale);
    gtk_snapshot_translate(snapshot, &back);
    snapshot_child(*content, snapshotRef);
    gtk_snapshot_restore(snapshot);
}
