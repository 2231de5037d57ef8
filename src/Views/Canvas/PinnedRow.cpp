/*
 * Keeps one button for each pinned extension and holds the id of the one whose popup is open.
 * Changes in the extension manager lead to a refresh that matches buttons to records by id. Clicks
 * and popup content look the extension up again by that id and act on the tab active at that
 * moment. Popovers opened or closed by the user report back, so the stored id and the popovers
 * stay in step.
 */
#include "Views/Canvas/PinnedRow.h"

#include "Models/Extensions/ExtensionManager.h"
#include "Models/Extensions/PinnedExtensions.h"
#include "Views/Canvas/PinnedExtensionButton.h"
#include "Views/Kit/Later.h"
#include "Views/WebView/ExtensionPopupView.h"

#include <algorithm>

PinnedRow::PinnedRow(ExtensionManager& extensions, std::shared_ptr<BrowserViewModel> viewModel)
    : Gtk::Box(Gtk::Orientation::HORIZONTAL, 3), m_extensions(extensions), m_viewModel(std::move(viewModel)),
      m_buttons(*this, {.key = [](const MivoExtension& extension) { return extension.id; },
                        .make = [this](const MivoExtension& extension) { return makeButton(extension); },
                        .update = [](PinnedExtensionButton& button,
                                     const MivoExtension& extension) { button.update(extension); },
                        .fits =
                            [](const PinnedExtensionButton& button, const MivoExtension& extension) {
                                // A button cannot gain or lose its popover after construction, so
                                // a record whose popup page appeared or vanished does not fit its
                                // old button.
                                return extension.popupHTML.has_value() == button.hasPopup();
                            }}) {
    set_name("PinnedExtensions");
    m_extensions.changed.connect(sigc::mem_fun(*this, &PinnedRow::refresh));
    refresh();
}

void PinnedRow::refresh() {
    m_buttons.reconcile(pinnedExtensions(m_extensions.extensions()));
    // An id whose button has left the row is forgotten, so it does not count as open if the
    // extension is pinned again.
    if (m_activePopupExt && !m_buttons.rowOf(*m_activePopupExt))
        m_activePopupExt.reset();
}

// The handlers keep a copy of the id, not the record, since they run long after this reference may
// have gone.
PinnedExtensionButton* PinnedRow::makeButton(const MivoExtension& extension) {
    auto* button = Gtk::make_managed<PinnedExtensionButton>(extension);
    std::string id = extension.id;
    button->clicked.connect([this, id] { run(id); });
    button->popupToggled.connect([this, id](bool open) { popupToggled(id, open); });
    button->setPopupContent([this, id] { return makePopupContent(id); });
    return button;
}

// Searches all extensions, pinned or not, and gives null for an unknown id.
const MivoExtension* PinnedRow::extension(const std::string& id) const {
    const auto& extensions = m_extensions.extensions();
    auto found =
        std::find_if(extensions.begin(), extensions.end(), [&](const auto& e) { return e.id == id; });
    return found != extensions.end() ? &*found : nullptr;
}

void PinnedRow::run(const std::string& id) {
    const MivoExtension* found = extension(id);
    auto tab = m_viewModel->activeTab();
    // Nowhere to run without an active tab whose web view is still there.
    if (!found || !tab || !tab->webView())
        return;
    m_extensions.execute(*found, *tab);
}

// The id is stored before the loop because closing a popover calls back into popupToggled. With
// "a" open and "b" opening, "a" reports its closing when the id is already "b", so it is ignored.
// With no id, nothing matches and every popover closes.
void PinnedRow::setActivePopupExt(std::optional<std::string> id) {
    m_activePopupExt = std::move(id);
    for (auto* button : m_buttons.rows())
        button->setPopupShown(m_activePopupExt == button->extensionId());
}

void PinnedRow::popupToggled(const std::string& id, bool open) {
    if (open) {
        if (m_activePopupExt != id)
            setActivePopupExt(id);
    } else if (m_activePopupExt == id) {
        // Only the popup still recorded as open clears the id; a late closing of an earlier one
        // must not close its successor.
        setActivePopupExt(std::nullopt);
    }
}

// Null, when the extension, its popup page or an active tab is lacking, leaves the popover without
// content.
Gtk::Widget* PinnedRow::makePopupContent(const std::string& id) {
    const MivoExtension* found = extension(id);
    auto tab = m_viewModel->activeTab();
    if (!found || !found->popupHTML || !tab)
        return nullptr;
    auto* view = Gtk::make_managed<ExtensionPopupView>(*found->popupHTML, tab, *m_viewModel);
    // The popup's tab was closed: the popover closes on a later turn, not inside the popup's
    // own notice, since closing it destroys the popup.
    view->tabClosed.connect([this, id] {
        later(*this, [this, id] {
            // By that later turn another popup may be the open one, so the id is checked again.
            if (m_activePopupExt == id)
                setActivePopupExt(std::nullopt);
        });
    });
    return view;
}
