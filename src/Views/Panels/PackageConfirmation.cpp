/*
 * Builds a modal question from a package summary and reports one answer to it. The two buttons,
 * Escape and a close request all end in answer(), which lets only the first through, hides the
 * window and then emits. The window does not destroy itself: whoever owns it does so after the
 * answer.
 */
#include "Views/Panels/PackageConfirmation.h"

#include "Views/Kit/TextLine.h"

#include <gtkmm/application.h>
#include <gtkmm/box.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/label.h>

namespace {
// The limit of 44 characters is the question's too, so a long author or identity asks for no more
// width than the question does.
Gtk::Label* line(const char* name, const char* cssClass, const std::string& text) {
    auto* label = makeTextLine(name, cssClass);
    label->set_text(text);
    label->set_max_width_chars(44);
    return label;
}
} // namespace

PackageConfirmation::PackageConfirmation(Gtk::Window* parent, const PackageSummary& summary) {
    set_name("PackageConfirmation");
    set_title(summary.confirm + " Extension");
    if (parent) {
        set_transient_for(*parent);
        if (auto application = parent->get_application())
            set_application(application);
    }
    set_modal(true);
    set_resizable(false);
    set_decorated(false);
    set_default_size(380, -1);
    add_css_class("mivo");
    add_css_class("mivo-sheet");
    add_css_class("mivo-ext-confirm");

    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 6);
    box->set_margin(20);
    // The question holds the package's own names: it wraps, and a very long name is cut.
    auto* question = Gtk::make_managed<Gtk::Label>();
    question->set_name("PackageConfirmationQuestion");
    question->add_css_class("mivo-ext-confirm-question");
    question->set_text(summary.question);
    question->set_xalign(0);
    question->set_wrap(true);
    question->set_wrap_mode(Pango::WrapMode::WORD_CHAR);
    question->set_lines(3);
    question->set_ellipsize(Pango::EllipsizeMode::END);
    question->set_max_width_chars(44);
    box->append(*question);
    box->append(*line("PackageConfirmationAuthor", "mivo-ext-confirm-detail", summary.author));
    box->append(*line("PackageConfirmationIdentity", "mivo-ext-confirm-detail", summary.identity));
    auto* carries = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 2);
    carries->set_name("PackageConfirmationCarries");
    carries->set_margin_top(8);
    for (const auto& what : summary.carries)
        carries->append(*line("PackageConfirmationCarry", "mivo-ext-confirm-carry", "\u2022 " + what));
    box->append(*carries);

    auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    buttons->set_halign(Gtk::Align::END);
    buttons->set_margin_top(14);
    m_cancel = Gtk::make_managed<Gtk::Button>("Cancel");
    m_cancel->set_name("PackageConfirmationCancel");
    m_cancel->add_css_class("mivo-vault-cancel");
    m_cancel->signal_clicked().connect([this] { answer(false); });
    buttons->append(*m_cancel);
    m_install = Gtk::make_managed<Gtk::Button>(summary.confirm);
    m_install->set_name("PackageConfirmationInstall");
    m_install->add_css_class("mivo-vault-save");
    m_install->signal_clicked().connect([this] { answer(true); });
    buttons->append(*m_install);
    box->append(*buttons);
    set_child(*box);

    // Return takes the default, which is Cancel.
    set_default_widget(*m_cancel);
    set_focus(*m_cancel);
    auto keys = Gtk::EventControllerKey::create();
    // The false after the handler connects it ahead of the default one. True for Escape ends the
    // key's handling here; other keys return false and are handled as usual.
    keys->signal_key_pressed().connect(
        [this](guint keyval, guint, Gdk::ModifierType) {
            if (keyval != GDK_KEY_Escape)
                return false;
            answer(false);
            return true;
        },
        false);
    add_controller(keys);
    // Returning true marks the request as handled, so GTK's default handler, which would destroy
    // the window, does not run while its owner still holds it.
    signal_close_request().connect(
        [this] {
            answer(false);
            return true;
        },
        false);
}

// The flag is set before hiding and emitting, because either can lead back here: a close request
// after Install finds m_answered true and returns, so the true already sent is not followed by a
// false.
void PackageConfirmation::answer(bool install) {
    if (m_answered)
        return;
    m_answered = true;
    set_visible(false);
    answered.emit(install);
}
