#include "Views/Canvas/TabViewStack.h"

#include "Models/Spaces/ProfileManager.h"
#include "Views/Canvas/SpaceRecord.h"
#include "Views/WebView/BrowserWebView.h"

#include <gtkmm/root.h>

#include <algorithm>
#include <set>

TabViewStack::TabViewStack(const Uuid& spaceID, std::shared_ptr<BrowserViewModel> viewModel,
                           BrowserWebViewServices& services)
    : m_spaceID(spaceID), m_viewModel(std::move(viewModel)), m_services(services) {
    set_name("TabViewStack");
    set_hexpand(true);
    set_vexpand(true);
    m_viewModel->changed.connect(sigc::mem_fun(*this, &TabViewStack::reconcile));
    m_services.configuration.profiles.changed.connect(sigc::mem_fun(*this, &TabViewStack::spaceChanged));
    reconcile();
    // Managed, it would be finalized before its destructor runs: the views leave on destroy.
    signal_destroy().connect(sigc::mem_fun(*this, &TabViewStack::releaseViews));
}

TabViewStack::~TabViewStack() {
    releaseViews();
}

void TabViewStack::releaseViews() {
    // Each view hands its web view back to the pool as it goes.
    for (auto& entry : m_entries)
        entry.view->unparent();
    m_entries.clear();
}

void TabViewStack::spaceChanged() {
    const Profile& space = spaceRecord(m_services.configuration.profiles, m_spaceID, *m_viewModel);
    for (auto& entry : m_entries)
        entry.view->setProfile(space);
}

void TabViewStack::setShown(bool shown) {
    m_shown = shown;
    applyVisibility();
}

bool TabViewStack::isActive(const Entry& entry) const {
    return entry.tab.get() == m_activeTab;
}

void TabViewStack::reconcile() {
    const auto& tabs = m_viewModel->tabs();
    std::set<const BrowserTab*> listed;
    for (const auto& tab : tabs)
        listed.insert(tab.get());

    // Views of tabs that left the list go first, so their web views are pooled for the new ones.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (listed.count(it->tab.get())) {
            ++it;
            continue;
        }
        it->view->unparent();
        it = m_entries.erase(it);
    }

    std::vector<Entry> ordered;
    for (const auto& tab : tabs) {
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& entry) { return entry.tab == tab; });
        if (found != m_entries.end()) {
            ordered.push_back(std::move(*found));
            m_entries.erase(found);
            continue;
        }
        if (std::any_of(ordered.begin(), ordered.end(), [&](const Entry& entry) { return entry.tab == tab; }))
            continue; // the same tab object twice in the list keeps its one view
        auto view = std::make_unique<BrowserWebView>(
            spaceRecord(m_services.configuration.profiles, m_spaceID, *m_viewModel), tab, m_services);
        view->set_parent(*this);
        ordered.push_back({tab, std::move(view)});
    }
    m_entries = std::move(ordered);

    // The list's active tab is the first carrying the active id; a repeated id shows one view.
    BrowserTab* active = m_viewModel->activeTab().get();
    bool activeChanged = active != m_activeTab;
    m_activeTab = active;
    applyVisibility();
    if (activeChanged)
        activeViewChanged.emit();
}

void TabViewStack::applyVisibility() {
    bool focusWasInside = holdsFocus();
    for (auto& entry : m_entries) {
        bool active = isActive(entry);
        entry.view->set_opacity(active ? 1 : 0);
        entry.view->set_can_target(active);
        entry.view->set_can_focus(active && m_shown);
    }
    queue_allocate();
    if (!focusWasInside)
        return;
    // A view that went hidden must not keep the keyboard focus: it moves to the shown one.
    auto* root = get_root();
    auto* focus = root->get_focus();
    BrowserWebView* shown = activeView();
    if (m_shown && shown && focus && (focus == shown || focus->is_ancestor(*shown)))
        return;
    if (!focusActiveView())
        root->unset_focus();
}

bool TabViewStack::holdsFocus() const {
    auto* root = const_cast<TabViewStack*>(this)->get_root();
    auto* focus = root ? root->get_focus() : nullptr;
    return focus && (focus == this || focus->is_ancestor(*const_cast<TabViewStack*>(this)));
}

bool TabViewStack::focusActiveView() {
    BrowserWebView* view = activeView();
    if (!m_shown || !view)
        return false;
    auto* hosted = view->get_first_child();
    return hosted ? hosted->grab_focus() : view->grab_focus();
}

BrowserWebView* TabViewStack::viewOf(const BrowserTab& tab) const {
    for (const auto& entry : m_entries)
        if (entry.tab.get() == &tab)
            return entry.view.get();
    return nullptr;
}

BrowserWebView* TabViewStack::activeView() const {
    return m_activeTab ? viewOf(*m_activeTab) : nullptr;
}

Gtk::SizeRequestMode TabViewStack::get_request_mode_vfunc() const {
    return Gtk::SizeRequestMode::CONSTANT_SIZE;
}

void TabViewStack::measure_vfunc(Gtk::Orientation, int, int& minimum, int& natural, int& minimumBaseline,
                                 int& naturalBaseline) const {
    // The panel takes the size it is given; a page never widens the window.
    minimum = 0;
    natural = 0;
    minimumBaseline = naturalBaseline = -1;
}

void TabViewStack::size_allocate_vfunc(int width, int height, int baseline) {
    for (auto& entry : m_entries) {
        int x = isActive(entry) ? 0 : kHiddenOffset;
        entry.view->size_allocate(Gtk::Allocation(x, 0, width, height), baseline);
    }
}
