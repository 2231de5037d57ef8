#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <sigc++/sigc++.h>

#include <string>

class Surface;

// The farm header's field that sends one address to every phone: Return, or its send button
// (there only while the field holds text), asks for the broadcast. The text stays afterwards.
class BroadcastBar : public Gtk::Box {
public:
    static constexpr int maxWidth = 280;

    BroadcastBar();

    Gtk::Entry& field() { return *m_field; }
    Gtk::Button& sendButton() { return *m_send; }

    sigc::signal<void(const std::string& text)> broadcastRequested;

private:
    void refresh();
    void send();

    Gtk::Entry* m_field = nullptr;
    Gtk::Button* m_send = nullptr;
};
