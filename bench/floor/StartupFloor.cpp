// The floor of the start-up benchmark: a bare gtkmm window holding one web view that loads the
// address it is given, nothing else. With --browser-drawing it draws as the browser does where
// the display's GL runs on the processor, as it does under the benchmark's virtual display: the
// window with the toolkit's processor renderer, the page's tiles painted on the processor, and
// the page drawn without GL until the window first draws it, through GL from then on, as a tab.
#include "floor/BrowserDrawing.h"

#include <gtkmm/application.h>
#include <gtkmm/window.h>
#include <webkit/webkit.h>

#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    bool browserDrawing = argc > 2 && std::string(argv[1]) == "--browser-drawing";
    if (argc < 2 || (argc > 2 && !browserDrawing))
        return 2;
    std::string address = argv[argc - 1];
    if (browserDrawing)
        BrowserDrawing::useForProcess();
    auto app = Gtk::Application::create("org.mivo.bench.floor", Gio::Application::Flags::NON_UNIQUE);
    std::unique_ptr<Gtk::Window> window;
    app->signal_activate().connect([&] {
        window = std::make_unique<Gtk::Window>();
        auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
        if (browserDrawing)
            BrowserDrawing::useForView(view, true);
        window->set_child(*Glib::wrap(GTK_WIDGET(view)));
        window->set_default_size(1280, 820);
        webkit_web_view_load_uri(view, address.c_str());
        app->add_window(*window);
        window->present();
    });
    return app->run(1, argv);
}
