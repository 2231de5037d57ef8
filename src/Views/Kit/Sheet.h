#pragma once

#include <gtkmm/window.h>
#include <sigc++/sigc++.h>

#include <memory>
#include <string>
#include <vector>

// A window the main window presents: transient for it and added to its application (so the
// application's shortcuts work there too), titled, at a fixed size. A sheet is modal and
// undecorated over the window; a window is an ordinary decorated one beside it (the settings
// window); a dialog is a small decorated one over it that holds no grab, in the toolkit's own
// style rather than the browser's (a page's alert). Whatever asks it to close (its content's own
// close control, Escape on a sheet, the window's close request) ends in `closeRequested` and
// nothing more: its owner clears the flag that presents it and takes it down on a later turn,
// since the asking may come from one of its own handlers. A question its content asks before it
// acts (a confirmation) is a sheet stacked over it, which is the sheet's own.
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
    // the sheet's, and a view that stacks questions over its sheet is told which sheet that is.
    template <typename View> View& setContent(View& view) {
        set_child(view);
        if constexpr (requires { view.closeRequested; })
            view.closeRequested.connect(sigc::mem_fun(*this, &Sheet::requestClose));
        if constexpr (requires { view.shownIn(*this); })
            view.shownIn(*this);
        return view;
    }

    void requestClose() { closeRequested.emit(); }
    sigc::signal<void()> closeRequested;

    // A new sheet over this one, modal over it, for its content to fill and present; one stacked
    // before is taken down first. Whatever asks the stacked sheet to close takes it down, after
    // which its `closeRequested` tells whoever asked the question. A sheet taken down is hidden
    // at once and goes on a later turn; what is stacked goes with this sheet.
    Sheet& stack(const Style& style);
    void unstack();
    Sheet* stacked() const { return m_stacked.get(); }

private:
    std::unique_ptr<Sheet> m_stacked;
    std::vector<std::unique_ptr<Sheet>> m_unstacked;
};
