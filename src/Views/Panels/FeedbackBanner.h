#pragma once

#include "Views/Kit/Surface.h"

#include <gdkmm/rgba.h>
#include <gtkmm/label.h>

#include <string>

class SymbolView;

// The line under an import button that says how an import went, tinted in its colour, its text
// shown as it is.
class FeedbackBanner : public Surface {
public:
    enum class Kind { success, error };

    explicit FeedbackBanner(Kind kind);

    void setText(const std::string& text);
    std::string text() const;

private:
    Gtk::Label* m_text;
};
