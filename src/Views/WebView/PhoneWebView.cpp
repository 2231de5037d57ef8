/*
 * Builds one phone's web view and fits it into the widget tree at a fixed size. The constructor
 * turns the slot's settings into an engine configuration, gives the slot a coordinator as its
 * link, hosts the engine's widget and then loads the slot's address. Later display changes come
 * through setDisplay, which asks for a new layout when the size moves and passes the zoom straight
 * to the engine.
 */
#include "Views/WebView/PhoneWebView.h"

#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Settings/UserAgents.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Views/WebView/EngineUserContent.h"
#include "Views/WebView/EngineWebView.h"
#include "Views/WebView/PhoneWebViewCoordinator.h"

#include <cmath>

namespace {
WebViewConfiguration phoneConfiguration(const std::set<std::string>& disabled,
                                        const FarmExtensionManager& farmExtensions, bool persistSessions) {
    WebViewConfiguration configuration =
        makeBaseWebViewConfiguration(persistSessions ? engineDefaultStore() : engineEphemeralStore());
    configuration.userAgent = kPhoneUserAgent;
    WebKitSettings* settings = configuration.settings.get();
    webkit_settings_set_user_agent(settings, configuration.userAgent.c_str());
    webkit_settings_set_enable_developer_extras(settings, TRUE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, TRUE);
    // The extensions go into the content manager before the view exists, so its first page already
    // has them.
    EngineUserContent content(configuration.userContentManager.get());
    farmExtensions.apply(content, disabled);
    return configuration;
}

// Rounds to the nearest whole pixel, halves away from zero: 375.4 gives 375 and 375.5 gives 376.
int pixels(double points) {
    return static_cast<int>(std::lround(points));
}
} // namespace

PhoneWebView::PhoneWebView(std::shared_ptr<PhoneSlot> slot, const FarmExtensionManager& farmExtensions,
                           Display display, bool persistSessions)
    : m_slot(std::move(slot)), m_display(display), m_persistSessions(persistSessions) {
    set_name("PhoneWebView");
    m_engine = std::make_shared<EngineWebView>(
        phoneConfiguration(m_slot->disabledExtensions(), farmExtensions, persistSessions));
    WebKitWebView* view = m_engine->view();
    // A page without a background of its own shows on white, as on a phone; an opaque page also
    // keeps the drawing policy the display chose (see DrawingPolicy.h).
    GdkRGBA white = {1, 1, 1, 1};
    webkit_web_view_set_background_color(view, &white);
    webkit_web_view_set_zoom_level(view, m_display.zoom);
    // The coordinator connects its signal handlers when made, so this must come before the load
    // below or the start of the first page could go unreported.
    m_coordinator = std::make_shared<PhoneWebViewCoordinator>(m_slot, m_engine);
    m_slot->setWebView(m_coordinator);

    m_hosted = Glib::wrap(GTK_WIDGET(view));
    setChild(m_hosted);
    set_halign(Gtk::Align::START);
    set_valign(Gtk::Align::START);

    if (auto url = m_slot->address())
        m_coordinator->load(*url, PhoneSlot::kLoadTimeoutSeconds);
}

PhoneWebView::~PhoneWebView() {
    // The phone's link empties with its web view.
    m_coordinator.reset();
    // Stopped only after the coordinator is let go: its handlers are disconnected by then, so the
    // cancelled load is not reported to the phone as a failure.
    webkit_web_view_stop_loading(m_engine->view());
}

WebKitWebView* PhoneWebView::webView() const {
    return m_engine->view();
}

void PhoneWebView::setDisplay(Display display) {
    // The comparison is with the size last applied, so small steps add up: from 300, a width of
    // 300.6 is ignored and a following 301.2 is applied.
    if (std::abs(display.width - m_display.width) > 1.0 ||
        std::abs(display.height - m_display.height) > 1.0) {
        m_display.width = display.width;
        m_display.height = display.height;
        queue_resize();
    }
    if (std::abs(display.zoom - m_display.zoom) > 0.001) {
        m_display.zoom = display.zoom;
        webkit_web_view_set_zoom_level(webView(), display.zoom);
    }
}

void PhoneWebView::measure_vfunc(Gtk::Orientation orientation, int, int& minimum, int& natural,
                                 int& minimumBaseline, int& naturalBaseline) const {
    minimum = natural =
        pixels(orientation == Gtk::Orientation::HORIZONTAL ? m_display.width : m_display.height);
    minimumBaseline = naturalBaseline = -1;
}

void PhoneWebView::size_allocate_vfunc(int width, int height, int baseline) {
    if (m_hosted)
        m_hosted->size_allocate(Gtk::Allocation(0, 0, width, height), baseline);
}

bool PhoneWebView::grab_focus_vfunc() {
    return m_hosted && m_hosted->grab_focus();
}
