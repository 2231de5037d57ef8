/*
 * Shows one space as a row with avatar, name, status and sleep badge, and animates its selection
 * and hover. refresh() reads the current record and window, sets texts and flags, and gives three
 * animated values their targets; each step of those runs restyle(), which turns them into
 * opacities, fills and borders. With a shared SelectionGlide, the newly selected row draws the
 * background, glow and orb on their way from their starting places, while the row being left hides
 * its own. Those places are kept in the list's coordinates and converted to each widget's own for
 * drawing.
 */
#include "Views/Sidebar/LiquidSpaceRow.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Kit/AccessibleName.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Hover.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TextLine.h"
#include "Views/Sidebar/LiquidOrb.h"
#include "Views/Sidebar/SpaceAvatar.h"
#include "Views/Sidebar/StatusDot.h"
#include "Views/Sidebar/SymbolSize.h"
#include "Views/Sidebar/TextColor.h"
#include "Views/State/WindowState.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/box.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/snapshot.h>

namespace {
// Shared by the row's shape and the lit background drawn in snapshot_vfunc(), so that both have
// the same outline.
constexpr double corner = 10;

} // namespace

LiquidSpaceRow::LiquidSpaceRow(const Uuid& id, ProfileManager& profiles, WindowState& window,
                               SelectionGlide* glide)
    : m_id(id), m_profiles(profiles), m_window(window), m_glide(glide), m_menu(*this, profiles, window, id) {
    set_name("LiquidSpaceRow");
    add_css_class("mivo-space-row");
    setShape(Squircle(corner));
    // The key controller below hears keys only while the focus is in the row, so the row itself
    // must be able to take it.
    set_focusable(true);

    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 9);
    row->set_margin_start(8);
    row->set_margin_end(8);
    row->set_margin_top(7);
    row->set_margin_bottom(7);

    m_avatar = Gtk::make_managed<SpaceAvatar>(SpaceAvatar::row);

    auto* text = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    text->set_valign(Gtk::Align::CENTER);
    text->set_hexpand(true);
    auto* nameLine = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 5);
    m_name = makeTextLine("SpaceRowName", "mivo-space-row-name");
    m_orb = Gtk::make_managed<LiquidOrb>(Palette::mivoPurple);
    m_orb->set_valign(Gtk::Align::CENTER);
    nameLine->append(*m_name);
    nameLine->append(*m_orb);
    auto* statusLine = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 4);
    m_statusDot = Gtk::make_managed<StatusDot>(3.5);
    m_status = Gtk::make_managed<Gtk::Label>();
    m_status->set_name("SpaceRowStatus");
    m_status->add_css_class("mivo-space-row-status");
    m_status->set_xalign(0);
    statusLine->append(*m_statusDot);
    statusLine->append(*m_status);
    text->append(*nameLine);
    text->append(*statusLine);

    m_badge = Gtk::make_managed<Gtk::Button>();
    m_badge->set_name("SpaceRowBadge");
    m_badge->add_css_class("mivo-borderless");
    m_badge->set_valign(Gtk::Align::CENTER);
    auto* badgeFace = Gtk::make_managed<Surface>();
    badgeFace->setShape(Squircle(5));
    badgeFace->setFills({white(0.04)});
    badgeFace->setClipsChild(true);
    badgeFace->set_size_request(20, 20);
    m_badgeSymbol = Gtk::make_managed<SymbolView>("moon.fill", symbolPixels(8), white(0.18));
    m_badgeSymbol->set_halign(Gtk::Align::CENTER);
    m_badgeSymbol->set_valign(Gtk::Align::CENTER);
    badgeFace->setChild(m_badgeSymbol);
    m_badge->set_child(*badgeFace);
    // The badge sleeps or wakes the space and nothing else: the row is not selected.
    m_badge->signal_clicked().connect([this] { m_profiles.toggleSleep(m_id); });

    row->append(*m_avatar);
    row->append(*text);
    row->append(*m_badge);
    setChild(row);

    auto primary = Gtk::GestureClick::create();
    primary->set_button(GDK_BUTTON_PRIMARY);
    primary->signal_released().connect([this](int presses, double, double) {
        // The second release of a double click arrives with a count of 2 and is ignored, so the
        // space is opened once.
        if (presses == 1)
            click();
    });
    add_controller(primary);
    auto secondary = Gtk::GestureClick::create();
    secondary->set_button(GDK_BUTTON_SECONDARY);
    secondary->signal_pressed().connect([this](int, double x, double y) { openMenu(x, y); });
    add_controller(secondary);
    // From the keyboard: Return or Space opens the space, the menu key opens the menu.
    auto keys = Gtk::EventControllerKey::create();
    keys->signal_key_pressed().connect(
        [this](guint key, guint, Gdk::ModifierType modifiers) {
            bool shift = (modifiers & Gdk::ModifierType::SHIFT_MASK) == Gdk::ModifierType::SHIFT_MASK;
            if (key == GDK_KEY_Return || key == GDK_KEY_KP_Enter || key == GDK_KEY_space) {
                // Returning true ends the handling of the key here; keys the row doesn't use go on
                // to other handlers.
                click();
                return true;
            }
            if (key == GDK_KEY_Menu || (key == GDK_KEY_F10 && shift)) {
                // A key press has no pointer position, so the menu opens at the middle of the row.
                openMenu(get_width() / 2.0, get_height() / 2.0);
                return true;
            }
            return false;
        },
        false);
    add_controller(keys);
    trackHover(*this, [this](bool inside) {
        // A repeated report of the same state would only start the same animations again.
        if (inside == m_hovered)
            return;
        m_hovered = inside;
        refresh(hoverSpring);
    });

    for (auto* look : {&m_marks, &m_highlight, &m_badgeShown})
        look->changed.connect(sigc::mem_fun(*this, &LiquidSpaceRow::restyle));
    // Without a glide the marks fade in place. The shifts are functions because the glide's
    // progress and the widgets' sizes are known only at drawing time.
    if (m_glide) {
        m_glide->moved.connect(sigc::mem_fun(*this, &LiquidSpaceRow::glideMoved));
        m_avatar->setGlowShift(
            [this] { return shiftOf(m_glide->start().glow, *m_avatar, m_avatar->glowBounds()); });
        m_orb->setShift([this] {
            return shiftOf(m_glide->start().orb, *m_orb,
                           GRAPHENE_RECT_INIT(0, 0, static_cast<float>(m_orb->get_width()),
                                              static_cast<float>(m_orb->get_height())));
        });
    }
    m_profiles.changed.connect(sigc::mem_fun(*this, &LiquidSpaceRow::spaceChanged));
    m_window.changed.connect(sigc::mem_fun(*this, &LiquidSpaceRow::windowChanged));
    // The first look is set without motion, so a row made for the selected space appears already
    // lit.
    refresh(Motion::none());
}

