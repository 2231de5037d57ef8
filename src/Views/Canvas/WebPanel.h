#pragma once

#include "Views/Kit/Surface.h"

#include <gdkmm/rgba.h>

class TabViewStack;

// The rounded panel under the tab strip that holds the tab views: a dark backing with a soft
// shadow and a glow, edge and border gradient in the panel's tint, the tab views clipped to its
// shape.
class WebPanel : public Surface {
public:
    static constexpr double cornerRadius = 24;

    explicit WebPanel(TabViewStack& tabViews);

    // The active page's theme colour, or the space's tint.
    void setTint(const Gdk::RGBA& tint);
    const Gdk::RGBA& tint() const { return m_tint; }

private:
    Gdk::RGBA m_tint;
};
