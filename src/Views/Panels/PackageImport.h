#pragma once

#include "Models/Extensions/MivoExtension.h"
#include "Views/Kit/TransitionRowBox.h"
#include "Views/Panels/ExtensionShelf.h"

#include <gtkmm/button.h>

#include <memory>
#include <optional>
#include <string>

class FeedbackBanner;
class PackageConfirmation;
class PackageOpenPanel;
class Sheet;
struct PackageSummary;

// The import section of an extensions panel: its button opens the open dialog; a chosen package
// is read (refused unread when it is no regular file or too large) and, once the user confirms
// what it is and carries in a sheet stacked over the panel's, installed by the panel's list. How
// it went shows for a few seconds in a line under the button, which comes down from above it
// with a fade, and goes back up. Its dialog and timers are its own and go with it; outside a
// sheet it cannot ask, and installs nothing.
class PackageImport : public TransitionRowBox {
public:
    // How long the lines show, in milliseconds.
    inline static unsigned successMilliseconds = 2500;
    inline static unsigned errorMilliseconds = 3000;
    // The lines are set without a motion of their own: they come and go as a change moves by
    // default.
    static constexpr Motion lineMotion = Motion::easeInOut(0.35);

    struct Texts {
        const char* buttonSubtitle;
        const char* installed;
    };

    PackageImport(ExtensionShelf shelf, Texts texts);
    ~PackageImport() override;

    // The sheet it is shown in, which its questions are stacked over.
    void shownIn(Sheet& sheet) { m_sheet = &sheet; }
    void setOpenPanel(std::unique_ptr<PackageOpenPanel> panel);
    Gtk::Button& importButton() { return *m_button; }
    // What the open dialog answered.
    void importFile(const std::string& path);
    // The question open now, if any.
    PackageConfirmation* confirmation() const { return m_confirmation; }
    std::optional<std::string> importSuccess() const;
    std::optional<std::string> importError() const;

private:
    Gtk::Widget* makeButton();
    void chooseFile();
    void ask(const PackageSummary& summary);
    void answered(bool install);
    void showSuccess(const std::string& text);
    void showError(const std::string& text);
    // The timers' ends; each runs once.
    bool clearSuccess();
    bool clearError();

    ExtensionShelf m_shelf;
    Texts m_texts;
    Sheet* m_sheet = nullptr;
    std::unique_ptr<PackageOpenPanel> m_openPanel;
    PackageConfirmation* m_confirmation = nullptr;
    std::optional<MivoExtension> m_pending;
    Gtk::Button* m_button = nullptr;
    FeedbackBanner* m_success;
    FeedbackBanner* m_error;
};