void LiquidSpaceRow::click() {
    const Profile* space = m_profiles.profile(m_id);
    if (!space || space->isSleeping)
        return;
    m_window.switchTo(m_id);
}

void LiquidSpaceRow::openMenu(double x, double y) {
    m_menu.popup(x, y);
}

void LiquidSpaceRow::spaceChanged() {
    refresh(Motion::none());
}

// Only a gain or loss of the selection animates. Comparing with m_selected keeps other window
// changes from touching the row.
void LiquidSpaceRow::windowChanged() {
    if ((m_window.selectedProfileID() == m_id) != m_selected)
        refresh(selectionSpring);
}

bool LiquidSpaceRow::moving() const {
    return m_marks.moving() || m_highlight.moving() || m_badgeShown.moving() ||
           (m_glide && (m_glide->into(m_id) || m_glide->from(m_id)));
}

// During a glide the row being entered shows its marks in full, as they travel instead of fading,
// and the row being left shows none, so that one set is seen. Otherwise the animated value
// decides, clamped because a spring may run past its ends.
double LiquidSpaceRow::markOpacity() const {
    if (m_glide && m_glide->into(m_id))
        return 1;
    if (m_glide && m_glide->from(m_id))
        return 0;
    return std::clamp(m_marks.value(), 0.0, 1.0);
}

