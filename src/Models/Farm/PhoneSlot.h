#pragma once

#include "Models/Browsing/StartPage.h"
#include "Models/Farm/PhoneWebViewLink.h"
#include "Platform/Url.h"
#include "Platform/Uuid.h"

#include <sigc++/sigc++.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

class FarmExtensionManager;

// One phone of the farm, in memory only: its address text, page title, loading state and the
// farm extensions switched off for it, and a weak link to the web view that shows it while its
// frame is on screen. A phone on a hidden page has no web view, so loads and commands do
// nothing for it, while its address text can still change.
class PhoneSlot {
public:
    static constexpr double kLoadTimeoutSeconds = 60.0;
    inline static const std::string kInitialTitle = "New Phone";
    // The title of a page that has none and whose address has no host.
    inline static const std::string kFallbackTitle = "Phone";

    // Starts at the start page with every farm extension listed now switched off; one installed
    // later counts as switched on for this phone. The start address is the start page but in tests.
    explicit PhoneSlot(FarmExtensionManager& farmExtensions, std::string startAddress = kStartPageAddress);
    PhoneSlot(const PhoneSlot&) = delete;
    PhoneSlot& operator=(const PhoneSlot&) = delete;

    const Uuid& id() const { return m_id; }
    const std::string& urlText() const { return m_urlText; }
    const std::string& title() const { return m_title; }
    bool isLoading() const { return m_isLoading; }
    const std::set<std::string>& disabledExtensions() const { return m_disabledExtensions; }

    // The text as typed; it is replaced by the page's address only when a page finishes.
    void setUrlText(std::string text);
    void setExtensionEnabled(const std::string& id, bool enabled);

    // What the address text stands for, by the command bar's rule; none for a blank text or one
    // that makes no address. A new web view for the phone loads this too, so a text broadcast
    // while the phone was hidden reaches it as it reached the phones on screen.
    std::optional<Url> address() const;

    // Loads the address into the phone's web view; nothing without one. Never changes the text.
    void load();
    void goBack();
    void goForward();
    void reload();
    // Puts the farm extensions the phone has not switched off into its web view again, in place
    // of its scripts, and reloads the page; nothing without a web view.
    void applyExtensions();

    std::shared_ptr<PhoneWebViewLink> webView() const { return m_webView.lock(); }
    void setWebView(const std::shared_ptr<PhoneWebViewLink>& link) { m_webView = link; }

    // What the phone's web view reports.
    void navigationStarted();
    // The page's title and address when it finished, and the host of the address the web view
    // shows now (none when it shows none or has gone).
    void navigationFinished(const std::string& pageTitle, const std::string& address,
                            const std::optional<std::string>& currentHost);
    // The title of the finished page, when the engine tells it only after the finish.
    void lateTitleArrived(const std::string& pageTitle);
    // The title and the address text stay as they were.
    void navigationFailed();

    // Emitted after any of the fields above changes.
    sigc::signal<void()> changed;

private:
    template <typename T> void assign(T& field, T value);

    FarmExtensionManager& m_farmExtensions;
    Uuid m_id;
    std::string m_urlText;
    std::string m_title = kInitialTitle;
    bool m_isLoading = false;
    std::set<std::string> m_disabledExtensions;
    std::weak_ptr<PhoneWebViewLink> m_webView;
};
