#pragma once

#include "Views/Kit/ChildHost.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gdkmm/rgba.h>
#include <graphene.h>

#include <functional>
#include <optional>
#include <string>

// The tinted tile of a space: a gradient tile of the space's accent (grey while it sleeps) with
// its symbol (a sleeping moon while it sleeps), and, while marked, a soft glow behind it and a
// coloured shadow under it. Marked, it takes the glow's square, so the rows below move down; it
// grows into it and shrinks back as far as it is marked. The row and the compact dot draw it in
// two sizes.
class SpaceAvatar : public ChildHost {
public:
    struct Style {
        double frame;       // the square the avatar takes when marked; the tile's otherwise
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

    // Draws the space: its accent, its symbol and whether it sleeps.
    void setSpace(const Gdk::RGBA& accent, const std::string& icon, bool sleeping);
    // How far it is marked, from 0 to 1 (a spring carries it a little past): its size between the
    // tile's and its frame, its shadow's share of its colour and, unless set apart, its glow's.
    void setMarked(double amount);
    double markedAmount() const { return m_marked; }
    bool marked() const { return m_marked > 0; }
    // The glow's own share, where it differs from the marked amount: a glow gliding in whole from
    // another row. None follows the marked amount again.
    void setGlowShown(std::optional<double> shown);
    double glowShown() const;
    // Where the glow is drawn from its place, asked at every drawing.
    using Shift = std::function<graphene_point_t()>;
    void setGlowShift(Shift shift) { m_glowShift = std::move(shift); }
    // The glow's square where it lies, in the avatar's points.
    graphene_rect_t glowBounds() const;
    const SymbolView& symbol() const { return *m_symbol; }
    const Surface& tile() const { return *m_tile; }

protected:
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    const Style& m_style;
    Surface* m_tile;
    SymbolView* m_symbol;
    void refreshShadow();

    Gdk::RGBA m_accent;
    double m_marked = 0;
    std::optional<double> m_glowShown;
    Shift m_glowShift;
};