void LiquidSpaceRow::refresh(Motion motion) {
    const Profile* space = m_profiles.profile(m_id);
    if (!space)
        return; // gone; its list takes the row away
    m_sleeping = space->isSleeping;
    m_selected = m_window.selectedProfileID() == m_id;
    // A sleeping space can be selected but is never lit: it gets the "selected" class and the
    // badge, but no accent marks.
    m_lit = m_selected && !m_sleeping;
    m_accent = hexToColor(space->tintColorHex);

    m_avatar->setSpace(m_accent, space->icon, m_sleeping);
    m_name->set_text(space->name);
    // The row lives through many states, so a class that no longer applies has to be taken off
    // again.
    for (auto [css, on] : {std::pair{"selected", m_selected}, std::pair{"sleeping", m_sleeping}}) {
        if (on)
            m_name->add_css_class(css);
        else
            m_name->remove_css_class(css);
    }
    m_orb->setColor(m_accent);
    m_statusDot->setColor(m_sleeping            ? atOpacity(SpaceAvatar::gray, 0.25)
                          : space->isPersistent ? atOpacity(Palette::mivoGreen, 0.5)
                                                : atOpacity(Palette::mivoOrange, 0.5));
    m_status->set_text(m_sleeping ? "Sleeping" : space->isPersistent ? "Persistent" : "Incognito");
    m_badgeSymbol->setSymbol(m_sleeping ? "bolt.fill" : "moon.fill");
    m_badgeSymbol->setColor(m_sleeping ? atOpacity(Palette::mivoGreen, 0.7) : white(0.18));
    setAccessibleName(*m_badge, m_sleeping ? "Wake" : "Sleep");

    bool badge = m_hovered || m_selected;
    // A badge on its way out takes no clicks.
    m_badge->set_can_target(badge);
    m_marks.animateTo(m_lit ? 1 : 0, motion);
    // The hover background is for rows that are awake and not lit, so hovering over the lit row
    // doesn't add a second background.
    m_highlight.animateTo(!m_lit && m_hovered && !m_sleeping ? 1 : 0, motion);
    m_badgeShown.animateTo(badge ? 1 : 0, motion);
    // The accent, the sleeping flag and the glide's state also shape the look but are none of the
    // three animated values, so the restyling doesn't wait for one of them to change.
    restyle();
}

void LiquidSpaceRow::restyle() {
    // The avatar gets the raw value, overshoot included, while colours and opacities below use
    // clamped ones.
    double lit = m_marks.value();
    double shown = std::clamp(lit, 0.0, 1.0);
    double marks = markOpacity();
    m_avatar->setMarked(lit);
    // Only a row taking part in the glide sets the glow's opacity separately; for the others it
    // stays empty.
    std::optional<double> glow;
    if (m_glide && (m_glide->into(m_id) || m_glide->from(m_id)))
        glow = marks;
    m_avatar->setGlowShown(glow);
    m_orb->set_visible(marks > 0);
    m_orb->set_opacity(marks);

    // Bold at once when selected, brightening in the selection's spring; faint while asleep.
    setTextColor(*m_name, m_sleeping ? white(0.16) : mix(white(0.5), white(0.95), shown));

    double badge = badgeOpacity();
    // At the start of a fade-in the opacity is still 0, so the target keeps the badge visible. On
    // the way out the target is 0 and the badge stays until its opacity gets there.
    m_badge->set_visible(badge > 0 || m_badgeShown.target() > 0);
    m_badge->set_opacity(badge);

    // The hovered background: the accent glowing from the leading edge under the thin material.
    double highlighted = highlight();
    if (highlighted > 0)
        setFills({faded(
                      RadialGradient{
                          {{0, atOpacity(m_accent, 0.09)}, {0.5, atOpacity(m_accent, 0.02)}, {1, white(0)}},
                          {0, 0.5},
                          140},
                      highlighted),
                  faded(atOpacity(materialTint(Material::thin), 0.4), highlighted)});
    else
        setFills({});

    // The border: the accent's while lit, a faint white one while hovered; a sleeping row never
    // shows one.
    Gradient hovered = Gradient::diagonal({white(0.12 * highlighted), white(0)});
    Gradient litEdge =
        Gradient::diagonal({atOpacity(m_accent, 0.35), atOpacity(m_accent, 0.1), white(0), white(0)});
    // With shown at 0 the border is the hovered one, whose strength follows highlighted; at 1 it
    // is the accent's. In between, the two blend as the selection changes.
    if (highlighted > 0 || shown > 0)
        setHairline(Hairline{0.5, Gradient::mix(hovered, litEdge, shown)});
    else
        setHairline(std::nullopt);
    // The lit background is drawn by this class from markOpacity(), not held in the surface's
    // fills, so the row asks for its own redraw.
    queue_draw();
}

void LiquidSpaceRow::glideMoved() {
    bool inGlide = m_glide->into(m_id) || m_glide->from(m_id);
    // m_inGlide remembers the last call. A row that has just left the glide passes once more and
    // settles into its resting look; rows that were not part of it stop here.
    if (!inGlide && !m_inGlide)
        return;
    m_inGlide = inGlide;
    restyle();
    m_avatar->queue_draw();
    m_orb->shiftMoved();
}

