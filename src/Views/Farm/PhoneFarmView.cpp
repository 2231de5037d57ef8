/*
 * Builds the phone farm's widgets once, in the constructor, and from then on updates them in place
 * from the farm's state. Button handlers do not restyle anything themselves: they call the farm or
 * the window state. The farm's changed signal leads to refresh, its selectionChanged signal to the
 * selection rings, and the extension manager's signal to the extensions button. The make functions
 * store the raw pointers that the refresh functions write through, so the header and grid must be
 * built before the first refresh. Frames are made through the reconciler, one for each phone the
 * farm reports as shown.
 */
#include "Views/Farm/PhoneFarmView.h"

#include "Models/Farm/FarmExtensionManager.h"
#include "Views/Farm/BroadcastBar.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/GradientFill.h"
#include "Views/Kit/Later.h"
#include "Views/Kit/MotionScope.h"
#include "Views/Kit/NonDraggableBackground.h"
#include "Views/Kit/SymbolView.h"
#include "Views/State/WindowState.h"

#include <gtkmm/overlay.h>
#include <gtkmm/scrolledwindow.h>

namespace {
const Gdk::RGBA sessionGreen(0.25, 0.9, 0.55, 1);
const Gdk::RGBA extensionGreen(0.2, 0.8, 0.45, 1);

// The face is the button's whole content. The button is managed, so it belongs to whichever
// container it is then appended to, and the caller may keep the plain pointer while that container
// lives.
Gtk::Button* borderless(const char* name, Gtk::Widget& face) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(name);
    button->add_css_class("mivo-borderless");
    button->set_valign(Gtk::Align::CENTER);
    button->set_child(face);
    return button;
}

Gtk::Label* label(const char* text, const char* cssClass) {
    auto* made = Gtk::make_managed<Gtk::Label>(text);
    made->add_css_class(cssClass);
    return made;
}

// A hairline is painted with a gradient, so a plain colour has to be wrapped as a solid one.
Hairline line(const Gdk::RGBA& colour, double width = 0.5) {
    return Hairline{width, Gradient::solid(colour)};
}

// The space is set as the widget's own margins, so it lies outside the widget but inside its
// parent. Callers therefore pad the inner row or label, not the face: 12 and 7 on the "Add Device"
// row leave that much of the coloured face visible around it.
void pad(Gtk::Widget& widget, int horizontal, int vertical) {
    widget.set_margin_start(horizontal);
    widget.set_margin_end(horizontal);
    widget.set_margin_top(vertical);
    widget.set_margin_bottom(vertical);
}

// Phones come and go inside this spring, and the others glide to their new places; turning a
// page is not animated.
constexpr Motion phoneSpring = Motion::spring(0.28, 0.8);

