/*
 * Builds the about sheet's content, a centred card over a moving backdrop, and holds it all in one
 * transition bin so that card and backdrop leave together. The free functions make the card's
 * self-contained pieces, while head(), body() and card() put them together with the view's own
 * icon and close handler. Closing runs from the button through close() to closeRequested, on which
 * the owner acts; the view does not remove itself. The widgets are managed, so each belongs to the
 * parent it is put in.
 */
#include "Views/Panels/AboutView.h"

#include "Platform/Diagnostics.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/GradientFill.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Panels/AboutBackdrop.h"
#include "Views/Panels/AboutIcon.h"

#include <giomm/appinfo.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

namespace {
// CLOSE lets the sheet's content go with this spring, up and out through its top edge as a sheet
// leaves, before the sheet closes.
constexpr Motion closeSpring = Motion::spring(0.3, 0.8);

// A capsule, whatever the height.
constexpr double capsuleStyle = 1000;

// Sets plain text rather than markup, so an ampersand or angle bracket in a credit shows as it is.
Gtk::Label* label(const std::string& content, const char* cssClass) {
    auto* text = Gtk::make_managed<Gtk::Label>();
    text->set_text(content);
    text->add_css_class(cssClass);
    return text;
}

Gtk::Widget* badge() {
    auto* surface = Gtk::make_managed<Surface>();
    surface->set_name("AboutBadge");
    surface->setShape(Squircle(capsuleStyle));
    surface->setFills({white(0.04)});
    surface->setHairline(Hairline{0.5, Gradient::solid(white(0.1))});
    surface->set_halign(Gtk::Align::CENTER);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    row->set_margin_start(12);
    row->set_margin_end(12);
    row->set_margin_top(4);
    row->set_margin_bottom(4);
    auto* dot = Gtk::make_managed<Surface>();
    // The radius is half the side, 3 of 6, which rounds the dot fully; the avatar (25 of 50) and
    // the link's face (18 of 36) follow the same rule, so size and radius must change together.
    dot->setShape(Squircle(3));
    dot->setFills({Palette::mivoCyan.rgba()});
    dot->setShadows({{Palette::mivoCyan.rgba(), 3, 0, 0}});
    dot->set_size_request(6, 6);
    // With the default fill alignment the dot would stretch to the height of the label beside it.
    dot->set_valign(Gtk::Align::CENTER);
    row->append(*dot);
    // Fixed: it does not follow the application's version.
    row->append(*label("BETA V.1", "mivo-about-badge"));
    surface->setChild(row);
    return surface;
}

Gtk::Widget* privacyBox() {
    auto* surface = Gtk::make_managed<Surface>();
    surface->set_name("AboutPrivacy");
    surface->setShape(Squircle(16));
    surface->setFills({white(0.02)});
    surface->setHairline(Hairline{1, Gradient::solid(white(0.05))});
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 12);
    box->set_margin_start(24);
    box->set_margin_end(24);
    box->set_margin_top(20);
    box->set_margin_bottom(20);
    auto* shield = Gtk::make_managed<GradientFill>(
        Gradient::diagonal({Palette::mivoGreen.rgba(), Palette::mivoCyan.rgba()}));
    shield->set_name("AboutShield");
    shield->setChild(Gtk::make_managed<SymbolView>("shield.lefthalf.filled", 24, white(1)));
    shield->set_halign(Gtk::Align::CENTER);
    box->append(*shield);
    auto* slogan = label("No Telemetry. No Tracking.", "mivo-about-slogan");
    slogan->set_name("AboutSlogan");
    box->append(*slogan);
    auto* quote = label("\u201CEngineering the ultimate private interface\n"
                        "built for the open web, not our servers.\u201D",
                        "mivo-about-quote");
    quote->set_name("AboutQuote");
    // Centres the two lines against each other; the label's alignment alone would only place the
    // text as a block.
    quote->set_justify(Gtk::Justification::CENTER);
    // The text has its own line break; wrapping adds more where the width is too small for a line.
    quote->set_wrap(true);
    box->append(*quote);
    surface->setChild(box);
    return surface;
}

