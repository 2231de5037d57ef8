#pragma once

#include <gtkmm/overlay.h>
#include <sigc++/sigc++.h>

#include <string>

class AboutBackdrop;
class AboutIcon;
class TransitionBin;

// The about sheet's content: a frosted card over a slowly moving dark backdrop, with the
// application's icon, the product name and version badge, the privacy promise, the author card
// with its link, and CLOSE, which asks the sheet to close.
class AboutView : public Gtk::Overlay {
public:
    static constexpr const char* windowTitle = "About Mivo Browser";
    static constexpr int panelWidth = 450;
    static constexpr int panelHeight = 600;
    static constexpr int cardWidth = 390;

    // The author card's texts and the address its link opens: settings of the build.
    struct Credits {
        std::string role;
        std::string author;
        std::string handle;
        std::string link;
    };
    static const Credits& credits();

    // The application's icon by its name in the icon theme; a name the theme lacks shows the
    // lettered tile instead.
    explicit AboutView(const std::string& iconName = "org.mivo.browser");

    AboutBackdrop& backdrop() const { return *m_backdrop; }
    AboutIcon& icon() const { return *m_icon; }

    // CLOSE: the content leaves with its spring, then the view asks to close.
    void close();
    sigc::signal<void()> closeRequested;

private:
    Gtk::Widget* card();
    Gtk::Widget* head();
    Gtk::Widget* body();

    AboutBackdrop* m_backdrop;
    TransitionBin* m_content;
    AboutIcon* m_icon = nullptr;
};
