#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gdkmm/rgba.h>

#include <string>

// The tinted tile of a space: a gradient tile of the space's accent (grey while it sleeps) with
// its symbol (a sleeping moon while it sleeps), and, while marked, a soft glow behind it and a
// coloured shadow under it. The row and the compact dot draw it in two sizes.
class SpaceAvatar : public ChildHost {
public:
    struct Style {
        double frame;       // the square the avatar takes
        double glowSize;    // the glow's square, centred
        double glowCorner;  // its corner radius; half its size makes a circle
        double glowOpacity; // of the accent
        double glowBlur;    // radius
        double tileCorner;  // the 30-point tile's corner radius
        double tileEnd;     // the accent's opacity at the tile's far corner
        double shadowOpacity;
        double shadowRadius;
        double shadowDown;
        double edgeOpacity; // of the white hairline at the tile's near corner
        double symbolSize;  // in points
        double symbolOpacity;
    };
    // The row's avatar and the compact dot's.
    static const Style row;
    static const Style dot;
    static constexpr double tileSize = 30;
    // The platform's standard grey, which a sleeping space's tile is drawn in.
    static const Gdk::RGBA gray;

    explicit SpaceAvatar(const Style& style);

    // Draws the space: its accent, its symbol, whether it sleeps and whether it is marked (glow
    // and shadow).
    void setSpace(const Gdk::RGBA& accent, const std::string& icon, bool sleeping, bool marked);
    bool marked() const { return m_marked; }
    const SymbolView& symbol() const { return *m_symbol; }
    const Surface& tile() const { return *m_tile; }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    const Style& m_style;
    Surface* m_tile;
    SymbolView* m_symbol;
    Gdk::RGBA m_accent;
    bool m_marked = false;
};
