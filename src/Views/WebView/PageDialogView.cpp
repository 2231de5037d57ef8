/*
 * Lays out one page dialog as a vertical box and holds the user's choice until it is read. The
 * constructor stacks the title, the message, a field for prompts only, and the buttons. The
 * buttons and the field's Enter all end in choose(), which records the choice and emits
 * closeRequested; answer() then turns the recorded state into the page's result.
 */
#include "Views/WebView/PageDialogView.h"

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

PageDialogView::PageDialogView(const PageDialogRequest& request)
    : Gtk::Box(Gtk::Orientation::VERTICAL, 8), m_kind(request.kind) {
    set_name("PageDialogView");
    set_margin(16);
    append(*makeTitle(request));
    append(*makeMessage(request));
    if (m_kind == PageDialogRequest::Kind::prompt)
        append(*makeField(request));
    append(*makeButtons());
}

Gtk::Widget* PageDialogView::makeTitle(const PageDialogRequest& request) {
    auto* title = Gtk::make_managed<Gtk::Label>();
    title->set_text(request.title);
    title->add_css_class("title-4");
    title->set_xalign(0);
    return title;
}

Gtk::Widget* PageDialogView::makeMessage(const PageDialogRequest& request) {
    // Page text is plain text: set_text never reads markup.
    auto* message = Gtk::make_managed<Gtk::Label>();
    message->set_text(request.message);
    message->set_wrap(true);
    message->set_max_width_chars(60);
    message->set_xalign(0);
    message->set_selectable(true);
    return message;
}

Gtk::Widget* PageDialogView::makeField(const PageDialogRequest& request) {
    // Managed, so the box owns the entry once it is appended and m_field is a plain pointer. It
    // stays null for alerts and confirms, which firstFocus() and answer() test for.
    m_field = Gtk::make_managed<Gtk::Entry>();
    m_field->set_text(request.defaultText);
    m_field->set_size_request(260, 24);
    m_field->signal_activate().connect([this] { choose(true); });
    return m_field;
}

Gtk::Widget* PageDialogView::makeButtons() {
    auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
    buttons->set_halign(Gtk::Align::END);
    if (m_kind != PageDialogRequest::Kind::alert) {
        auto* cancel = Gtk::make_managed<Gtk::Button>("Cancel");
        cancel->signal_clicked().connect([this] { choose(false); });
        buttons->append(*cancel);
    }
    m_ok = Gtk::make_managed<Gtk::Button>("OK");
    m_ok->add_css_class("suggested-action");
    m_ok->signal_clicked().connect([this] { choose(true); });
    buttons->append(*m_ok);
    return buttons;
}

Gtk::Widget& PageDialogView::firstFocus() {
    if (m_field)
        return *m_field;
    return *m_ok;
}

void PageDialogView::choose(bool confirmed) {
    // Stored before the signal goes out, so a handler that calls answer() reads the new choice.
    m_confirmed = confirmed;
    closeRequested.emit();
}

PageDialogAnswer PageDialogView::answer() const {
    PageDialogAnswer answer;
    answer.confirmed = m_confirmed;
    // A prompt confirmed with an emptied field gives an empty string; one cancelled, or closed
    // with no choice made, gives no text.
    if (m_confirmed && m_field)
        answer.text = std::string(m_field->get_text());
    return answer;
}
