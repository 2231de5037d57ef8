#pragma once

#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/button.h>

#include <optional>
#include <string>

// The square icon button of the tab strip's plain tools. A disabled one is dimmed and ignores
// clicks; `signal_clicked()` reports a click on an enabled one.
class ToolbarButton : public Gtk::Button {
public:
    static constexpr int buttonSize = 24;

    // No colour draws the symbol in the default white at 0.35.
    ToolbarButton(const std::string& icon, bool enabled = true,
                  std::optional<Gdk::RGBA> color = std::nullopt);

    void setIcon(const std::string& icon);
    void setEnabled(bool enabled);
    bool enabled() const { return get_sensitive(); }
    void setColor(std::optional<Gdk::RGBA> color);
    bool hovered() const { return m_hovered; }
    const SymbolView& symbol() const { return *m_symbol; }
    const Surface& face() const { return *m_face; }

private:
    void setHovered(bool hovered);
    void refresh();

    Surface* m_face;
    SymbolView* m_symbol;
    std::optional<Gdk::RGBA> m_color;
    bool m_hovered = false;
};