// The header's count: "1 device", "2 devices".
std::string deviceCount(std::size_t count) {
    // Exactly one drops the "s", so an empty farm reads "0 devices".
    return std::to_string(count) + " device" + (count == 1 ? "" : "s");
}
} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// reconciler takes the grid row by reference, so m_gridRow must stay declared above m_frames. The
// farm must come before it too, because makeFrame reads the farm. Frames are keyed by the slot's
// id.
PhoneFarmView::PhoneFarmView(FarmExtensionManager& farmExtensions, WindowState& window,
                             std::string startAddress)
    : m_farmExtensions(farmExtensions), m_window(window), m_farm(farmExtensions, std::move(startAddress)),
      m_gridRow(Gtk::make_managed<TransitionRowBox>(Gtk::Orientation::HORIZONTAL, 40)),
      m_frames(static_cast<RowHost&>(*m_gridRow),
               {.key = [](const std::shared_ptr<PhoneSlot>& slot) { return slot->id(); },
                .make = [this](const std::shared_ptr<PhoneSlot>& slot) { return makeFrame(slot); }}) {
    set_name("PhoneFarmView");
    add_css_class("mivo-phone-farm");
    set_hexpand(true);
    set_vexpand(true);
    // The gradient is translucent (0.9 to 0.7), so the opaque black beside it is what keeps the
    // page underneath from showing through.
    setFills({Gdk::RGBA(0, 0, 0, 1),
              Gradient::diagonal({Gdk::RGBA(0.08, 0, 0.22, 0.9), Gdk::RGBA(0, 0.12, 0.28, 0.7)})});

    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    // The window's own buttons lie in the title-bar area; the farm's content starts below it.
    column->set_margin_top(WindowState::titleBarHeight);
    column->append(*makeHeader());
    auto* divider = Gtk::make_managed<Surface>();
    divider->setFills({white(0.06)});
    // A width of -1 sets no minimum, leaving the divider to fill the column; the height of 1 is
    // what makes it visible at all.
    divider->set_size_request(-1, 1);
    column->append(*divider);
    column->append(*makeGrid());
    setChild(column);

    // Without this the grab_focus call in on_map would have no effect on the view itself.
    set_focusable(true);
    // Widgets are trackable by sigc++, so these mem_fun connections end when the view is
    // destroyed. That matters most for the extension manager, which the view merely references and
    // which can outlive it.
    m_farm.changed.connect(sigc::mem_fun(*this, &PhoneFarmView::refresh));
    m_farm.selectionChanged.connect(sigc::mem_fun(*this, &PhoneFarmView::refreshSelection));
    m_farmExtensions.changed.connect(sigc::mem_fun(*this, &PhoneFarmView::refreshExtensionsButton));
    // The signals report later changes only, so the first state is filled in by hand. Both calls
    // write through pointers that are null until makeHeader and makeGrid have run.
    refresh();
    refreshExtensionsButton();
}

// Runs each time the view is mapped. The base class goes first, so the focus is asked for once the
// widget is on screen.
void PhoneFarmView::on_map() {
    Surface::on_map();
    grab_focus();
}

