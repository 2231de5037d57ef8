// The browser's own start: from exec to the page's onload, on a simple and on a heavy page,
// beside two floors: a bare window with one web view loading the same page, and the same bare
// window drawing as the browser does (the toolkit's processor renderer). Then
// the processor time each idle window takes, in use and not. Every launch starts on a fresh home
// holding a copy of one warm Mesa shader cache, filled by a first launch of each program on each
// page, as on any desktop after its first start: every process of it, the engine's sandboxed web
// processes too, finds the shaders it compiled before. A cold first start, on an empty cache, is
// timed apart. The browser finds either page as the stored tab of its one space.
#include "support/BrowserBinary.h"
#include "support/BrowserWindow.h"
#include "support/DesktopWindow.h"
#include "support/HeavyPage.h"
#include "support/LaunchedProgram.h"
#include "support/LoopbackServer.h"
#include "support/MainLoop.h"
#include "support/Median.h"
#include "support/Pause.h"
#include "support/ProcessTree.h"
#include "support/ShaderCache.h"
#include "support/StoredSpaces.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr int kColdRuns = 3;
// When the simple page was last asked for, on the monotonic clock.
gint64 g_pageAskedAt = 0;
constexpr double kIdleSeconds = 10;
// The idle page's own colour, which tells when the window shows it.
constexpr unsigned long kIdlePageColour = 0x20a060;
using BrowserWindow::kFirstSpaceX, BrowserWindow::kFirstSpaceY, BrowserWindow::kPageX, BrowserWindow::kPageY;

enum class Program { floor, fairFloor, browser };
constexpr Program kPrograms[] = {Program::floor, Program::fairFloor, Program::browser};

const char* label(Program program) {
    switch (program) {
    case Program::floor:
        return "floor";
    case Program::fairFloor:
        return "fair floor";
    case Program::browser:
        return "browser";
    }
    return "";
}

struct Page {
    const char* label;
    std::string url;
    // How many times a copy of the page has reported its onload so far.
    std::function<int()> loads;
};

std::vector<std::string> commandFor(Program program, const Page& page) {
    switch (program) {
    case Program::floor:
        return {MIVO_FLOOR_BINARY, page.url};
    case Program::fairFloor:
        return {MIVO_FLOOR_BINARY, "--browser-drawing", page.url};
    case Program::browser:
        // STARTUP_BROWSER=path measures another build of the browser in place of this one's.
        return {browserBinary("STARTUP_BROWSER")};
    }
    return {};
}

// STARTUP_TIMELINE=1 logs when each process of a launch started after the program itself (to the
// kernel's tick), when the simple page was asked for and when the page reported its load.
void logTimeline(pid_t root, const char* name, gint64 start, gint64 loaded) {
    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    long long rootTicks = startTicks(root);
    std::string text;
    std::set<std::string> seen;
    for (const auto& entry : processTree(root)) {
        if (entry.pid == root || !seen.insert(entry.name).second)
            continue;
        text += " " + entry.name + " +" +
                std::to_string(
                    static_cast<int>(static_cast<double>(startTicks(entry.pid) - rootTicks) * msPerTick));
    }
    if (g_pageAskedAt)
        text += ", page asked +" + std::to_string((g_pageAskedAt - start) / 1000);
    std::fprintf(stderr, "  %-10s started:%s, onload +%lld ms\n", name, text.c_str(),
                 static_cast<long long>((loaded - start) / 1000));
}

// Starts the program on the page and waits for its onload: the seconds from exec, the program
// left running; none when the page never loaded. With a warm shader cache, the fresh home starts
// with a copy of it.
std::optional<double> startToOnload(LaunchedProgram& launched, Program program, const Page& page,
                                    const ShaderCache* shaderCache) {
    const AppDirs& dirs = launched.home().dirs();
    if (shaderCache && !shaderCache->seed(launched.home()))
        return std::nullopt;
    // A returning user's home: a content-blocker list fetched a moment ago (so no outside host is
    // asked for one), and the page as the stored tab of its one space.
    if (program == Program::browser && (!storeFreshBlocklist(dirs) || !storeSpaces(dirs, {{page.url}}))) {
        std::fprintf(stderr, "could not store the browser's home\n");
        return std::nullopt;
    }
    int before = page.loads();
    gint64 start = g_get_monotonic_time();
    g_pageAskedAt = 0;
    if (!launched.start(commandFor(program, page)) ||
        !runUntil([&] { return page.loads() > before || !launched.running(); }, 60) || !launched.running()) {
        std::fprintf(stderr, "%s: the %s never loaded\n", label(program), page.label);
        return std::nullopt;
    }
    gint64 loaded = g_get_monotonic_time();
    if (std::getenv("STARTUP_TIMELINE"))
        logTimeline(launched.pid(), label(program), start, loaded);
    return static_cast<double>(loaded - start) / 1e6;
}

