#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/widget.h>

#include <string>

// A system symbol drawn in one colour at a pixel size. The colour is a member, so colours that
// come from data never need a style rule of their own.
class SymbolView : public Gtk::Widget {
public:
    SymbolView(std::string symbol, int pixelSize, Gdk::RGBA color);

    void setSymbol(const std::string& symbol);
    const std::string& symbol() const { return m_symbol; }
    void setColor(const Gdk::RGBA& color);
    const Gdk::RGBA& color() const { return m_color; }
    // Turned clockwise about its centre by a fraction of a whole turn.
    void setTurn(double turns);
    double turn() const { return m_turn; }

protected:
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

private:
    std::string m_symbol;
    int m_pixelSize;
    Gdk::RGBA m_color;
    double m_turn = 0;
};
