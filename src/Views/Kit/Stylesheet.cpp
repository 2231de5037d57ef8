#include "Views/Kit/Stylesheet.h"

#include "Platform/Resources.h"
#include "Views/Kit/Material.h"
#include "Views/Kit/Palette.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include <cstdio>

std::string applicationStylesheet() {
    return Palette::defineColorBlock() + materialColorBlock() + resourceText("styles/mivo.css").value_or("");
}

void installApplicationStylesheet(const Glib::RefPtr<Gdk::Display>& display) {
    static bool installed = false;
    if (installed || !display)
        return;
    installed = true;
    auto provider = Gtk::CssProvider::create();
    provider->signal_parsing_error().connect(
        [](const Glib::RefPtr<const Gtk::CssSection>& section, const Glib::Error& error) {
            std::printf("mivo: stylesheet line %zu: %s\n", section->get_start_location().get_lines() + 1,
                        error.what());
        });
    provider->load_from_data(applicationStylesheet());
    Gtk::StyleContext::add_provider_for_display(display, provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