// Lays out the title and count on the left and the controls on the right. The count and badge
// texts start empty, and the session and extension colours are just starting values: the
// constructor's closing refresh calls set them from the real state.
Gtk::Widget* PhoneFarmView::makeHeader() {
    auto* header = Gtk::make_managed<Surface>();
    header->set_name("PhoneFarmHeader");
    header->setFills({white(0.025)});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 14);
    pad(*row, 20, 13);
    header->setChild(row);

    auto* title = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 7);
    title->set_valign(Gtk::Align::CENTER);
    auto* phone = Gtk::make_managed<GradientFill>(
        Gradient::diagonal({Gdk::RGBA(0.55, 0.25, 1.0, 1), Gdk::RGBA(0.25, 0.55, 1.0, 1)}));
    phone->set_name("PhoneFarmSymbol");
    phone->set_valign(Gtk::Align::CENTER);
    phone->setChild(Gtk::make_managed<SymbolView>("iphone", 14, white(1)));
    title->append(*phone);
    title->append(*label("PHONE FARM", "mivo-farm-title"));
    auto* countCapsule = Gtk::make_managed<Surface>();
    countCapsule->setShape(Squircle(100));
    countCapsule->setFills({white(0.05)});
    countCapsule->set_valign(Gtk::Align::CENTER);
    m_count = label("", "mivo-farm-count");
    m_count->set_name("PhoneFarmCount");
    pad(*m_count, 7, 2);
    countCapsule->setChild(m_count);
    title->append(*countCapsule);
    row->append(*title);

    // Takes all the spare width, which pushes the controls to the far end.
    auto* spacer = Gtk::make_managed<Gtk::Box>();
    spacer->set_hexpand(true);
    row->append(*spacer);

    // The header's controls: a press on them never moves the window.
    auto* controlsBackground = Gtk::make_managed<NonDraggableBackground>();
    auto* controls = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 14);
    controlsBackground->setChild(controls);
    row->append(*controlsBackground);

    m_sessionsFace = Gtk::make_managed<Surface>();
    m_sessionsFace->setShape(Squircle(9));
    auto* sessionsRow = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    pad(*sessionsRow, 11, 7);
    m_sessionsSymbol = Gtk::make_managed<SymbolView>("externaldrive.badge.xmark", 10, white(0.3));
    m_sessionsSymbol->set_valign(Gtk::Align::CENTER);
    sessionsRow->append(*m_sessionsSymbol);
    m_sessionsText = label("Save Sessions", "mivo-farm-sessions");
    m_sessionsText->set_name("SessionsText");
    sessionsRow->append(*m_sessionsText);
    m_sessionsFace->setChild(sessionsRow);
    m_sessions = borderless("SaveSessionsButton", *m_sessionsFace);
    m_sessions->signal_clicked().connect([this] { m_farm.togglePersistSessions(); });
    controls->append(*m_sessions);

    m_broadcast = Gtk::make_managed<BroadcastBar>();
    m_broadcast->broadcastRequested.connect([this](const std::string& text) { m_farm.broadcast(text); });
    controls->append(*m_broadcast);

    auto* badged = Gtk::make_managed<Gtk::Overlay>();
    m_extensionsTile = Gtk::make_managed<Surface>();
    m_extensionsTile->setShape(Squircle(7));
    m_extensionsTile->set_size_request(28, 28);
    // These margins leave room for the badge to stick out. With the 28 by 28 tile the overlay asks
    // for 31 by 31, so a badge 10 wide in the top end corner covers 7 of the tile and hangs 3 past
    // its edge.
    m_extensionsTile->set_margin_top(3);
    m_extensionsTile->set_margin_end(3);
    m_extensionsSymbol = Gtk::make_managed<SymbolView>("puzzlepiece.extension.fill", 11, white(0.28));
    m_extensionsSymbol->set_halign(Gtk::Align::CENTER);
    m_extensionsSymbol->set_valign(Gtk::Align::CENTER);
    m_extensionsTile->setChild(m_extensionsSymbol);
    badged->set_child(*m_extensionsTile);
    auto* badge = Gtk::make_managed<Surface>();
    badge->set_name("FarmExtensionsBadge");
    badge->setShape(Squircle(5));
    badge->setFills({Gdk::RGBA(0.15, 0.65, 0.35, 1)});
    // This is a minimum size, so a longer number can still widen the badge.
    badge->set_size_request(10, 10);
    badge->set_halign(Gtk::Align::END);
    badge->set_valign(Gtk::Align::START);
    // The pointer ignores the badge and finds what lies beneath it.
    badge->set_can_target(false);
    m_badgeText = label("", "mivo-farm-badge");
    m_badgeText->set_halign(Gtk::Align::CENTER);
    m_badgeText->set_valign(Gtk::Align::CENTER);
    badge->setChild(m_badgeText);
    badged->add_overlay(*badge);
    m_badge = badge;
    m_extensionsButton = borderless("FarmExtensionsButton", *badged);
    m_extensionsButton->set_tooltip_text("Farm Extensions");
    m_extensionsButton->signal_clicked().connect([this] { m_window.present(Presentation::farmExtensions); });
    controls->append(*m_extensionsButton);

    auto* addFace = Gtk::make_managed<Surface>();
    addFace->setShape(Squircle(100));
    addFace->setFills({Gradient::diagonal({Gdk::RGBA(0.45, 0.2, 0.95, 1), Gdk::RGBA(0.2, 0.5, 1.0, 1)})});
    addFace->setShadows({{Gdk::RGBA(0.45, 0.2, 0.95, 0.4), 8, 0, 3}});
    auto* addRow = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 5);
    pad(*addRow, 12, 7);
    auto* plus = Gtk::make_managed<SymbolView>("plus.circle.fill", 11, white(1));
    plus->set_valign(Gtk::Align::CENTER);
    addRow->append(*plus);
    addRow->append(*label("Add Device", "mivo-farm-add"));
    addFace->setChild(addRow);
    m_add = borderless("AddDeviceButton", *addFace);
    // The farm is changed inside withMotion so that the layout changes it sets off take the
    // spring.
    m_add->signal_clicked().connect([this] { withMotion(phoneSpring, [this] { m_farm.addPhone(); }); });
    controls->append(*m_add);

    m_close = borderless("PhoneFarmCloseButton",
                         *Gtk::make_managed<SymbolView>("xmark.circle.fill", 18, white(0.28)));
    m_close->signal_clicked().connect([this] { m_window.dismiss(Presentation::phoneFarm); });
    controls->append(*m_close);
    return header;
}

