/*
 * Configures the shared extension panel for the browser: look() supplies texts, colours and
 * motions, and the constructor pairs them with a shelf over the manager's list and the built-in
 * catalogue. The building and updating of the panel is left to ExtensionPanel.
 */
#include "Views/Panels/ExtensionLoaderView.h"

#include "Models/Extensions/ExtensionManager.h"

#include <gtkmm/label.h>

namespace {
// The null badge and empty note make the panel skip both; the footer is called without such a
// check, so it must stay set.
ExtensionPanel::Look look() {
    return {
        .name = "ExtensionLoaderView",
        .styleClass = "browser",
        .title = "MIVO EXTENSIONS",
        .badge = nullptr,
        .subtitle = "Supercharge your browser",
        .tileFrom = Gdk::RGBA(0.45, 0.2, 0.95, 1),
        .tileTo = Gdk::RGBA(0.2, 0.45, 1.0, 1),
        .backdropFrom = Gdk::RGBA(0.08, 0.03, 0.18, 1),
        .backdropTo = Gdk::RGBA(0.03, 0.05, 0.14, 1),
        .glows = {{400, Gdk::RGBA(0.4, 0.2, 0.9, 0.12), -120, -80},
                  {300, Gdk::RGBA(0, 0.6, 0.9, 0.08), 140, 100}},
        .edgeOpacity = 0.15,
        .pillFill = Gdk::RGBA(0.15, 0.55, 0.3, 0.15),
        .restingRowFill = 0.025,
        .rowEnabledMotion = Motion::easeOut(0.2),
        .rowHoverMotion = Motion::easeOut(0.15),
        .import = {"Import a custom extension package", "Extension installed!"},
        .note = {},
        .footer =
            [] {
                auto* footer = Gtk::make_managed<Gtk::Label>(
                    "More Mivo Extensions coming when we start the release cycle.");
                footer->set_name("ExtensionsFooter");
                footer->add_css_class("mivo-ext-footer");
                footer->set_wrap(true);
                footer->set_justify(Gtk::Justification::CENTER);
                return footer;
            },
    };
}
} // namespace

// The flags are replacesInstalled and pinsOnDemand, in that order. The shelf refers to the list,
// so the manager must outlive this view.
ExtensionLoaderView::ExtensionLoaderView(ExtensionManager& extensions)
    : ExtensionPanel({extensions, MivoExtension::builtIns(), true, true}, look()) {}
