/*
 * Draws one symbolic icon in one colour, centred in the widget and turned when asked. The setters
 * store a changed value and queue a redraw, and the next snapshot looks the icon up anew from the
 * members. The measured size comes from the pixel size alone, which no setter changes, so a redraw
 * is enough and no new layout is needed.
 */
#include "Views/Kit/SymbolView.h"

#include "Views/Kit/SymbolIcons.h"

#include <gtkmm/iconpaintable.h>
#include <gtkmm/snapshot.h>

SymbolView::SymbolView(std::string symbol, int pixelSize, Gdk::RGBA color)
    : m_symbol(std::move(symbol)), m_pixelSize(pixelSize), m_color(color) {
    set_can_target(false);
}

void SymbolView::setSymbol(const std::string& symbol) {
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    queue_draw();
}

void SymbolView::setColor(const Gdk::RGBA& color) {
    if (color == m_color)
        return;
    m_color = color;
    queue_draw();
}

void SymbolView::setTurn(double turns) {
    if (turns == m_turn)
        return;
    m_turn = turns;
    queue_draw();
}

void SymbolView::measure_vfunc(Gtk::Orientation, int, int& minimum, int& natural, int& minimumBaseline,
                               int& naturalBaseline) const {
    minimum = natural = m_pixelSize;
    minimumBaseline = naturalBaseline = -1;
}

void SymbolView::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    auto icon = SymbolIcons::lookupIcon(get_display(), m_symbol, m_pixelSize, get_scale_factor());
    if (!icon)
        return;
    GtkSnapshot* raw = snapshot->gobj();
    gtk_snapshot_save(raw);
    if (m_turn != 0) {
        // Moves the origin to the centre, turns, and moves it back, as the rotation would
        // otherwise be about the top left corner. A turn of 0.25 is 90 degrees.
        graphene_point_t centre = GRAPHENE_POINT_INIT(get_width() / 2.0f, get_height() / 2.0f);
        graphene_point_t back = GRAPHENE_POINT_INIT(-get_width() / 2.0f, -get_height() / 2.0f);
        gtk_snapshot_translate(raw, &centre);
        gtk_snapshot_rotate(raw, static_cast<float>(360 * m_turn));
        gtk_snapshot_translate(raw, &back);
    }
    // Centres the symbol: 11 pixels in a widget 24 wide start at 6.5.
    graphene_point_t origin = GRAPHENE_POINT_INIT(static_cast<float>(get_width() - m_pixelSize) / 2,
                                                  static_cast<float>(get_height() - m_pixelSize) / 2);
    gtk_snapshot_translate(raw, &origin);
    gtk_symbolic_paintable_snapshot_symbolic(GTK_SYMBOLIC_PAINTABLE(icon->gobj()), GDK_SNAPSHOT(raw),
                                             m_pixelSize, m_pixelSize, m_color.gobj(), 1);
    gtk_snapshot_restore(raw);
}
