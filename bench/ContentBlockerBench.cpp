// The domain list's path from a full hosts file to a compiled list attached to a content
// manager, beside the engine compiling the same rule text alone; and the parse alone.
#include "Models/ContentBlocker/DomainRules.h"
#include "Platform/AppDirs.h"
#include "Platform/Engine/ContentFilterStore.h"
#include "support/Median.h"

#include <webkit/webkit.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string hostsFile() {
    std::string text = "# generated list\n127.0.0.1 localhost\n";
    for (int i = 0; i < 49'900; ++i)
        text +=
            "0.0.0.0 ads" + std::to_string(i) + ".tracker-" + std::to_string(i % 97) + ".example.com # ad\n";
    return text;
}

// Runs the default main context on this thread until a callback sets the flag. TRUE lets each turn
// sleep until there is something to dispatch. There is no timeout, so a callback must set the flag
// on failure too.
void waitFor(const bool& done) {
    while (!done)
        g_main_context_iteration(nullptr, TRUE);
}

// The finish call hands over a reference, dropped here at once because only the compile time
// matters. data points at the bool in engineCompile's frame, which stays alive because that
// function waits for it.
void saved(GObject* source, GAsyncResult* result, gpointer data) {
    WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(source), result, nullptr);
    if (!filter)
        std::fprintf(stderr, "floor compile failed\n");
    else
        webkit_user_content_filter_unref(filter);
    *static_cast<bool*>(data) = true;
}

// The bare engine: compile the finished rule text.
double engineCompile(WebKitUserContentFilterStore* store, const std::string& rules) {
    auto start = Clock::now();
    GBytes* bytes = g_bytes_new(rules.data(), rules.size());
    bool done = false;
    webkit_user_content_filter_store_save(store, "BenchFloor", bytes, nullptr, saved, &done);
    g_bytes_unref(bytes);
    waitFor(done);
    return seconds(start);
}

// Ours: parse, build the rule text, compile through our store layer, attach.
double hostsToAttached(ContentFilterStore& store, const std::string& hosts) {
    auto start = Clock::now();
    // Parsing and text building fall inside the timed span, while engineCompile gets its text
    // ready made.
    std::string rules = DomainRules::ruleText(DomainRules::parseHostsList(hosts));
    bool done = false;
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    // The callback captures locals by reference, which holds only because waitFor keeps this frame
    // alive until done is set.
    store.compile("BenchOurs", rules, [&](ContentFilter list, std::string error) {
        if (list)
            list->addTo(G_OBJECT(manager));
        else
            std::fprintf(stderr, "compile failed: %s\n", error.c_str());
        done = true;
    });
    waitFor(done);
    // Read before the manager is released, so teardown is not counted.
    double elapsed = seconds(start);
    g_object_unref(manager);
    return elapsed;
}

// Both times arrive in seconds: 0.3 against 0.25 prints 300.0 ms, 250.0 ms and ratio 1.200, above
// 1 being slower than the floor.
void report(const char* name, double ours, double floor) {
    std::printf("%-44s %9.1f ms   floor %9.1f ms   ratio %.3f\n", name, ours * 1e3, floor * 1e3,
                ours / floor);
}
} // namespace

int main() {
    std::string folder =
        std::filesystem::temp_directory_path() / ("mivo-bench-filters-" + std::to_string(getpid()));
    AppDirs::ensureDir(folder + "/floor");
    const std::string hosts = hostsFile();
    const std::string rules = DomainRules::ruleText(DomainRules::parseHostsList(hosts));

    std::vector<double> parse;
    for (int i = 0; i < 20; ++i) {
        auto start = Clock::now();
        auto domains = DomainRules::parseHostsList(hosts);
        parse.push_back(seconds(start));
        // A different count would mean timing another amount of work than the summary line states.
        if (domains.size() != DomainRules::kMaxDomains)
            return 1;
    }

    WebKitUserContentFilterStore* floorStore =
        webkit_user_content_filter_store_new((folder + "/floor").c_str());
    ContentFilterStore ourStore(folder + "/ours");
    std::vector<double> floor, ours;
    engineCompile(floorStore, rules); // warm-up
    hostsToAttached(ourStore, hosts);
    // The two sides take turns, so a drift in the machine's load falls on both.
    for (int i = 0; i < 5; ++i) {
        floor.push_back(engineCompile(floorStore, rules));
        ours.push_back(hostsToAttached(ourStore, hosts));
    }
    g_object_unref(floorStore);

    std::printf("content blocker, %zu domains, rule text %.1f MB (median of runs)\n",
                DomainRules::kMaxDomains, rules.size() / 1e6);
    report("hosts file to compiled list attached", median(ours), median(floor));
    std::printf("%-44s %9.1f ms   (%.1f%% of the engine compile)\n", "parse alone", median(parse) * 1e3,
                100 * median(parse) / median(floor));
    // With an error code the removal reports failure there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
