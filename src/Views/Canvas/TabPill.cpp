/*
 * Builds a pill once and from then on derives its look in refresh, from the tab, the list's active
 * id and the hover's value. The tab's changes, the list's changes and the steps of the hover
 * animation all lead there, so no other method sets the title, the close mark's look or the fills.
 * Clicks leave as signals for the owner to act on. A drop is different: the pill itself moves the
 * dragged tab in the view model, after emitting aboutToMove.
 */
#include "Views/Canvas/TabPill.h"

#include "Models/Browsing/TabReordering.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/Later.h"
#include "Views/Kit/LoadIndicator.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextDragSource.h"

#include <gtkmm/box.h>
#include <gtkmm/droptarget.h>
#include <gtkmm/gestureclick.h>

namespace {
// The hover comes and goes with this ease.
constexpr Motion hoverMotion = Motion::easeOut(0.06);

// The close mark takes clicks inside its circle only.
class RoundButton : public Gtk::Button {
protected:
    // Tests the point against the ellipse that fills the button. At 14 by 14 both radii are 7 and
    // the limit is 49: the corner (0, 0) gives 98 and is outside, the top middle (7, 0) gives 49
    // and is still inside.
    bool contains_vfunc(double x, double y) const override {
        double rx = get_width() / 2.0, ry = get_height() / 2.0;
        return (x - rx) * (x - rx) + (y - ry) * (y - ry) <= rx * ry;
    }
};
} // namespace

TabPill::TabPill(std::shared_ptr<BrowserTab> tab, BrowserViewModel& viewModel, const Gdk::RGBA& tint)
    : m_tab(std::move(tab)), m_viewModel(viewModel), m_tint(tint) {
    set_name("TabPill");
    setShape(Squircle(6));
    set_size_request(pillWidth, -1);
    set_hexpand(false);

    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    row->set_margin_start(7);
    row->set_margin_end(7);
    row->set_margin_top(4);
    row->set_margin_bottom(4);
    m_indicator = Gtk::make_managed<LoadIndicator>();
    m_title = Gtk::make_managed<Gtk::Label>();
    m_title->set_name("TabPillTitle");
    m_title->add_css_class("mivo-pill-title");
    m_title->set_ellipsize(Pango::EllipsizeMode::END);
    m_title->set_single_line_mode(true);
    m_title->set_xalign(0);
    m_title->set_hexpand(true);
    // The pill keeps its width; a long title is cut rather than widening it.
    m_title->set_max_width_chars(1);
    m_close = Gtk::make_managed<RoundButton>();
    m_close->set_name("TabPillClose");
    m_close->add_css_class("mivo-borderless");
    m_close->add_css_class("mivo-pill-close");
    m_close->set_size_request(14, 14);
    m_close->set_valign(Gtk::Align::CENTER);
    m_closeMark = Gtk::make_managed<SymbolView>("xmark", 7, Gdk::RGBA(1, 1, 1, 0.12));
    m_close->set_child(*m_closeMark);
    m_close->signal_clicked().connect([this] { closeRequested.emit(); });
    row->append(*m_indicator);
    row->append(*m_title);
    row->append(*m_close);
    setChild(row);

    auto click = Gtk::GestureClick::create();
    // The second release of a double click reports two presses, so a double click selects once.
    click->signal_released().connect([this](int presses, double, double) {
        if (presses == 1)
            selected.emit();
    });
    add_controller(click);

    // m_hovered flips at once while m_hover runs after it. The refresh here applies the flag
    // without waiting for the animation's first step.
    trackHover(*this, [this](bool inside) {
        m_hovered = inside;
        refresh();
        m_hover.animateTo(inside ? 1 : 0, hoverMotion);
    });
    m_hover.changed.connect(sigc::mem_fun(*this, &TabPill::refresh));

    addTextDragSource(*this, [this] { return m_tab->id().string(); });

    auto target = Gtk::DropTarget::create(Glib::Value<Glib::ustring>::value_type(), Gdk::DragAction::MOVE);
    target->signal_drop().connect(
        [this](const Glib::ValueBase& value, double, double) {
            // A value that holds no string, or a null one, is refused before drop sees it.
            const char* text =
                G_VALUE_HOLDS_STRING(value.gobj()) ? g_value_get_string(value.gobj()) : nullptr;
            return text && drop(text);
        },
        false);
    add_controller(target);

    m_tab->changed.connect(sigc::mem_fun(*this, &TabPill::refresh));
    m_viewModel.changed.connect(sigc::mem_fun(*this, &TabPill::refresh));
    refresh();
}

void TabPill::setTint(const Gdk::RGBA& tint) {
    m_tint = tint;
    refresh();
}

void TabPill::refresh() {
    m_active = m_viewModel.activeTabId() == m_tab->id();
    const auto& theme = m_tab->themeColor();
    // The page's own theme colour wins; the space's tint stands in for a page without one.
    m_indicator->setState(m_tab->isLoading(), m_active, theme ? toRgba(*theme) : m_tint);
    m_title->set_text(m_tab->title().empty() ? "New Tab" : m_tab->title());
    if (m_active)
        m_title->add_css_class("active");
    else
        m_title->remove_css_class("active");
    // The hover fades the close mark in and out (on the active pill it stays), brightens it and
    // lays the faint background.
    double hover = m_hover.value();
    m_close->set_visible(m_active || hover > 0);
    m_close->set_opacity(m_active ? 1 : hover);
    // A mark still fading out after the pointer has left is visible but takes no clicks.
    m_close->set_can_target(m_active || m_hovered);
    // The opacity runs from 0.12 with the pointer away to 0.30 at full hover; halfway it is 0.21.
    m_closeMark->setColor(Gdk::RGBA(1, 1, 1, 0.12 + 0.18 * hover));
    if (m_active)
        setFills({Gdk::RGBA(1, 1, 1, 0.05)});
    else if (hover > 0)
        setFills({Gdk::RGBA(1, 1, 1, 0.02 * hover)});
    else
        setFills({});
}

bool TabPill::drop(const std::string& text) {
    // Only the id of a tab of this list counts; any other text is refused and shown nowhere.
    auto dragged = TabReordering::droppedTabId(text, m_viewModel.tabs());
    if (!dragged)
        return false;
    // A pill dropped on itself counts as accepted, with nothing to move.
    if (*dragged == m_tab->id())
        return true;
    Uuid target = m_tab->id();
    // The move is worked out when it runs, from the list as it is then; ids still name the right
    // tabs if positions have shifted meanwhile. The signal has to come before moveTab, so that the
    // listener can prepare the row for the change.
    later(*this, [this, dragged = *dragged, target] {
        if (auto move = TabReordering::moveOnto(m_viewModel.tabs(), dragged, target)) {
            aboutToMove.emit();
            m_viewModel.moveTab({move->from}, move->destination);
        }
    });
    return true;
}
