#include "Views/WebView/WindowPageDialogPresenter.h"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <memory>

namespace {
// One open dialog; it deletes itself once answered.
class PageDialogWindow : public Gtk::Window {
public:
    PageDialogWindow(const PageDialogRequest& request, std::function<void(const PageDialogAnswer&)> answer)
        : m_kind(request.kind), m_answer(std::move(answer)) {
        // Not modal: a modal window would take the main window's input and its close request, so
        // a page asking again and again would trap the window. The tab closes it when it goes.
        set_resizable(false);
        set_title(request.title);
        auto* box = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL, 8);
        box->set_margin(16);
        // Page text is plain text: set_text never reads markup.
        auto* title = Gtk::make_managed<Gtk::Label>();
        title->set_text(request.title);
        title->add_css_class("title-4");
        title->set_xalign(0);
        auto* message = Gtk::make_managed<Gtk::Label>();
        message->set_text(request.message);
        message->set_wrap(true);
        message->set_max_width_chars(60);
        message->set_xalign(0);
        message->set_selectable(true);
        box->append(*title);
        box->append(*message);
        if (m_kind == PageDialogRequest::Kind::prompt) {
            m_entry.set_text(request.defaultText);
            m_entry.set_size_request(260, 24);
            m_entry.signal_activate().connect([this] { finish(true); });
            box->append(m_entry);
        }
        auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 8);
        buttons->set_halign(Gtk::Align::END);
        if (m_kind != PageDialogRequest::Kind::alert) {
            auto* cancel = Gtk::make_managed<Gtk::Button>("Cancel");
            cancel->signal_clicked().connect([this] { finish(false); });
            buttons->append(*cancel);
        }
        auto* ok = Gtk::make_managed<Gtk::Button>("OK");
        ok->add_css_class("suggested-action");
        ok->signal_clicked().connect([this] { finish(true); });
        buttons->append(*ok);
        box->append(*buttons);
        set_child(*box);
        set_default_widget(*ok);
        signal_close_request().connect(
            [this] {
                finish(false);
                return true;
            },
            false);
    }

    ~PageDialogWindow() override { *m_self = nullptr; }

    // Answers as Cancel would, while the dialog is open; empty once the dialog is gone.
    PageDialogPresenter::Close closer() const {
        return [self = m_self] {
            if (*self)
                (*self)->finish(false);
        };
    }

private:
    void finish(bool confirmed) {
        if (!m_answer)
            return;
        PageDialogAnswer answer;
        answer.confirmed = confirmed;
        if (confirmed && m_kind == PageDialogRequest::Kind::prompt)
            answer.text = std::string(m_entry.get_text());
        auto reply = std::move(m_answer);
        m_answer = nullptr;
        hide();
        reply(answer);
        // Deleted on a later turn, outside the signal that is running now.
        Glib::signal_idle().connect_once([this] { delete this; });
    }

    PageDialogRequest::Kind m_kind;
    std::function<void(const PageDialogAnswer&)> m_answer;
    Gtk::Entry m_entry;
    std::shared_ptr<PageDialogWindow*> m_self = std::make_shared<PageDialogWindow*>(this);
};
} // namespace

PageDialogPresenter::Close
WindowPageDialogPresenter::present(const PageDialogRequest& request, GtkWidget* origin,
                                   std::function<void(const PageDialogAnswer&)> answer) {
    auto* window = new PageDialogWindow(request, std::move(answer));
    if (origin)
        if (GtkRoot* root = gtk_widget_get_root(origin); root && GTK_IS_WINDOW(root)) {
            gtk_window_set_transient_for(window->gobj(), GTK_WINDOW(root));
            // One of the application's windows, so the shortcuts act while it has the keys.
            if (GtkApplication* application = gtk_window_get_application(GTK_WINDOW(root)))
                gtk_window_set_application(window->gobj(), application);
        }
    window->present();
    return window->closer();
}
