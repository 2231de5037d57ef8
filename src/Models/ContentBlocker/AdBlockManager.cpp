/*
 * Obtains two rule lists and offers them to new web views. Lists enter m_lists by two routes: read
 * back from the compiler's store, or compiled from rule text, where the domain list's text comes
 * from the cached file or a download. The work finishes in callbacks, so m_loadingKept,
 * m_compiling and m_fetching record what is still under way. A compiled list replaces one read
 * back, never the reverse. The switch governs what apply hands out, not whether lists are held.
 */
#include "Models/ContentBlocker/AdBlockManager.h"

#include "Models/ContentBlocker/DomainRules.h"
#include "Platform/Files.h"
#include "Platform/HttpClient.h"
#include "Platform/Resources.h"
#include "Platform/Url.h"

#include <glib.h>

#include <algorithm>
#include <utility>

namespace {
bool isUtf8Text(const std::string& bytes) {
    return g_utf8_validate_len(bytes.data(), bytes.size(), nullptr) == TRUE;
}

std::optional<std::string> readUtf8File(const std::string& path) {
    auto text = Files::read(path);
    if (!text || !isUtf8Text(*text))
        return std::nullopt;
    return text;
}
} // namespace

AdBlockManager::AdBlockManager(Preferences& preferences, const AppDirs& dirs, const Clock& clock,
                               std::string blocklistURL, ContentFilterCompiler& compiler)
    : m_preferences(preferences), m_dirs(dirs), m_clock(clock), m_blocklistURL(std::move(blocklistURL)),
      m_compiler(compiler) {
    m_isEnabled = m_preferences.boolean(enabledKey).value_or(true);
    // Written back so that the default, too, is stored on a first start.
    m_preferences.setBoolean(enabledKey, m_isEnabled);
    if (m_isEnabled)
        loadKeptLists();
    // Compiled even while the switch is off, so that turning it on later normally finds the lists
    // ready.
    compileCuratedRules();
    fetchAndCompileBlocklist();
}

AdBlockManager::~AdBlockManager() = default;

// Turning the blocker off keeps the lists in memory. The signal is emitted on every call, even
// when the value is the same.
void AdBlockManager::setIsEnabled(bool value) {
    m_isEnabled = value;
    m_preferences.setBoolean(enabledKey, value);
    // Lists still being obtained are not asked for a second time.
    if (value && m_lists.empty()) {
        if (!m_compiling.contains(curatedIdentifier))
            compileCuratedRules();
        if (!m_fetching && !m_compiling.contains(blocklistIdentifier))
            fetchAndCompileBlocklist();
    }
    changed.emit();
}

// Does not look at the switch: the lists are returned while the blocker is off too, unlike in
// apply.
std::vector<ContentFilter> AdBlockManager::contentRuleLists() const {
    std::vector<ContentFilter> lists;
    for (const auto& [identifier, list] : m_lists)
        lists.push_back(list);
    return lists;
}

std::vector<std::string> AdBlockManager::compiledIdentifiers() const {
    std::vector<std::string> identifiers;
    for (const auto& [identifier, list] : m_lists)
        identifiers.push_back(identifier);
    return identifiers;
}

std::string AdBlockManager::cacheFilePath() const {
    return m_dirs.cacheDir() + "/" + cacheFileName;
}

void AdBlockManager::apply(UserContent& content) {
    if (!m_isEnabled)
        return;
    for (const auto& [identifier, list] : m_lists)
        content.addFilter(list);
}

std::string AdBlockManager::fingerprint() const {
    // A fixed text while off, so lists that finish meanwhile do not make existing web views look
    // outdated.
    if (!m_isEnabled)
        return "blocker:off";
    std::string text = "blocker:on";
    for (const auto& [identifier, list] : m_lists)
        text += ":" + identifier;
    return text;
}

std::string AdBlockManager::curatedRules() {
    // Read from the resources once; a missing resource gives an empty JSON array.
    static const std::string rules = resourceText("blocker/curated.json").value_or("[]");
    return rules;
}

void AdBlockManager::whenKeptListsLoaded(std::function<void()> then) {
    // With nothing being read, `then` runs inside this call, so the caller must be ready for it
    // before calling.
    if (m_loadingKept.empty())
        then();
    else
        m_whenKeptLoaded.push_back(std::move(then));
}

