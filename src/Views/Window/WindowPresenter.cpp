/*
 * Makes the widgets on screen match the window state's set of presentations. The constructor ties
 * refresh() to the state's `changed` signal and runs it once, and each step then compares what is
 * wanted with what is already held and acts only on a difference, so running it again is harmless.
 * Closing takes the same path backwards: a sheet's close request only clears its presentation in
 * the state, and the refresh that follows takes the sheet down. Sheets are tracked in a map, the
 * farm by a pointer, and the downloads panel by its own content.
 */
#include "Views/Window/WindowPresenter.h"

#include "Views/Farm/PhoneFarmView.h"
#include "Views/Kit/Palette.h"
#include "Views/Kit/SharedPanel.h"
#include "Views/Kit/Surface.h"
#include "Views/Kit/TransitionBin.h"
#include "Views/Panels/AboutView.h"
#include "Views/Panels/DownloadsView.h"
#include "Views/Panels/ExtensionLoaderView.h"
#include "Views/Panels/FarmExtensionLoaderView.h"
#include "Views/Panels/HistoryView.h"
#include "Views/Panels/SettingsView.h"
#include "Views/Panels/VaultView.h"
#include "Views/Sidebar/AddGroupSheet.h"
#include "Views/Sidebar/AddProfileSheet.h"
#include "Views/State/WindowState.h"

#include <glibmm/main.h>

namespace {
template <typename View>
std::unique_ptr<Sheet> sheetOf(Gtk::Window& parent, const Sheet::Style& style, View* view) {
    // The view is dereferenced unchecked, so it must not be null. Callers pass a Gtk::make_managed
    // widget, which belongs to the parent that adopts it and is not deleted here.
    auto sheet = std::make_unique<Sheet>(parent, style);
    sheet->setContent(*view);
    return sheet;
}

// The downloads panel in the frame it is shown in: clipped to a rounded rectangle, with a soft
// shadow. Where it lies is the canvas's.
std::unique_ptr<Gtk::Widget> framedDownloadsPanel(DownloadManager& downloads) {
    auto frame = std::make_unique<Surface>();
    frame->set_name("DownloadsPanel");
    frame->setShape(Squircle(12));
    frame->setFills({Palette::mivoCard.rgba()});
    frame->setShadows({{Gdk::RGBA(0, 0, 0, 0.4), 16, 0, 4}});
    frame->setClipsChild(true);
    frame->setChild(Gtk::make_managed<DownloadsView>(downloads));
    return frame;
}
} // namespace

WindowPresenter::WindowPresenter(Gtk::Window& window, WindowState& state, Places places, Services services)
    : m_window(window), m_state(state), m_services(services), m_places(places) {
    // The presenter is a sigc::trackable, so this connection ends with it and a later change
    // cannot call into a destroyed object.
    m_state.changed.connect(sigc::mem_fun(*this, &WindowPresenter::refresh));
    // Shows whatever was already presented before the presenter existed, since no signal will come
    // for that.
    refresh();
}

WindowPresenter::~WindowPresenter() {
    for (auto& [presentation, sheet] : m_sheets)
        sheet->destroy();
    // Sheets hidden shortly before the end may still be waiting for their idle call. That call is
    // bound to a trackable object and is dropped with it, so they are destroyed here.
    for (auto& sheet : m_leavingSheets)
        sheet->destroy();
}

// The pointer is borrowed. A sheet on its way out has already left the map, so this gives null for
// it even before the object is gone.
Sheet* WindowPresenter::sheet(Presentation presentation) const {
    auto found = m_sheets.find(presentation);
    return found != m_sheets.end() ? found->second.get() : nullptr;
}

void WindowPresenter::refresh() {
    // The farm's extensions sheet belongs to the farm and goes with it; dismissing it tells again.
    if (m_state.isPresented(Presentation::farmExtensions) && !m_state.isPresented(Presentation::phoneFarm)) {
        m_state.dismiss(Presentation::farmExtensions);
        // The dismissal has already led to a refresh of its own with the flag cleared, so going on
        // here would only repeat that work.
        return;
    }
    // Every presentation in this list needs a case in makeSheet() that returns a sheet, because
    // refreshSheet() uses the result without a check.
    for (Presentation presentation : sheetPresentations)
        refreshSheet(presentation);
    refreshCover();
    refreshDownloads();
}