// Makes everything of the grid but the row itself, which the constructor's initialiser list has
// already created for the reconciler. The page bar is appended beside the scroller, not inside it,
// so it stays put while the phones scroll.
Gtk::Widget* PhoneFarmView::makeGrid() {
    // The page bar comes and goes with the phones, inside their spring.
    auto* area = Gtk::make_managed<TransitionRowBox>(Gtk::Orientation::VERTICAL, 0);
    area->set_vexpand(true);
    m_gridArea = area;
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_name("PhoneGrid");
    // Scrolls both ways by wheel and touchpad, without scroll bars; the window's edges cut the
    // grid where it is larger, and whatever lies beyond them scrolls into view.
    scroller->set_policy(Gtk::PolicyType::EXTERNAL, Gtk::PolicyType::EXTERNAL);
    scroller->set_vexpand(true);
    scroller->set_hexpand(true);
    m_scroller = scroller;
    m_gridRow->set_halign(Gtk::Align::CENTER);
    m_gridRow->set_valign(Gtk::Align::CENTER);
    m_gridRow->set_vexpand(true);
    // 28 around the grid, 20 at least above and below; the 40 after a column only parts it
    // from the next, so a short page stays centred.
    m_gridRow->set_margin(28);
    // set_margin writes all four sides, so these two must come after it: the sides keep 28 while
    // the top and bottom become 48.
    m_gridRow->set_margin_top(28 + 20);
    m_gridRow->set_margin_bottom(28 + 20);
    scroller->set_child(*m_gridRow);
    area->append(*scroller);
    // The bar's bin stands for it: it is shown while the bin is.
    m_pageBar = &area->append(*makePageBar());
    return area;
}

// Builds the bar with an empty text and both arrows fully lit; refreshPageBar sets them to match
// the page, and decides whether the bar is seen.
Gtk::Widget* PhoneFarmView::makePageBar() {
    auto* bar = Gtk::make_managed<Surface>();
    bar->set_name("PhoneFarmPageBar");
    bar->setFills({Gdk::RGBA(0, 0, 0, 0.3)});
    bar->set_halign(Gtk::Align::CENTER);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 16);
    row->set_margin_top(14);
    row->set_margin_bottom(14);
    // Gives back two things: the button as the result, and its symbol through the reference
    // parameter, so that refreshPageBar can recolour the arrow later. The radius of 16 is half of
    // the 32 by 32 face.
    auto pageButton = [](const char* name, const char* symbol, SymbolView*& symbolView) {
        auto* circle = Gtk::make_managed<Surface>();
        circle->setShape(Squircle(16));
        circle->setFills({white(0.05)});
        circle->set_size_request(32, 32);
        symbolView = Gtk::make_managed<SymbolView>(symbol, 14, white(1));
        symbolView->set_halign(Gtk::Align::CENTER);
        symbolView->set_valign(Gtk::Align::CENTER);
        circle->setChild(symbolView);
        return borderless(name, *circle);
    };
    m_previous = pageButton("PreviousPageButton", "chevron.left", m_previousSymbol);
    // Called without withMotion, unlike adding and removing a phone, which is what leaves page
    // turns unanimated. The button also stays clickable on the first page, where just its arrow is
    // dimmed.
    m_previous->signal_clicked().connect([this] { m_farm.previousPage(); });
    row->append(*m_previous);
    m_pageText = label("", "mivo-farm-page");
    m_pageText->set_name("PageText");
    row->append(*m_pageText);
    m_next = pageButton("NextPageButton", "chevron.right", m_nextSymbol);
    m_next->signal_clicked().connect([this] { m_farm.nextPage(); });
    row->append(*m_next);
    bar->setChild(row);
    return bar;
}

