#pragma once

#include <gtkmm/window.h>
#include <sigc++/sigc++.h>

#include <string>

// A window the main window presents: transient for it and added to its application (so the
// application's shortcuts work there too), titled, at a fixed size. A sheet is modal and
// undecorated over the window; a window is an ordinary decorated one beside it (the settings
// window); a dialog is a small decorated one over it that holds no grab, in the toolkit's own
// style rather than the browser's (a page's alert). Whatever asks it to close (its content's own
// close control, Escape on a sheet, the window's close request) ends in `closeRequested` and
// nothing more: its owner clears the flag that presents it and takes it down on a later turn,
// since the asking may come from one of its own handlers.
class Sheet : public Gtk::Window {
public:
    enum class Kind { sheet, window, dialog };
    struct Style {
        std::string name;
        std::string title;
        int width;
        int height;
        Kind kind = Kind::sheet;
    };

    Sheet(Gtk::Window& parent, const Style& style) : Sheet(&parent, style) {}
    // Without a parent it stands on its own, in no application.
    Sheet(Gtk::Window* parent, const Style& style);

    // Shows the view; a view with a `closeRequested` of its own (its close button) asks through
    // the sheet's.
    template <typename View> View& setContent(View& view) {
        set_child(view);
        if constexpr (requires { view.closeRequested; })
            view.closeRequested.connect(sigc::mem_fun(*this, &Sheet::requestClose));
        return view;
    }

    void requestClose() { closeRequested.emit(); }
    sigc::signal<void()> closeRequested;
};
