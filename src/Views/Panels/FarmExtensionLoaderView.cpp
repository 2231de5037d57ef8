#include "Views/Panels/FarmExtensionLoaderView.h"

#include "Models/Farm/FarmExtensionManager.h"
#include "Views/Kit/Color.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/SymbolView.h"

#include <gtkmm/box.h>
#include <gtkmm/label.h>

namespace {
const Gdk::RGBA farmGreen(0.25, 0.8, 0.45, 1);

// Sets up a centred, wrapping label that the note and the footer share; a caller wanting another
// alignment overrides it afterwards, as the note does.
Gtk::Label* line(const char* text, const char* cssClass) {
    auto* label = Gtk::make_managed<Gtk::Label>(text);
    label->add_css_class(cssClass);
    label->set_wrap(true);
    label->set_justify(Gtk::Justification::CENTER);
    return label;
}

Gtk::Widget* note() {
    auto* surface = Gtk::make_managed<Surface>();
    surface->set_name("FarmExtensionsNote");
    surface->setShape(Squircle(10));
    surface->setFills({Gdk::RGBA(0.1, 0.5, 0.25, 0.12)});
    // Both ends of the gradient are the same green at 0.18, so the hairline shows one even colour.
    surface->setHairline(
        Hairline{0.5, Gradient::diagonal({atOpacity(farmGreen, 0.18), atOpacity(farmGreen, 0.18)})});
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    row->set_margin(12);
    auto* phone = Gtk::make_managed<SymbolView>("iphone.badge.play", 11, farmGreen);
    phone->set_valign(Gtk::Align::CENTER);
    row->append(*phone);
    auto* text =
        line("These extensions inject only into Phone Farm devices \u2014 not your regular browser profiles.",
             "mivo-ext-farm-note");
    // Left justification arranges the wrapped lines among themselves, while an xalign of 0 puts
    // the text block at the label's leading edge; both are needed to undo the centring from line.
    text->set_xalign(0);
    text->set_justify(Gtk::Justification::LEFT);
    text->set_hexpand(true);
    // Caps the natural width at about one character, so this long sentence doesn't ask for a wide
    // panel; hexpand then gives the label the row's remaining width to wrap in.
    text->set_max_width_chars(1);
    row->append(*text);
    surface->setChild(row);
    return surface;
}

Gtk::Widget* footer() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 6);
    box->set_name("ExtensionsFooter");
    auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 6);
    heading->set_halign(Gtk::Align::CENTER);
    auto* cpu = Gtk::make_managed<SymbolView>("cpu", 11, white(0.2));
    cpu->set_valign(Gtk::Align::CENTER);
    heading->append(*cpu);
    heading->append(*line("Automation extensions coming soon", "mivo-ext-farm-soon"));
    box->append(*heading);
    box->append(*line("Tap replay \u00B7 Session injection \u00B7 Bulk form fill \u00B7 Proxy rotation",
                      "mivo-ext-farm-plans"));
    return box;
}

ExtensionPanel::Look look() {
    return {
        .name = "FarmExtensionLoaderView",
        .styleClass = "farm",
        .title = "FARM EXTENSIONS",
        .badge = "BETA",
        .subtitle = "Phone Farm only \u00B7 Separate from browser profiles",
        .tileFrom = Gdk::RGBA(0.15, 0.65, 0.35, 1),
        .tileTo = Gdk::RGBA(0.05, 0.45, 0.75, 1),
        .backdropFrom = Gdk::RGBA(0.02, 0.12, 0.08, 1),
        .backdropTo = Gdk::RGBA(0.02, 0.08, 0.18, 1),
        .glows = {{360, Gdk::RGBA(0.1, 0.6, 0.3, 0.12), -100, -60},
                  {280, Gdk::RGBA(0.1, 0.4, 0.8, 0.09), 130, 90}},
        .edgeOpacity = 0.14,
        .pillFill = Gdk::RGBA(0.1, 0.5, 0.25, 0.18),
        .restingRowFill = 0.022,
        .rowEnabledMotion = Motion::easeOut(0.18),
        .rowHoverMotion = Motion::easeOut(0.14),
        .import = {"Import a farm-specific extension package", "Farm extension installed!"},
        .note = note,
        .footer = footer,
    };
}
} // namespace

// The two flags are replacesInstalled and pinsOnDemand, in that order: the first false keeps an
// installed record whose id is repeated, the second gives on-demand rows a switch instead of a
// pin.
FarmExtensionLoaderView::FarmExtensionLoaderView(FarmExtensionManager& extensions)
    : ExtensionPanel({extensions, FarmExtensionManager::builtIns(), false, false}, look()) {}
