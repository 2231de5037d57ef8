#include "Views/Sidebar/SymbolGrid.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Sidebar/FacedButton.h"
#include "Views/Sidebar/SheetParts.h"
#include "Views/Sidebar/SymbolSize.h"

SymbolGrid::SymbolGrid(std::span<const char* const> symbols, const char* cellName, int cellHeight,
                       std::function<void(const std::string&)> choose) {
    SheetParts::setFiveColumns(*this);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        auto* symbol = Gtk::make_managed<SymbolView>(symbols[i], symbolPixels(13), white(0.4));
        symbol->set_halign(Gtk::Align::CENTER);
        symbol->set_valign(Gtk::Align::CENTER);
        auto* cell = Gtk::make_managed<FacedButton>(*symbol, 7);
        cell->set_name(cellName);
        cell->set_tooltip_text(symbols[i]);
        cell->face().set_size_request(40, cellHeight);
        cell->set_halign(Gtk::Align::CENTER);
        std::string name = symbols[i];
        cell->signal_clicked().connect([choose, name] { choose(name); });
        SheetParts::attachInFive(*this, *cell, i);
        m_names.push_back(name);
        m_cells.push_back(cell);
        m_symbols.push_back(symbol);
    }
}

void SymbolGrid::showChosen(const std::string& chosen, const Accent& accent) {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        bool isChosen = m_names[i] == chosen;
        Surface& face = m_cells[i]->face();
        face.setFills({isChosen ? atOpacity(accent.color, accent.face) : white(0.03)});
        if (accent.outline) {
            Gdk::RGBA edge = isChosen ? atOpacity(accent.color, *accent.outline) : white(0.04);
            face.setHairline(Hairline{0.5, Gradient::solid(edge)});
        }
        m_symbols[i]->setColor(isChosen ? accent.color : white(0.4));
    }
}
