/*
 * Keeps a key controller on each of the application's windows and on the popovers shown in them,
 * and turns matching presses into handler calls. Windows arrive through the application's signals
 * and popovers through a hook on the map signal; both paths end in addController, which records
 * the controller so that it can be taken off later. A press goes from onKeyPressed through
 * matchShortcut to the main queue, which calls the handler.
 */
#include "Views/Window/ShortcutMonitor.h"

#include "Platform/MainQueue.h"

#include <gtkmm/window.h>

#include <algorithm>

ShortcutMonitor::ShortcutMonitor(Gtk::Application& application, ShortcutHandler& handler)
    : m_application(application), m_handler(handler) {
    // Windows already added send no further signal, so they are picked up here.
    for (Gtk::Window* window : application.get_windows())
        watch(window);
    m_windowAdded = application.signal_window_added().connect(sigc::mem_fun(*this, &ShortcutMonitor::watch));
    m_windowRemoved =
        application.signal_window_removed().connect(sigc::mem_fun(*this, &ShortcutMonitor::forget));
    // Popovers are made anywhere in the windows' trees, and context menus anew each time: each
    // one is seen as it is mapped.
    m_mapSignal = g_signal_lookup("map", GTK_TYPE_WIDGET);
    m_mapHook = g_signal_add_emission_hook(
        m_mapSignal, 0,
        [](GSignalInvocationHint*, guint, const GValue* values, gpointer monitor) -> gboolean {
            auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
            if (GTK_IS_POPOVER(widget))
                static_cast<ShortcutMonitor*>(monitor)->popoverShown(widget);
            // TRUE keeps the hook installed; FALSE would remove it after the first widget mapped.
            return TRUE;
        },
        this, nullptr);
}

ShortcutMonitor::~ShortcutMonitor() {
    // The hook holds a plain pointer to this monitor, so it must not outlive it.
    g_signal_remove_emission_hook(m_mapSignal, m_mapHook);
    m_windowAdded.disconnect();
    m_windowRemoved.disconnect();
    for (auto& controller : m_controllers)
        if (Gtk::Widget* widget = controller->get_widget())
            widget->remove_controller(controller);
}

void ShortcutMonitor::watch(Gtk::Window* window) {
    if (window)
        addController(*window);
}

void ShortcutMonitor::forget(Gtk::Window* window) {
    // Detaching happens inside the test, while the list still holds its reference to the
    // controller.
    std::erase_if(m_controllers, [window](const Glib::RefPtr<Gtk::EventControllerKey>& controller) {
        if (controller->get_widget() != window)
            return false;
        window->remove_controller(controller);
        return true;
    });
}

void ShortcutMonitor::popoverShown(GtkWidget* popover) {
    // Only the application's own windows' popovers, each once.
    GtkRoot* root = gtk_widget_get_root(popover);
    auto windows = m_application.get_windows();
    if (!root || std::none_of(windows.begin(), windows.end(),
                              [root](Gtk::Window* window) { return GTK_ROOT(window->gobj()) == root; }))
        return;
    // The controllers of popovers that have gone are dropped on the way.
    std::erase_if(m_controllers, [](const Glib::RefPtr<Gtk::EventControllerKey>& controller) {
        return !controller->get_widget();
    });
    // A popover is mapped again each time it opens; without this check every opening would add
    // another controller.
    if (std::any_of(m_controllers.begin(), m_controllers.end(), [popover](const auto& controller) {
            return controller->get_widget() && controller->get_widget()->gobj() == popover;
        }))
        return;
    addController(*Glib::wrap(popover));
}

void ShortcutMonitor::addController(Gtk::Widget& widget) {
    auto controller = Gtk::EventControllerKey::create();
    controller->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
    // False connects ahead of the default handler, so that the returned value can stop the press.
    controller->signal_key_pressed().connect(sigc::mem_fun(*this, &ShortcutMonitor::onKeyPressed), false);
    widget.add_controller(controller);
    m_controllers.push_back(controller);
}

bool ShortcutMonitor::onKeyPressed(guint keyval, guint, Gdk::ModifierType state) {
    auto shortcut = matchShortcut(keyval, static_cast<GdkModifierType>(state));
    if (!shortcut)
        return false;
    // The shortcut is copied into the task, since the local optional is gone when it runs.
    MainQueue::post(m_life.guard([this, action = *shortcut] { m_handler.perform(action); }));
    return true;
}
