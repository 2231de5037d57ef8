#pragma once

#include "Models/Browsing/StartPage.h"
#include "Models/Farm/PhoneFarm.h"
#include "Views/Farm/PhoneFrameView.h"
#include "Views/Kit/ListReconciler.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/TransitionRowBox.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <memory>
#include <string>
#include <vector>

class BroadcastBar;
class FarmExtensionManager;
class SymbolView;
class WindowState;

// The phone farm screen, over the whole window: a header (the phone count, "Save Sessions", the
// broadcast bar, the farm extensions, "Add Device", close) and a grid of four phones a page with
// its page bar. It is made afresh each time the farm is presented, so every showing starts with
// two new phones on page 1 and sessions unsaved; only the phones of the page shown have frames
// and web views.
class PhoneFarmView : public Surface {
public:
    static constexpr double shellW = 310;

    // The start address is the start page but in tests.
    PhoneFarmView(FarmExtensionManager& farmExtensions, WindowState& window,
                  std::string startAddress = kStartPageAddress);
    PhoneFarmView(const PhoneFarmView&) = delete;
    PhoneFarmView& operator=(const PhoneFarmView&) = delete;

    PhoneFarm& farm() { return m_farm; }

    // For tests: the parts a user sees and acts on.
    std::vector<PhoneFrameView*> frames() const { return m_frames.rows(); }
    Gtk::Label& countLabel() { return *m_count; }
    Gtk::Button& sessionsButton() { return *m_sessions; }
    Gtk::Label& sessionsLabel() { return *m_sessionsText; }
    BroadcastBar& broadcastBar() { return *m_broadcast; }
    Gtk::Button& farmExtensionsButton() { return *m_extensionsButton; }
    // The badge with the number of enabled farm extensions; hidden with none.
    Gtk::Widget& extensionsBadge() { return *m_badge; }
    Gtk::Label& badgeLabel() { return *m_badgeText; }
    Gtk::Button& addButton() { return *m_add; }
    Gtk::Button& closeButton() { return *m_close; }
    Gtk::ScrolledWindow& grid() { return *m_scroller; }
    Gtk::Widget& pageBar() { return *m_pageBar; }
    Gtk::Label& pageLabel() { return *m_pageText; }
    Gtk::Button& previousPageButton() { return *m_previous; }
    Gtk::Button& nextPageButton() { return *m_next; }

protected:
    // The keyboard leaves the page under the farm.
    void on_map() override;

private:
    Gtk::Widget* makeHeader();
    Gtk::Widget* makeGrid();
    Gtk::Widget* makePageBar();
    PhoneFrameView* makeFrame(const std::shared_ptr<PhoneSlot>& slot);
    void refresh();
    void refreshSelection();
    void refreshSessions();
    void refreshExtensionsButton();
    void refreshPageBar();

    FarmExtensionManager& m_farmExtensions;
    WindowState& m_window;
    PhoneFarm m_farm;
    Gtk::Label* m_count = nullptr;
    Gtk::Button* m_sessions = nullptr;
    Surface* m_sessionsFace = nullptr;
    SymbolView* m_sessionsSymbol = nullptr;
    Gtk::Label* m_sessionsText = nullptr;
    BroadcastBar* m_broadcast = nullptr;
    Gtk::Button* m_extensionsButton = nullptr;
    Surface* m_extensionsTile = nullptr;
    SymbolView* m_extensionsSymbol = nullptr;
    Gtk::Widget* m_badge = nullptr;
    Gtk::Label* m_badgeText = nullptr;
    Gtk::Button* m_add = nullptr;
    Gtk::Button* m_close = nullptr;
    Gtk::ScrolledWindow* m_scroller = nullptr;
    TransitionRowBox* m_gridRow;
    TransitionRowBox* m_gridArea = nullptr;
    TransitionBin* m_pageBar = nullptr;
    Gtk::Label* m_pageText = nullptr;
    Gtk::Button* m_previous = nullptr;
    Gtk::Button* m_next = nullptr;
    SymbolView* m_previousSymbol = nullptr;
    SymbolView* m_nextSymbol = nullptr;
    ListReconciler<std::shared_ptr<PhoneSlot>, Uuid, PhoneFrameView> m_frames;
};
