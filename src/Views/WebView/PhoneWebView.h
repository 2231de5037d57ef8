#pragma once

#include "Models/Farm/PhoneSlot.h"

#include "Views/Kit/ChildHost.h"

#include <webkit/webkit.h>

#include <memory>
#include <string>

class EngineWebView;
class FarmExtensionManager;
class PhoneWebViewCoordinator;

// The web view of one phone, made when its frame comes on screen and let go with it. It is bare:
// a session of its own (or the engine's default one, which no space uses, when sessions are
// saved), the phone's user agent, and no script but the farm extensions the phone has not
// switched off. The page is laid out at the phone's width by the engine's own zoom, so text stays
// sharp and input needs no mapping.
class PhoneWebView : public ChildHost {
public:
    struct Display {
        double width = 0;
        double height = 0;
        double zoom = 1;
    };

    PhoneWebView(std::shared_ptr<PhoneSlot> slot, const FarmExtensionManager& farmExtensions, Display display,
                 bool persistSessions);
    ~PhoneWebView() override;
    PhoneWebView(const PhoneWebView&) = delete;
    PhoneWebView& operator=(const PhoneWebView&) = delete;

    // Keeps the size and the zoom in step; changes below a point, or a zoom change below 0.001,
    // leave the web view as it is.
    void setDisplay(Display display);
    const Display& display() const { return m_display; }

    const std::shared_ptr<PhoneSlot>& slot() const { return m_slot; }
    WebKitWebView* webView() const;
    bool persistsSessions() const { return m_persistSessions; }

protected:
    // Exactly the display's size, whatever the page would like.
    void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                       int& minimumBaseline, int& naturalBaseline) const override;
    void size_allocate_vfunc(int width, int height, int baseline) override;
    // The focus goes to the page.
    bool grab_focus_vfunc() override;

private:
    std::shared_ptr<PhoneSlot> m_slot;
    Display m_display;
    bool m_persistSessions;
    std::shared_ptr<EngineWebView> m_engine;
    std::shared_ptr<PhoneWebViewCoordinator> m_coordinator;
    Gtk::Widget* m_hosted = nullptr;
};
