#include "Models/Farm/PhoneSlot.h"

#include "Models/Browsing/AddressRule.h"
#include "Models/Farm/FarmExtensionManager.h"

PhoneSlot::PhoneSlot(FarmExtensionManager& farmExtensions, std::string startAddress)
    : m_farmExtensions(farmExtensions), m_id(Uuid::random()), m_urlText(std::move(startAddress)) {
    for (const auto& extension : farmExtensions.extensions())
        m_disabledExtensions.insert(extension.id);
}

template <typename T> void PhoneSlot::assign(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    changed.emit();
}

void PhoneSlot::setUrlText(std::string text) {
    assign(m_urlText, std::move(text));
}

void PhoneSlot::setExtensionEnabled(const std::string& id, bool enabled) {
    auto disabled = m_disabledExtensions;
    if (enabled)
        disabled.erase(id);
    else
        disabled.insert(id);
    assign(m_disabledExtensions, std::move(disabled));
}

std::optional<Url> PhoneSlot::address() const {
    // The phone searches on the start page's service, like the command bar's fixed endpoint.
    return AddressRule::addressFor(m_urlText, SearchEngine::google);
}

void PhoneSlot::load() {
    auto url = address();
    if (!url)
        return;
    if (auto link = webView())
        link->load(*url, kLoadTimeoutSeconds);
}

void PhoneSlot::goBack() {
    if (auto link = webView())
        link->goBack();
}

void PhoneSlot::goForward() {
    if (auto link = webView())
        link->goForward();
}

void PhoneSlot::reload() {
    if (auto link = webView())
        link->reload();
}

void PhoneSlot::applyExtensions() {
    auto link = webView();
    if (!link)
        return;
    link->replaceScripts(m_farmExtensions.userScripts(m_disabledExtensions));
    link->reload();
}

void PhoneSlot::navigationStarted() {
    assign(m_isLoading, true);
}

void PhoneSlot::navigationFinished(const std::string& pageTitle, const std::string& address,
                                   const std::optional<std::string>& currentHost) {
    std::string title = pageTitle;
    if (title.empty())
        title = currentHost && !currentHost->empty() ? *currentHost : kFallbackTitle;
    // One notice for the whole change.
    bool changedAny = m_isLoading || m_title != title || m_urlText != address;
    m_isLoading = false;
    m_title = std::move(title);
    m_urlText = address;
    if (changedAny)
        changed.emit();
}

void PhoneSlot::lateTitleArrived(const std::string& pageTitle) {
    if (!pageTitle.empty())
        assign(m_title, pageTitle);
}

void PhoneSlot::navigationFailed() {
    assign(m_isLoading, false);
}
