// The floor of the start-up benchmark: a bare gtkmm window holding one web view that loads the
// address it is given, nothing else.
#include <gtkmm/application.h>
#include <gtkmm/window.h>
#include <webkit/webkit.h>

#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    std::string address = argv[1];
    auto app = Gtk::Application::create("org.mivo.bench.floor", Gio::Application::Flags::NON_UNIQUE);
    std::unique_ptr<Gtk::Window> window;
    app->signal_activate().connect([&] {
        window = std::make_unique<Gtk::Window>();
        auto* view = GTK_WIDGET(webkit_web_view_new());
        window->set_child(*Glib::wrap(view));
        window->set_default_size(1280, 820);
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), address.c_str());
        app->add_window(*window);
        window->present();
    });
    return app->run(1, argv);
}
