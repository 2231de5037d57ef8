#pragma once

#include <optional>
#include <set>
#include <string>

// What the tab decides about one navigation the page or the user starts.
struct NavigationActionRequest {
    // The request's address; none when the engine gives none.
    std::optional<std::string> address;
    // False when the page asked for the address in a new window or tab.
    bool hasTargetFrame = true;
    // A server redirect of a navigation already under way.
    bool isRedirect = false;
    bool httpsOnlyMode = false;
    // The request's HTTP method.
    std::string method = "GET";
};

struct NavigationActionDecision {
    bool allow = true;
    // Loaded into the same web view in place of the cancelled navigation: the https form of an
    // upgraded address, or a web page the page asked to open in a new window.
    std::optional<std::string> loadInstead;

    bool operator==(const NavigationActionDecision&) const = default;
};

// Decides navigation actions for one web view. It remembers the http addresses it upgraded in the
// current redirect chain, so an https address that redirects back to one of them is cancelled
// instead of being upgraded again forever.
class NavigationActionPolicy {
public:
    // Each upgrade is a load of its own, which the engine's redirect limit never sees: a chain
    // that needs more upgrades than the engine allows redirects is cancelled.
    static constexpr std::size_t maxUpgradesPerChain = 20;

    NavigationActionDecision decide(const NavigationActionRequest& request);

private:
    std::set<std::string> m_upgradedInChain;
    // The https address this policy asked to load; its own navigation keeps the chain.
    std::optional<std::string> m_awaitedUpgrade;
};