Gtk::Widget* authorCard() {
    const auto& credits = AboutView::credits();
    auto* surface = Gtk::make_managed<Surface>();
    surface->set_name("AboutAuthor");
    surface->setShape(Squircle(16));
    surface->setFills({Gdk::RGBA(0, 0, 0, 0.2)});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 16);
    row->set_margin(16);

    auto* avatar = Gtk::make_managed<Surface>();
    avatar->setShape(Squircle(25));
    avatar->setFills(
        {Gradient::vertical({{0, Gdk::RGBA(0, 0, 0, 1)}, {1, Gdk::RGBA(0.56, 0.56, 0.58, 0.2)}})});
    avatar->set_size_request(50, 50);
    avatar->set_valign(Gtk::Align::CENTER);
    auto* person = Gtk::make_managed<SymbolView>("person.circle.fill", 48, white(0.2));
    person->set_halign(Gtk::Align::CENTER);
    person->set_valign(Gtk::Align::CENTER);
    avatar->setChild(person);
    row->append(*avatar);

    auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    // Takes the width left over in the row, which pushes the link button to the far end.
    lines->set_hexpand(true);
    lines->set_valign(Gtk::Align::CENTER);
    // The tuples point at the credits instead of copying them, which holds because credits()
    // returns a static object. All three have the same type, as a braced list in a range-for
    // needs.
    for (auto [text, cssClass, name] : {std::tuple{&credits.role, "mivo-about-role", "AboutRole"},
                                        std::tuple{&credits.author, "mivo-about-author", "AboutAuthorName"},
                                        std::tuple{&credits.handle, "mivo-about-handle", "AboutHandle"}}) {
        auto* line = label(*text, cssClass);
        line->set_name(name);
        line->set_xalign(0);
        // Lets the line become narrower than its text; otherwise a long credit would raise the
        // minimum width of the whole card.
        line->set_ellipsize(Pango::EllipsizeMode::END);
        lines->append(*line);
    }
    row->append(*lines);

    auto* link = Gtk::make_managed<Gtk::Button>();
    link->set_name("AboutLink");
    link->add_css_class("mivo-borderless");
    link->set_tooltip_text(credits.link);
    link->set_valign(Gtk::Align::CENTER);
    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(18));
    face->setFills({white(0.08)});
    face->setHairline(Hairline{0.5, Gradient::solid(white(0.2))});
    face->set_size_request(36, 36);
    auto* symbol = Gtk::make_managed<SymbolView>("link", 14, white(1));
    symbol->set_halign(Gtk::Align::CENTER);
    symbol->set_valign(Gtk::Align::CENTER);
    face->setChild(symbol);
    link->set_child(*face);
    // The handler keeps its own copy of the address, since it runs long after this function has
    // returned.
    link->signal_clicked().connect([address = credits.link] {
        try {
            // Throws when the address cannot be opened, for instance when no application handles
            // it. The error is caught here so that it does not leave the signal handler, and the
            // sheet stays as it was.
            Gio::AppInfo::launch_default_for_uri(address);
        } catch (const Glib::Error& error) {
            printDiagnostic("mivo: could not open " + address + ": " + error.what());
        }
    });
    row->append(*link);
    surface->setChild(row);
    return surface;
}
} // namespace

const AboutView::Credits& AboutView::credits() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Credits values{MIVO_ABOUT_ROLE, MIVO_ABOUT_AUTHOR, MIVO_ABOUT_HANDLE, MIVO_ABOUT_LINK};
    return values;
}

AboutView::AboutView(const std::string& iconName) {
    set_name("AboutView");
    set_size_request(panelWidth, panelHeight);
    m_backdrop = Gtk::make_managed<AboutBackdrop>();
    auto* content = Gtk::make_managed<Gtk::Overlay>();
    // As the overlay's main child the backdrop fills the area and sets its size; an overlay child
    // is not measured by default, so the card does not enlarge the sheet.
    content->set_child(*m_backdrop);
    // Must come before card(), which calls head(), and head() dereferences m_icon to append it.
    m_icon = Gtk::make_managed<AboutIcon>(iconName);
    content->add_overlay(*card());
    // The bin starts out shown, so the content is there at once and the spring serves only the
    // leave.
    m_content = Gtk::make_managed<TransitionBin>(TransitionBin::Kind::slideAndFade, closeSpring);
    m_content->set_name("AboutContent");
    // No slide offset is set, so the content travels its own full height upwards.
    m_content->setSlideEdge(TransitionBin::Edge::top);
    m_content->setChild(content);
    set_child(*m_content);
}