std::unique_ptr<Sheet> WindowPresenter::makeSheet(Presentation presentation) {
    switch (presentation) {
    case Presentation::about:
        return sheetOf(m_window,
                       {"AboutSheet", AboutView::windowTitle, AboutView::panelWidth, AboutView::panelHeight},
                       Gtk::make_managed<AboutView>());
    case Presentation::extensions:
        return sheetOf(m_window,
                       {"ExtensionsSheet", ExtensionLoaderView::windowTitle, ExtensionPanel::panelWidth,
                        ExtensionPanel::panelHeight},
                       Gtk::make_managed<ExtensionLoaderView>(m_services.extensions));
    case Presentation::farmExtensions:
        return sheetOf(m_window,
                       {"FarmExtensionsSheet", FarmExtensionLoaderView::windowTitle,
                        ExtensionPanel::panelWidth, ExtensionPanel::panelHeight},
                       Gtk::make_managed<FarmExtensionLoaderView>(m_services.farmExtensions));
    case Presentation::settings:
        return sheetOf(m_window,
                       {"SettingsWindow", SettingsView::windowTitle, SettingsView::panelWidth,
                        SettingsView::panelHeight, Sheet::Kind::window},
                       Gtk::make_managed<SettingsView>(m_services.settings));
    // Both show the space selected when they open, or none.
    case Presentation::history:
        return sheetOf(
            m_window,
            {"HistorySheet", HistoryView::windowTitle, HistoryView::panelWidth, HistoryView::panelHeight},
            Gtk::make_managed<HistoryView>(HistoryView::Services{m_services.history, m_services.profiles},
                                           m_state, m_state.selectedProfileID()));
    case Presentation::vault:
        return sheetOf(
            m_window, {"VaultSheet", VaultView::windowTitle, VaultView::panelWidth, VaultView::panelHeight},
            Gtk::make_managed<VaultView>(VaultView::Services{m_services.vault, m_services.profiles},
                                         m_state.selectedProfileID()));
    // The sidebar's sheets add through the space manager themselves and take nothing back.
    case Presentation::addProfile:
        return sheetOf(m_window,
                       {"AddProfileWindow", AddProfileSheet::windowTitle, AddProfileSheet::sheetWidth, -1},
                       Gtk::make_managed<AddProfileSheet>(m_services.profiles));
    case Presentation::addGroup:
        return sheetOf(m_window,
                       {"AddGroupWindow", AddGroupSheet::windowTitle, AddGroupSheet::sheetWidth, -1},
                       Gtk::make_managed<AddGroupSheet>(m_services.profiles));
    case Presentation::phoneFarm:
    case Presentation::downloads:
        break;
    }
    // The farm and the downloads are not sheets: refreshCover() and refreshDownloads() show them.
    return nullptr;
}

void WindowPresenter::refreshSheet(Presentation presentation) {
    bool wanted = m_state.isPresented(presentation);
    auto found = m_sheets.find(presentation);
    // Wanted and held, or neither: nothing to do. An open sheet therefore keeps its view, and what
    // was typed in it, when some other presentation changes.
    if (wanted == (found != m_sheets.end()))
        return;
    if (wanted) {
        auto& sheet = m_sheets[presentation] = makeSheet(presentation);
        // Closing does not touch the map here; it clears the flag, and the next refresh finds a
        // sheet that is held but no longer wanted.
        sheet->closeRequested.connect(
            sigc::bind(sigc::mem_fun(m_state, &WindowState::dismiss), presentation));
        sheet->present();
        return;
    }
    // It may be one of its own handlers asking: it is hidden now and goes once that has returned.
    found->second->set_visible(false);
    // Out of the map at once, so presenting the same thing again before the idle call runs builds
    // a new sheet beside the leaving one.
    m_leavingSheets.push_back(std::move(found->second));
    m_sheets.erase(found);
    Glib::signal_idle().connect_once(sigc::mem_fun(*this, &WindowPresenter::dropLeavingSheets));
}

// Clears everything gathered so far. If two sheets close in one turn, the first idle call drops
// both and the second finds the list empty.
void WindowPresenter::dropLeavingSheets() {
    m_leavingSheets.clear();
}

void WindowPresenter::refreshCover() {
    TransitionBin* layer = m_places.cover;
    if (!layer)
        return;
    bool wanted = m_state.isPresented(Presentation::phoneFarm);
    // The pointer and not the layer's child tells whether the farm is presented, because the child
    // stays in the layer while it is leaving.
    if (wanted == (m_coverView != nullptr))
        return;
    if (!wanted) {
        // The farm leaves with its layer and goes once it has left.
        m_coverView = nullptr;
        // The callback holds only the layer, which outlives the presenter, so it does not depend
        // on the presenter still being there when the leaving ends.
        layer->leave([layer] {
            layer->set_visible(false);
            layer->setChild(nullptr);
        });
        return;
    }
    // Each appearance builds the farm afresh.
    auto* farm = Gtk::make_managed<PhoneFarmView>(m_services.farmExtensions, m_state);
    // Recorded before the layer gets the view, so a refresh arriving from here on finds the farm
    // as wanted and returns instead of building a second one.
    m_coverView = farm;
    layer->setChild(farm);
    layer->set_visible(true);
    layer->enter();
}

void WindowPresenter::refreshDownloads() {
    bool wanted = m_state.isPresented(Presentation::downloads);
    // The panel's content is itself the record of what is shown, so no member has to be kept in
    // step with it.
    if (wanted == (m_places.downloads.content() != nullptr))
        return;
    m_places.downloads.setContent(wanted ? framedDownloadsPanel(m_services.downloads) : nullptr);
}
