/*
 * Builds all the parts a download may need once, then fills, shows and hides them in a single
 * place, refresh. A new item, a change in the followed item and a change of hover all end there,
 * where the item's status is turned into a DownloadRowLook that decides the symbol, the line and
 * the buttons. Presses travel the other way: act passes them to the item and leaves the row's look
 * alone until the item reports a change.
 */
#include "Views/Panels/DownloadRow.h"

#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/Panels/DownloadFigures.h"
#include "Views/Panels/FileReveal.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/progressbar.h>

#include <algorithm>
#include <string>

namespace {
using Action = DownloadRowLook::Action;

// Gives each button a widget name of its own. The switch has no default, so the final return only
// serves a value outside the enumerators.
const char* nameOf(Action action) {
    switch (action) {
    case Action::pause:
        return "DownloadPause";
    case Action::resume:
        return "DownloadResume";
    case Action::cancel:
        return "DownloadCancel";
    case Action::reveal:
        return "DownloadReveal";
    }
    return "";
}

// A line of a figure, a gap and the status text.
Gtk::Box* figureLine(Gtk::Label*& figure, Gtk::Label*& status, const char* cssClass) {
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    // Both labels go back through the reference parameters into the caller's members, which
    // refresh fills later; the returned box serves to place the line and to hide it as a whole.
    figure = Gtk::make_managed<Gtk::Label>();
    figure->set_xalign(0);
    // The figure takes the spare width and is cut at its end when space is short, which pushes the
    // status text to the trailing edge.
    figure->set_hexpand(true);
    figure->set_ellipsize(Pango::EllipsizeMode::END);
    figure->add_css_class(cssClass);
    status = Gtk::make_managed<Gtk::Label>();
    status->add_css_class(cssClass);
    line->append(*figure);
    line->append(*status);
    return line;
}
} // namespace

DownloadRow::DownloadRow() : Gtk::Box(Gtk::Orientation::HORIZONTAL, 12) {
    set_name("DownloadRow");
    set_margin_top(4);
    set_margin_bottom(4);

    auto* tile = Gtk::make_managed<Surface>();
    tile->set_name("DownloadTile");
    // A radius of 20 is half the tile's side of 40, which is what makes it round.
    tile->setShape(Squircle(20));
    tile->setFills({white(0.08)});
    tile->set_size_request(40, 40);
    tile->set_valign(Gtk::Align::CENTER);
    m_symbol = Gtk::make_managed<SymbolView>("arrow.down.doc.fill", 20, white(1));
    m_symbol->set_halign(Gtk::Align::CENTER);
    m_symbol->set_valign(Gtk::Align::CENTER);
    tile->setChild(m_symbol);
    append(*tile);

    auto* details = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    details->set_hexpand(true);
    details->set_valign(Gtk::Align::CENTER);
    // Cut in the middle, a long file name keeps both its beginning and its extension in view.
    m_name = makeTextLine("DownloadName", "mivo-download-name", Pango::EllipsizeMode::MIDDLE);
    details->append(*m_name);
    m_progress = Gtk::make_managed<Gtk::ProgressBar>();
    m_progress->set_name("DownloadProgress");
    m_progress->add_css_class("mivo-download-progress");
    details->append(*m_progress);
    m_byteLine = figureLine(m_figures, m_progressStatus, "mivo-download-figures");
    m_byteLine->set_name("DownloadByteLine");
    details->append(*m_byteLine);
    m_sizeLine = figureLine(m_size, m_sizeStatus, "mivo-download-size");
    m_sizeLine->set_name("DownloadSizeLine");
    details->append(*m_sizeLine);
    append(*details);

    auto* group = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    group->set_valign(Gtk::Align::CENTER);
    // This order fixes the buttons' places from left to right. The order of a look's own action
    // list has no effect on it, as refresh only tests whether an action is in that list.
    for (Action action : {Action::pause, Action::resume, Action::cancel, Action::reveal}) {
        auto* button = Gtk::make_managed<Gtk::Button>();
        button->set_name(nameOf(action));
        button->add_css_class("mivo-borderless");
        button->set_child(*Gtk::make_managed<SymbolView>(std::string(DownloadRowLook::symbolOf(action)), 16,
                                                         DownloadRowLook::tintOf(action)));
        button->signal_clicked().connect([this, action] { act(action); });
        group->append(*button);
        m_buttons[action] = button;
    }
    append(*group);

    trackHover(*this, [this](bool inside) { setHovering(inside); });
    // Needs the button map filled: with no item yet, this call hides all four buttons.
    refresh();
}

// Null is a valid item and puts the row out of use. The hover state is kept, so a row given
// another item under the pointer offers that item's buttons at once.
void DownloadRow::setItem(std::shared_ptr<DownloadItem> item) {
    m_item.follow(std::move(item));
    refresh();
}

void DownloadRow::setHovering(bool hovering) {
    if (m_isHovering == hovering)
        return;
    m_isHovering = hovering;
    refresh();
}

void DownloadRow::refresh() {
    // Without an item only the buttons are hidden; the name, symbol and figures keep their last
    // contents until the next item overwrites them.
    if (!m_item) {
        for (auto& [action, button] : m_buttons)
            button->set_visible(false);
        return;
    }
    DownloadStatus status = m_item->status();
    DownloadRowLook look = DownloadRowLook::of(status);
    m_symbol->setSymbol(std::string(look.symbol));
    m_symbol->setColor(look.symbolColor);
    m_name->set_text(m_item->filename());
    set_tooltip_text(m_item->filename());
    if (look.alertName)
        m_name->add_css_class("alert");
    else
        m_name->remove_css_class("alert");

    // One flag switches both ways, so the bar with its byte line and the size line are never
    // visible together, and only the visible line gets new text.
    bool running = look.line == DownloadRowLook::Line::progress;
    std::string statusText(rawValue(status));
    m_progress->set_visible(running);
    m_byteLine->set_visible(running);
    m_sizeLine->set_visible(!running);
    if (running) {
        // A progress bar's fraction runs from 0 to 1, so a reported 1.2 shows as full and a
        // negative value as empty.
        m_progress->set_fraction(std::clamp(m_item->progress(), 0.0, 1.0));
        m_figures->set_text(DownloadFigures::receivedAndTotal(m_item->receivedBytes(), m_item->totalBytes()));
        m_progressStatus->set_text(statusText);
    } else {
        m_size->set_text(DownloadFigures::size(status, m_item->receivedBytes(), m_item->totalBytes()));
        m_sizeStatus->set_text(statusText);
    }

    // A button needs both the hover and a place in the look's list. If the look offers pause and
    // cancel, a hovered row shows those two and hides resume and reveal; without the hover all
    // four are hidden.
    for (auto& [action, button] : m_buttons)
        button->set_visible(m_isHovering && std::find(look.actions.begin(), look.actions.end(), action) !=
                                                look.actions.end());
}

// The check for an item matters even though an empty row hides its buttons, because button() hands
// them out to callers.
void DownloadRow::act(Action action) {
    if (!m_item)
        return;
    switch (action) {
    case Action::pause:
        m_item->pause();
        break;
    case Action::resume:
        m_item->resume();
        break;
    case Action::cancel:
        m_item->cancel();
        break;
    case Action::reveal:
        // An item without a local path has nothing to reveal, so the press does nothing.
        if (const auto& path = m_item->localPath())
            FileReveal::reveal(*path);
        break;
    }
}