void AdBlockManager::loadKeptLists() {
    for (const std::string& identifier : {curatedIdentifier, blocklistIdentifier}) {
        // Entered before the load is asked for, so that the callback finds its entry to remove
        // however soon it comes.
        m_loadingKept.insert(identifier);
        m_compiler.load(identifier, m_life.guard([this, identifier](ContentFilter list, std::string) {
            // Removed whether or not a list came back; otherwise a first start would leave the
            // waiting callbacks stuck.
            m_loadingKept.erase(identifier);
            // None kept (a first start) is no fault; a list compiled meanwhile is newer.
            bool compiled = std::any_of(m_lists.begin(), m_lists.end(),
                                        [&](const auto& entry) { return entry.first == identifier; });
            if (list && !compiled) {
                m_lists.emplace_back(identifier, std::move(list));
                changed.emit();
            }
            // The waiting callbacks are moved out before they run, so one that calls
            // whenKeptListsLoaded again cannot disturb this loop. They run after the list is
            // stored and announced.
            if (m_loadingKept.empty())
                for (auto& then : std::exchange(m_whenKeptLoaded, {}))
                    then();
        }));
    }
}

void AdBlockManager::compileCuratedRules() {
    compile(curatedIdentifier, curatedRules());
}

void AdBlockManager::compile(const std::string& identifier, const std::string& ruleText) {
    // Marked before the compiler is called and cleared on success and failure alike; isBusy and
    // setIsEnabled depend on it.
    m_compiling.insert(identifier);
    m_compiler.compile(
        identifier, ruleText, m_life.guard([this, identifier](ContentFilter list, std::string) {
            m_compiling.erase(identifier);
            // A failed compile is silent: the other list and the blocker carry on without it.
            if (!list)
                return;
            auto same = std::find_if(m_lists.begin(), m_lists.end(),
                                     [&](const auto& entry) { return entry.first == identifier; });
            // Replacing in place keeps one entry per identifier and its position. After a failed
            // compile a list read back earlier stays in use.
            if (same != m_lists.end())
                same->second = std::move(list);
            else
                m_lists.emplace_back(identifier, std::move(list));
            changed.emit();
        }));
}

bool AdBlockManager::isCacheFresh() const {
    auto date = m_preferences.date(blocklistDate);
    if (!date)
        return false;
    // An age of 50,000 counts as fresh and 90,000 as stale. After a small step back of the clock,
    // -100 is still fresh, but -100,000 is not.
    double age = m_clock.now() - *date;
    // A date more than a day ahead is a clock fault, not a fresh list.
    return age < kCacheLifetime && age >= -kCacheLifetime;
}

void AdBlockManager::fetchAndCompileBlocklist() {
    // A fresh date alone is not enough: if the file is gone or is not UTF-8, the list is
    // downloaded after all.
    if (isCacheFresh()) {
        if (auto text = readUtf8File(cacheFilePath())) {
            compileDomainsJSON(*text);
            return;
        }
    }
    auto url = Url::parse(m_blocklistURL);
    // Left before m_fetching is set, since no response would come to clear it.
    if (!url)
        return;
    m_fetching = true;
    HttpClient::get(url->string(), m_life.guard([this](HttpClient::Response response) {
        downloaded(response.isSuccess(), std::move(response.body));
    }));
}

void AdBlockManager::downloaded(bool success, std::string body) {
    // Cleared before any of the early returns, or the manager would stay busy and setIsEnabled
    // could not start another download.
    m_fetching = false;
    // An error page is no list: the cache and its date stay as they were.
    if (!success || !isUtf8Text(body))
        return;
    auto domains = DomainRules::parseHostsList(body);
    // Neither is a body without one domain line (a captive portal's page answered with 200): it
    // does not replace a cached list that has some.
    if (domains.empty())
        if (auto cached = readUtf8File(cacheFilePath());
            cached && !DomainRules::parseHostsList(*cached).empty())
            return;
    AppDirs::ensureDir(m_dirs.cacheDir());
    // The body is cached as it was downloaded, not as rule text, so reading it back goes through
    // parseHostsList again.
    g_file_set_contents(cacheFilePath().c_str(), body.data(), static_cast<gssize>(body.size()), nullptr);
    // Dated only once a body is accepted, so a refused download does not extend the cache's life.
    m_preferences.setDate(blocklistDate, m_clock.now());
    compile(blocklistIdentifier, DomainRules::ruleText(domains));
}

// The text is a hosts list like the downloaded one, not JSON. It comes from the cache, so neither
// the file nor its date is written again.
void AdBlockManager::compileDomainsJSON(const std::string& text) {
    compile(blocklistIdentifier, DomainRules::ruleText(DomainRules::parseHostsList(text)));
}
