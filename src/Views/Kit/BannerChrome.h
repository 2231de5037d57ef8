#pragma once

#include "Views/Kit/CappedWidthBin.h"
#include "Views/Kit/Surface.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <string>

// The look the page banners share: a dark rounded body with a hairline edge
// and a shadow, at most 420 wide and 50 in from each side of the width it is offered. The
// banner's items go into `row()`.
class BannerChrome : public CappedWidthBin {
public:
    BannerChrome();

    Gtk::Box& row() { return *m_row; }
    Surface& body() { return *m_body; }
    // The banner's symbol, first in the row: 12 points, centred on the row's height.
    void appendSymbol(const std::string& name, const Gdk::RGBA& colour);

    // A one-line label of page text: plain text, shortened at its end.
    static Gtk::Label* pageText(const std::string& text, const char* cssClass);
    // The quiet text button (Block, Skip).
    static Gtk::Button* secondaryButton(const std::string& title);
    // A text button on a gradient; the content is the button's label row.
    static Gtk::Button* primaryButton(Gtk::Widget& content, Gradient gradient, int horizontalPadding);

private:
    Surface* m_body;
    Gtk::Box* m_row;
};