// The reconciler's make callback, run when a shown slot has no frame yet. The shell width fixes
// the phone's geometry here, and the session setting is handed over as it stands at this moment.
PhoneFrameView* PhoneFarmView::makeFrame(const std::shared_ptr<PhoneSlot>& slot) {
    auto* frame = Gtk::make_managed<PhoneFrameView>(
        slot, m_farmExtensions, PhoneGeometry::forShellWidth(shellW), m_farm.persistSessions());
    // The handlers below capture this copy of the id rather than the slot; a captured shared
    // pointer would keep the phone alive for as long as its frame.
    Uuid id = slot->id();
    // refreshSelection runs when the selection changes, not when a frame is made. A selected phone
    // whose page is left and shown again gets a new frame, which would lack its ring without this
    // line.
    frame->setSelected(m_farm.selectedID() == id);
    frame->selectRequested.connect([this, id] { m_farm.select(id); });
    // Not inside the frame's own button's handler: removing the phone takes its frame down.
    frame->removeRequested.connect([this, id] {
        // The motion is opened inside the deferred call, around the removal itself. Opened around
        // later instead, it would be over before the removal ran.
        later(*this, [this, id] { withMotion(phoneSpring, [this, id] { m_farm.removePhone(id); }); });
    });
    return frame;
}

// The count covers every slot, while the frames cover the shown page alone: with five phones and
// four to a page, the header reads "5 devices" while page 2 holds one frame. The extensions button
// is left out because it follows its own signal.
void PhoneFarmView::refresh() {
    m_count->set_text(deviceCount(m_farm.slots().size()));
    refreshSessions();
    m_frames.reconcile(m_farm.phonesShown());
    refreshPageBar();
}

// Only the rings change: the grid is not touched, for the pointer may have entered a phone while
// a frame was being taken out of it.
void PhoneFarmView::refreshSelection() {
    // Each shown frame is set, on or off, so the previously selected one loses its ring. If the
    // selected phone is on another page, none here has one.
    for (auto* frame : m_frames.rows())
        frame->setSelected(m_farm.selectedID() == frame->slot()->id());
}

// Runs on every farm change, not just when the setting flips, so each branch sets the full look
// and repeating it changes nothing. The style class has to be removed explicitly, or the label
// would stay in its saved style after saving is turned off.
void PhoneFarmView::refreshSessions() {
    bool saved = m_farm.persistSessions();
    m_sessionsSymbol->setSymbol(saved ? "externaldrive.fill.badge.checkmark" : "externaldrive.badge.xmark");
    m_sessionsSymbol->setColor(saved ? sessionGreen : white(0.3));
    m_sessionsText->set_text(saved ? "Sessions Saved" : "Save Sessions");
    if (saved)
        m_sessionsText->add_css_class("saved");
    else
        m_sessionsText->remove_css_class("saved");
    m_sessionsFace->setFills({saved ? Gdk::RGBA(0.15, 0.55, 0.3, 0.18) : white(0.04)});
    m_sessionsFace->setHairline(line(saved ? atOpacity(sessionGreen, 0.3) : white(0.06)));
}

// One enabled extension is enough for the green look. With none the badge is hidden, so the "0"
// still written to its label is not seen.
void PhoneFarmView::refreshExtensionsButton() {
    int enabled = m_farmExtensions.enabledCount();
    bool any = enabled >= 1;
    m_extensionsSymbol->setColor(any ? extensionGreen : white(0.28));
    m_extensionsTile->setFills({any ? Gdk::RGBA(0.1, 0.5, 0.25, 0.2) : white(0.04)});
    m_badge->set_visible(any);
    m_badgeText->set_text(std::to_string(enabled));
}

void PhoneFarmView::refreshPageBar() {
    // Converted to a signed number so that pages - 1 below cannot wrap round to a huge value if
    // the count is 0.
    int pages = static_cast<int>(m_farm.pageCount());
    // The area is addressed by the bar itself, which is the child of the bin kept in m_pageBar. A
    // single page needs no bar; its text and arrows are updated regardless.
    m_gridArea->setShown(*m_pageBar->child(), pages > 1);
    // Pages count from 0 in the farm and from 1 on screen: shown page 1 of 3 reads "PAGE 2 OF 3".
    m_pageText->set_text("PAGE " + std::to_string(m_farm.shownPage() + 1) + " OF " + std::to_string(pages));
    // An arrow dims when there is no page on its side. With three pages, page 0 dims the left
    // arrow, page 1 neither and page 2 the right one.
    m_previousSymbol->setColor(m_farm.currentPage() < 1 ? white(0.2) : white(1));
    m_nextSymbol->setColor(m_farm.currentPage() >= pages - 1 ? white(0.2) : white(1));
}
