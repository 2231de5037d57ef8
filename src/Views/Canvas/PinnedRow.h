#pragma once

#include "Models/Browsing/BrowserViewModel.h"
#include "Models/Extensions/MivoExtension.h"
#include "Views/Kit/ListReconciler.h"

#include <gtkmm/box.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ExtensionManager;
class PinnedExtensionButton;

// The tab strip's buttons of the pinned on-demand extensions, one per extension id in the list's
// order. A button is kept while its extension stays pinned, so an open popover survives a change
// elsewhere in the list; one whose extension gained or lost its popup page is made anew. A click
// runs the extension in the space's active tab; a popup button shows the extension's popup page
// for that tab, one popup open at a time.
class PinnedRow : public Gtk::Box {
public:
    PinnedRow(ExtensionManager& extensions, std::shared_ptr<BrowserViewModel> viewModel);

    std::vector<PinnedExtensionButton*> buttons() const { return m_buttons.rows(); }
    // The pinned extension whose popup is open.
    const std::optional<std::string>& activePopupExt() const { return m_activePopupExt; }
    void setActivePopupExt(std::optional<std::string> id);

protected:
    // The gaps between the buttons take no clicks: a press there moves the window.
    bool contains_vfunc(double, double) const override { return false; }

private:
    void refresh();
    PinnedExtensionButton* makeButton(const MivoExtension& extension);
    // The record as it is now, not as its button was made.
    const MivoExtension* extension(const std::string& id) const;
    void run(const std::string& id);
    void popupToggled(const std::string& id, bool open);
    Gtk::Widget* makePopupContent(const std::string& id);

    ExtensionManager& m_extensions;
    std::shared_ptr<BrowserViewModel> m_viewModel;
    std::optional<std::string> m_activePopupExt;
    ListReconciler<MivoExtension, std::string, PinnedExtensionButton> m_buttons;
};