std::optional<graphene_rect_t> LiquidSpaceRow::glided(const graphene_rect_t& start, Gtk::Widget& of,
                                                      const graphene_rect_t& own) {
    // The glide's start is in the list's coordinates and own is in the widget's, so own is moved
    // into the list, blended, and moved back. For a widget at y 80 and own at y 0, a blend at y 60
    // comes back as -20, which is 20 above its resting place. The result is empty if the row is
    // not being entered or the bounds can't be worked out.
    graphene_rect_t ofInList;
    if (!m_glide || !m_glide->into(m_id) ||
        !gtk_widget_compute_bounds(of.gobj(), m_glide->list().gobj(), &ofInList))
        return std::nullopt;
    graphene_rect_t ownInList = own;
    ownInList.origin.x += ofInList.origin.x;
    ownInList.origin.y += ofInList.origin.y;
    graphene_rect_t now = SelectionGlide::between(start, ownInList, m_glide->progress());
    now.origin.x -= ofInList.origin.x;
    now.origin.y -= ofInList.origin.y;
    return now;
}

graphene_point_t LiquidSpaceRow::shiftOf(const graphene_rect_t& start, Gtk::Widget& of,
                                         const graphene_rect_t& own) {
    auto now = glided(start, of, own);
    if (!now)
        return {0, 0};
    // Only the origin counts here; a change in size is not carried over to the glow and the orb.
    // The -20 above gives a shift of 0, -20.
    return {now->origin.x - own.origin.x, now->origin.y - own.origin.y};
}

SelectionGlide::Marks LiquidSpaceRow::shownMarks(Gtk::Widget& list) {
    auto at = [&](Gtk::Widget& of, const graphene_rect_t& own) {
        graphene_rect_t bounds;
        // If the two widgets have no common ancestor, the rectangle is returned in the widget's
        // own coordinates.
        if (!gtk_widget_compute_bounds(of.gobj(), list.gobj(), &bounds))
            return own;
        return GRAPHENE_RECT_INIT(bounds.origin.x + own.origin.x, bounds.origin.y + own.origin.y,
                                  own.size.width, own.size.height);
    };
    auto whole = [](Gtk::Widget& of) {
        return GRAPHENE_RECT_INIT(0, 0, static_cast<float>(of.get_width()),
                                  static_cast<float>(of.get_height()));
    };
    SelectionGlide::Marks own{at(*this, whole(*this)), at(*m_avatar, m_avatar->glowBounds()),
                              at(*m_orb, whole(*m_orb))};
    // In mid-glide the marks are not at their resting places, so the blended ones are returned,
    // which are where they are drawn now. This holds only for the glide's own list, since its
    // start is measured in that list's coordinates.
    if (m_glide && m_glide->into(m_id) && &list == &m_glide->list())
        return SelectionGlide::between(m_glide->start(), own, m_glide->progress());
    return own;
}

void LiquidSpaceRow::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
    // The lit background: the accent over the row, glowing from the middle of the leading edge.
    if (double marks = markOpacity(); marks > 0) {
        auto* s = snapshot->gobj();
        graphene_rect_t whole =
            GRAPHENE_RECT_INIT(0, 0, static_cast<float>(get_width()), static_cast<float>(get_height()));
        graphene_rect_t area = whole;
        // An incoming background is drawn at its place on the way, which may lie outside this
        // row's bounds; in other cases it covers the whole row.
        if (m_glide)
            area = glided(m_glide->start().background, *this, whole).value_or(whole);
        GskRoundedRect shape = Squircle(corner).roundedRect(area);
        // The opacity layer is opened only when needed, and the pop at the end repeats the same
        // condition: pushes and pops must match.
        if (marks < 1)
            gtk_snapshot_push_opacity(s, marks);
        gtk_snapshot_push_rounded_clip(s, &shape);
        appendPaint(s, area, atOpacity(m_accent, 0.07));
        appendPaint(s, area, RadialGradient{{{0, atOpacity(m_accent, 0.12)}, {1, white(0)}}, {0, 0.5}, 160});
        gtk_snapshot_pop(s);
        if (marks < 1)
            gtk_snapshot_pop(s);
    }
    // Drawn last, so that the surface's own fills, border and content lie over the lit background.
    Surface::snapshot_vfunc(snapshot);
}