void AboutView::close() {
    // Where it cannot move (animations off, the sheet not in use) the sheet closes at once.
    if (!m_content->canMove()) {
        // Handlers run here before close() returns, within the button's click, whereas after a
        // leave the signal comes on a later turn. Nothing of the view is used after the emit, in
        // case a handler takes the sheet down.
        closeRequested.emit();
        return;
    }
    // A further call during the leave does nothing, so the run and its callback are not started
    // over. If the view goes first, the bin goes with it and the callback, which captures this, is
    // not called.
    if (!m_content->isLeaving())
        m_content->leave([this] { closeRequested.emit(); });
}

Gtk::Widget* AboutView::head() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 16);
    box->set_margin_top(36);
    box->set_margin_bottom(24);
    box->append(*m_icon);
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 4);
    auto* title = label("MIVO BROWSER", "mivo-about-title");
    title->set_name("AboutTitle");
    auto* titleFill = Gtk::make_managed<GradientFill>(Gradient::vertical({{0, white(1)}, {1, white(0.7)}}));
    titleFill->set_name("AboutTitleFill");
    titleFill->setChild(title);
    titles->append(*titleFill);
    titles->append(*badge());
    box->append(*titles);
    return box;
}

Gtk::Widget* AboutView::body() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 30);
    box->set_margin(24);
    box->append(*privacyBox());
    box->append(*authorCard());
    return box;
}

Gtk::Widget* AboutView::card() {
    auto* surface = Gtk::make_managed<Surface>();
    surface->set_name("AboutCard");
    surface->setShape(Squircle(32));
    surface->setFills({Material::hudWindow, Gdk::RGBA(0, 0, 0, 0.4)});
    surface->setShadows({{Gdk::RGBA(0, 0, 0, 0.6), 40, 0, 20}});
    surface->setHairline(Hairline{1, Gradient::diagonal({white(0.3), white(0.05)})});
    // Keeps what the card holds inside its rounded corners.
    surface->setClipsChild(true);
    // Fixes only the least width; the height of -1 leaves it to the content.
    surface->set_size_request(cardWidth, -1);
    // Centred both ways, the card keeps its own size and the backdrop shows around it; filling
    // would cover the backdrop.
    surface->set_halign(Gtk::Align::CENTER);
    surface->set_valign(Gtk::Align::CENTER);

    auto* stack = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 0);
    stack->append(*head());
    auto* divider = Gtk::make_managed<Surface>();
    // Runs level from the left edge's middle to the right one's, clear at both ends and 10% white
    // halfway, so the line fades out before the card's sides.
    divider->setFills({Gradient{{{0, white(0)}, {0.5, white(0.1)}, {1, white(0)}}, {0, 0.5}, {1, 0.5}}});
    divider->set_size_request(-1, 1);
    stack->append(*divider);
    stack->append(*body());

    auto* close = Gtk::make_managed<Gtk::Button>();
    close->set_name("AboutClose");
    close->add_css_class("mivo-borderless");
    close->set_margin_start(24);
    close->set_margin_end(24);
    close->set_margin_bottom(24);
    auto* face = Gtk::make_managed<Surface>();
    face->setShape(Squircle(12));
    face->setFills({white(0.08)});
    face->setHairline(Hairline{1, Gradient::solid(white(0.1))});
    face->set_size_request(-1, 44);
    face->set_hexpand(true);
    face->setChild(label("CLOSE", "mivo-about-close"));
    close->set_child(*face);
    // The view is trackable, so this connection ends with it.
    close->signal_clicked().connect(sigc::mem_fun(*this, &AboutView::close));
    stack->append(*close);

    surface->setChild(stack);
    return surface;
}
