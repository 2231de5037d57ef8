#pragma once

#include "Models/Downloads/DownloadItem.h"
#include "Views/Kit/Observed.h"
#include "Views/Panels/DownloadRowLook.h"

#include <gtkmm/box.h>

#include <map>
#include <memory>

namespace Gtk {
class Button;
class Label;
class ProgressBar;
} // namespace Gtk
class SymbolView;

// One download of the downloads panel: its state's symbol on a round tile, its name, its
// progress or size, and while the pointer is over it the buttons its state offers (pause or
// resume and cancel, or reveal). The list reuses rows: each shows whichever item it is given
// and follows that item's own changes.
class DownloadRow : public Gtk::Box {
public:
    DownloadRow();

    // The item to show, or none while the row is not in use.
    void setItem(std::shared_ptr<DownloadItem> item);
    const std::shared_ptr<DownloadItem>& item() const { return m_item.get(); }
    bool isHovering() const { return m_isHovering; }
    void setHovering(bool hovering);

    Gtk::Button& button(DownloadRowLook::Action action) const { return *m_buttons.at(action); }

private:
    void refresh();
    void act(DownloadRowLook::Action action);

    Observed<DownloadItem> m_item{sigc::mem_fun(*this, &DownloadRow::refresh)};
    bool m_isHovering = false;
    SymbolView* m_symbol;
    Gtk::Label* m_name;
    Gtk::ProgressBar* m_progress;
    Gtk::Box* m_byteLine;
    Gtk::Label* m_figures;
    Gtk::Label* m_progressStatus;
    Gtk::Box* m_sizeLine;
    Gtk::Label* m_size;
    Gtk::Label* m_sizeStatus;
    std::map<DownloadRowLook::Action, Gtk::Button*> m_buttons;
};
