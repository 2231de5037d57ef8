/*
 * Builds the application's CSS text and adds two providers to a display, at priorities that let
 * the application's rules override the dark toolkit theme. Each install function keeps its own
 * static flag, so it acts once in the process, for the first display it gets.
 */
#include "Views/Kit/Stylesheet.h"

#include "Platform/Diagnostics.h"
#include "Platform/Resources.h"
#include "Views/Kit/Material.h"
#include "Views/Kit/Palette.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>

std::string applicationStylesheet() {
    return Palette::defineColorBlock() + materialColorBlock() + resourceText("styles/mivo.css").value_or("");
}

void installApplicationStylesheet(const Glib::RefPtr<Gdk::Display>& display) {
    static bool installed = false;
    // A null display leaves the flag unset, so a later call with a display still installs.
    if (installed || !display)
        return;
    installed = true;
    auto provider = Gtk::CssProvider::create();
    // Connected before loading, because parsing errors are emitted while the text loads. Lines
    // count from zero there, so 0 is printed as 1, and they run through the joined text, colour
    // blocks included.
    provider->signal_parsing_error().connect([](const Glib::RefPtr<const Gtk::CssSection>& section,
                                                const Glib::Error& error) {
        printDiagnostic("mivo: stylesheet line " +
                        std::to_string(section->get_start_location().get_lines() + 1) + ": " + error.what());
    });
    provider->load_from_data(applicationStylesheet());
    Gtk::StyleContext::add_provider_for_display(display, provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void installDarkToolkitTheme(const Glib::RefPtr<Gdk::Display>& display) {
    static bool installed = false;
    if (installed || !display)
        return;
    installed = true;
    if (auto settings = Gtk::Settings::get_for_display(display))
        settings->property_gtk_application_prefer_dark_theme() = false;
    // Just above the theme the settings load (which the toolkit adds at the settings' priority),
    // so it wins wherever both style a widget, and below the application's own rules.
    auto provider = Gtk::CssProvider::create();
    provider->load_named("Default", "dark");
    // GTK's settings priority is 400 and its application priority 600, so this provider sits at
    // 401.
    Gtk::StyleContext::add_provider_for_display(display, provider, GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
}