struct Idle {
    double tree = -1;
    double main = -1;
};

Idle idleFor(LaunchedProgram& launched) {
    double tree = launched.treeProcessorSeconds(), main = processorSeconds(launched.pid());
    gint64 from = g_get_monotonic_time();
    runFor(kIdleSeconds);
    double elapsed = static_cast<double>(g_get_monotonic_time() - from) / 1e6;
    return {100 * (launched.treeProcessorSeconds() - tree) / elapsed,
            100 * (processorSeconds(launched.pid()) - main) / elapsed};
}

// The idle window of each program in the three states a desktop window spends its time in.
struct IdleRow {
    Idle inUse, notActive, minimised;
    std::size_t engineProcesses = 0;
};

std::optional<IdleRow> measureIdle(Program program, const Page& page, const ShaderCache& shaderCache) {
    LaunchedProgram launched;
    if (!startToOnload(launched, program, page, &shaderCache))
        return std::nullopt;
    unsigned long window = 0;
    if (!runUntil([&] { return (window = DesktopWindow::of(launched.pid())) != 0; }, 10) ||
        !DesktopWindow::activate(window)) {
        std::fprintf(stderr, "%s: its window could not be activated\n", label(program));
        return std::nullopt;
    }
    // The browser opens on its empty state: the user picks the space, and its page shows.
    if (program == Program::browser)
        DesktopWindow::click(window, kFirstSpaceX, kFirstSpaceY);
    if (!DesktopWindow::waitForColour(window, kPageX, kPageY, kIdlePageColour)) {
        std::fprintf(stderr, "%s: its window never showed the page\n", label(program));
        return std::nullopt;
    }
    runFor(2);
    IdleRow row;
    row.engineProcesses = processTree(launched.pid()).size() - 1;
    row.inUse = idleFor(launched);
    if (!DesktopWindow::activateAnother()) {
        std::fprintf(stderr, "%s: the focus could not be taken from its window\n", label(program));
        return std::nullopt;
    }
    runFor(1);
    row.notActive = idleFor(launched);
    if (!DesktopWindow::activate(window) || !DesktopWindow::minimise(window)) {
        std::fprintf(stderr, "%s: its window could not be minimised\n", label(program));
        return std::nullopt;
    }
    runFor(1);
    row.minimised = idleFor(launched);
    return row;
}

// STARTUP_ONLY=idle measures only the idle windows, STARTUP_ONLY=startup only the start-up.
bool only(const char* part) {
    const char* chosen = std::getenv("STARTUP_ONLY");
    return chosen && std::string(chosen) == part;
}

