/*
 * Draws the panel's fixed look once and leaves the glow and the border, which depend on the tint,
 * to setTint; the constructor calls that last, so the first drawing already has both.
 */
#include "Views/Canvas/WebPanel.h"

#include "Views/Canvas/TabViewStack.h"
#include "Views/Kit/Color.h"

WebPanel::WebPanel(TabViewStack& tabViews) {
    set_name("WebPanel");
    set_hexpand(true);
    set_vexpand(true);
    set_margin_start(16);
    set_margin_end(16);
    set_margin_bottom(16);
    set_margin_top(4);
    setShape(Squircle(cornerRadius));
    setFills({Gdk::RGBA(0.04, 0.04, 0.08, 0.88)});
    setBands({{Band::Edge::top, 1.5, Gradient::vertical({{0, white(0.07)}, {1, white(0)}})},
              {Band::Edge::bottom, 1.5,
               Gradient::vertical({{0, Gdk::RGBA(0, 0, 0, 0)}, {1, Gdk::RGBA(0, 0, 0, 0.12)}})}});
    setClipsChild(true);
    setChild(&tabViews);
    setTint(Gdk::RGBA(0.48, 0.36, 0.98, 1));
}

// The black shadow does not depend on the tint, but goes in the same list as the glow.
void WebPanel::setTint(const Gdk::RGBA& tint) {
    m_tint = tint;
    setShadows({{Gdk::RGBA(0, 0, 0, 0.4), 40, 0, 15}, {atOpacity(tint, 0.1), 55, 0, 0}});
    setHairline(Hairline{
        0.5, Gradient::diagonal(std::vector<ColorStop>{
                 {0, white(0.4)}, {0.25, white(0.14)}, {0.55, white(0)}, {1, atOpacity(tint, 0.1)}})});
}
