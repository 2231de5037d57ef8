#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/grid.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class FacedButton;
class SymbolView;

// A grid of symbols to choose one from, five to a row, each a button of the symbol on a face of
// its own: the New Group and New Space sheets' symbol grids. A click chooses its symbol; the
// chosen cell is drawn in the accent.
class SymbolGrid : public Gtk::Grid {
public:
    SymbolGrid(std::span<const char* const> symbols, const char* cellName, int cellHeight,
               std::function<void(const std::string&)> choose);

    // How the chosen cell is drawn: the accent at these opacities on its face and, when given, on
    // its outline. The other cells are white at 0.03 and their outline white at 0.04.
    struct Accent {
        Gdk::RGBA color;
        double face;
        std::optional<double> outline;
    };
    void showChosen(const std::string& chosen, const Accent& accent);

    FacedButton& cell(std::size_t index) { return *m_cells[index]; }

private:
    std::vector<std::string> m_names;
    std::vector<FacedButton*> m_cells;
    std::vector<SymbolView*> m_symbols;
};