int runsFromEnvironment() {
    const char* runs = std::getenv("STARTUP_RUNS");
    int value = runs ? std::atoi(runs) : 0;
    return value > 0 ? value : 11;
}
// The start-up times on each page, warm and cold, printed beside both floors; false when a page
// never loaded.
bool measureStartUp(const std::vector<Page>& pages, int runs, const ShaderCache& shaderCache) {
    // Cold: each launch on an empty shader cache, the fresh home's own.
    std::vector<std::vector<double>> cold(3);
    for (int i = 0; i < kColdRuns; ++i)
        for (Program program : kPrograms) {
            LaunchedProgram launched;
            auto seconds = startToOnload(launched, program, pages[0], nullptr);
            if (!seconds)
                return false;
            cold[static_cast<std::size_t>(program)].push_back(*seconds);
        }

    // Warm: one cache, filled by a first launch of each program on each page, each launch adding
    // what it compiled once it has stopped.
    for (const Page& page : pages)
        for (Program program : kPrograms) {
            LaunchedProgram launched;
            if (!startToOnload(launched, program, page, &shaderCache))
                return false;
            launched.stop();
            if (!shaderCache.keep(launched.home()))
                return false;
        }
    std::vector<std::vector<std::vector<double>>> warm(pages.size(), std::vector<std::vector<double>>(3));
    for (int i = 0; i < runs; ++i)
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (Program program : kPrograms) {
                LaunchedProgram launched;
                auto seconds = startToOnload(launched, program, pages[p], &shaderCache);
                if (!seconds)
                    return false;
                warm[p][static_cast<std::size_t>(program)].push_back(*seconds);
            }

    auto row = [](const char* name, const std::vector<std::vector<double>>& times) {
        double floor = median(times[0]), fair = median(times[1]), browser = median(times[2]);
        std::printf("%-30s %8.3f %10.3f %9.3f %8.2f %8.2f\n", name, floor, fair, browser, browser / floor,
                    browser / fair);
    };
    std::printf("start-up, exec to onload, s     %8s %10s %9s %8s %8s\n", "floor", "fair floor", "browser",
                "÷floor", "÷fair");
    for (std::size_t p = 0; p < pages.size(); ++p)
        row((std::string(pages[p].label) + ", warm, median of " + std::to_string(runs)).c_str(), warm[p]);
    row(("simple page, cold, median of " + std::to_string(kColdRuns)).c_str(), cold);
    std::printf("goal: warm, at most 1.0 of the fair floor on both pages\n");

    return true;
}

} // namespace

int main() {
    if (!XDisplay::waitForWindowManager()) {
        std::printf("no window manager on the display: run this through bench/run\n");
        return 1;
    }
    std::unique_ptr<LoopbackServer> server;
    try {
        server = std::make_unique<LoopbackServer>(MIVO_BENCH_START_PORT);
    } catch (const std::runtime_error& error) {
        std::printf("cannot serve the start page on port %d: %s\n", MIVO_BENCH_START_PORT, error.what());
        return 1;
    }
    server->route("/", [](SoupServerMessage*) {
        g_pageAskedAt = g_get_monotonic_time();
        LoopbackServer::Response response;
        response.body = "<html><head><title>start</title></head>"
                        "<body onload=\"fetch('/loaded')\"><p>Start</p></body></html>";
        return response;
    });
    server->page("/loaded", "");
    server->page(
        "/idle",
        "<html><head><title>idle</title></head>"
        "<body style=\"background:#20a060\" onload=\"fetch('/idle-loaded')\"><p>Idle</p></body></html>");
    server->page("/idle-loaded", "");
    const Page idlePage = {"idle page", server->url("/idle"), [&] { return server->hits("/idle-loaded"); }};
    HeavyPageServer heavy;
    const std::vector<Page> pages = {
        {"simple page", server->url("/"), [&] { return server->hits("/loaded"); }},
        {"heavy page", heavy.stillPageUrl(), [&] { return heavy.loadReports(); }},
    };
    const int runs = runsFromEnvironment();
    TempHome cacheHome;
    const ShaderCache shaderCache(cacheHome.root() + "/mesa_shader_cache");
    if (!only("idle") && !measureStartUp(pages, runs, shaderCache))
        return 1;
    if (only("startup"))
        return 0;

    // The idle windows, each showing a simple page.
    std::vector<std::optional<IdleRow>> idle;
    for (Program program : kPrograms)
        idle.push_back(measureIdle(program, idlePage, shaderCache));
    std::printf("idle window over %.0f s, %% of a core  %8s %10s %9s  (browser process alone)\n",
                kIdleSeconds, "floor", "fair floor", "browser");
    auto idleRow = [&](const char* name, Idle IdleRow::*state) {
        std::printf("%-36s", name);
        for (const auto& measured : idle) {
            if (measured)
                std::printf(" %9.1f", ((*measured).*state).tree);
            else
                std::printf(" %9s", "-");
        }
        if (idle[2])
            std::printf("  (%.1f)", ((*idle[2]).*state).main);
        std::printf("\n");
    };
    idleRow("in use (active)", &IdleRow::inUse);
    idleRow("not active (another window is)", &IdleRow::notActive);
    idleRow("minimised", &IdleRow::minimised);
    if (idle[2])
        std::printf(
            "(the browser's tree: its process and %zu engine processes) goal: in use at most 5 %%, not in "
            "use at most 1 %%\n",
            idle[2]->engineProcesses);
    return 0;
}
