// Memory per tab and idle processor time: the browser itself, started on a home whose stored
// spaces hold the tabs, beside two floors of bare engine web views, one web process each, all
// showing one heavy page from a loopback server: the engine's defaults, and the browser's own
// drawing choices where the display's GL runs on the processor (floor/BrowserDrawing.h). Every case is a
// program of its own, started on a fresh home; its whole process tree is measured from /proc (proportional
// set size and its anonymous part from smaps_rollup, processor time from stat) once its pages have loaded and
// the first one is shown: the floors show their first view, and the user picks the browser's first space,
// which shows its active tab. The idle time is taken with the window in use.
#include "Platform/GOwned.h"
#include "floor/BrowserDrawing.h"
#include "support/BrowserBinary.h"
#include "support/BrowserWindow.h"
#include "support/DesktopWindow.h"
#include "support/HeavyPage.h"
#include "support/LaunchedProgram.h"
#include "support/MainLoop.h"
#include "support/Median.h"
#include "support/Pause.h"
#include "support/ProcessTree.h"
#include "support/SettledMemory.h"
#include "support/StoredSpaces.h"
#include "support/TabWindow.h"
#include "support/XDisplay.h"

#include <gtk/gtk.h>
#include <gtkmm/init.h>
#include <gtkmm/widget.h>
#include <webkit/webkit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {
// This program's path: it is the floor too.
std::string g_self;

// A bare window of plain engine web views, each with a web process of its own; with the
// browser's drawing, drawn as the browser draws its tabs (see BrowserDrawing).
int runFloor(const char* address, int tabs, bool browserDrawing) {
    if (browserDrawing)
        BrowserDrawing::useForProcess();
    gtk_init();
    Gtk::init_gtkmm_internals();
    TabWindow window;
    for (int i = 0; i < tabs; ++i) {
        auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
        if (browserDrawing)
            BrowserDrawing::useForView(view, i == 0); // the first one is shown
        window.add(*Glib::wrap(GTK_WIDGET(view)));
        webkit_web_view_load_uri(view, address);
    }
    while (true)
        g_main_context_iteration(nullptr, TRUE);
}

// The tabs dealt out over the spaces in turn, as a user who opened them one by one would have.
std::vector<std::vector<std::string>> dealTabs(const std::string& address, int tabs, int spaces) {
    std::vector<std::vector<std::string>> lists(static_cast<std::size_t>(spaces));
    for (int i = 0; i < tabs; ++i)
        lists[static_cast<std::size_t>(i % spaces)].push_back(address);
    return lists;
}

enum class Program { floor, fairFloor, browser };

struct Case {
    // A floor, or the browser with the tabs in its stored spaces.
    Program program = Program::floor;
    std::string page;
    int tabs = 1;
    int spaces = 1;
};

struct Figures {
    double pssMiB = 0;
    double anonymousMiB = 0;
    double idlePercent = -1;
};

// A reading of every process of the tree, summed by process name, for the log.
std::map<std::string, double> byName(pid_t root, double (*read)(pid_t)) {
    std::map<std::string, double> sums;
    for (const auto& entry : processTree(root))
        sums[entry.name] += read(entry.pid);
    return sums;
}

std::string listed(const std::map<std::string, double>& sums) {
    std::string text;
    char value[32];
    for (const auto& [name, sum] : sums) {
        std::snprintf(value, sizeof value, "%.1f", sum);
        text += " " + name + " " + value;
    }
    return text;
}

double pssMiB(pid_t pid) {
    return static_cast<double>(proportionalSetKiB(pid)) / 1024.0;
}

std::set<pid_t> treeOf(pid_t root) {
    std::set<pid_t> pids;
    for (const auto& entry : processTree(root))
        pids.insert(entry.pid);
    return pids;
}

// One launch; none when its pages did not load or a process of its tree ended while measured,
// which leaves figures that describe no steady state.
std::optional<Figures> measureOnce(const Case& measured, const HeavyPageServer& server, bool idle) {
    LaunchedProgram program;
    const AppDirs& dirs = program.home().dirs();
    const bool browser = measured.program == Program::browser;
    // The browser starts with no space selected: every awake space's tabs are open, all hidden.
    if (browser && (!storeSpaces(dirs, dealTabs(measured.page, measured.tabs, measured.spaces)) ||
                    !storeFreshBlocklist(dirs))) {
        std::fprintf(stderr, "could not store the spaces in %s\n", program.home().root().c_str());
        return std::nullopt;
    }
    // TAB_BROWSER=path measures another build of the browser in place of this one's.
    std::vector<std::string> command =
        browser ? std::vector<std::string>{browserBinary("TAB_BROWSER")}
                : std::vector<std::string>{g_self,
                                           measured.program == Program::fairFloor ? "fair-floor" : "floor",
                                           measured.page, std::to_string(measured.tabs)};
    // One report per tab: every page has loaded, images and scripts and all.
    int before = server.loadReports();
    auto loaded = [&] { return server.loadReports() - before; };
    if (!program.start(command))
        return std::nullopt;
    if (!runUntil([&] { return loaded() >= measured.tabs || !program.running(); }, 180) ||
        !program.running()) {
        std::fprintf(stderr, "%s: %d of %d pages loaded\n", command.front().c_str(), loaded(), measured.tabs);
        return std::nullopt;
    }
    // A window in use, as the user sees it working: active, showing the first page.
    unsigned long window = 0;
    if (!runUntil([&] { return (window = DesktopWindow::of(program.pid())) != 0; }, 10) ||
        !DesktopWindow::activate(window)) {
        std::fprintf(stderr, "%s: its window could not be activated\n", command.front().c_str());
        return std::nullopt;
    }
    if (browser)
        DesktopWindow::click(window, BrowserWindow::kFirstSpaceX, BrowserWindow::kFirstSpaceY);
    runFor(2);
    // Every page has loaded, so every process the pages need is in the tree now.
    std::set<pid_t> loadedTree = treeOf(program.pid());
    SettledMemory memory = settledMemory(program);
    Figures figures{memory.pssMiB, memory.anonymousMiB};
    // TAB_MEMORY_MAPS=1 logs where each process's memory lies, for a look at what grows.
    if (std::getenv("TAB_MEMORY_MAPS"))
        for (const auto& entry : processTree(program.pid()))
            std::system(
                ("python3 " BENCH_SOURCE_DIR "/support/maps.py " + std::to_string(entry.pid)).c_str());
    std::string idleByName;
    if (idle) {
        auto before = byName(program.pid(), processorSeconds);
        runFor(10);
        auto percent = byName(program.pid(), processorSeconds);
        figures.idlePercent = 0;
        for (auto& [name, seconds] : percent) {
            seconds = (seconds - before[name]) / 10.0 * 100.0;
            figures.idlePercent += seconds;
        }
        idleByName = ", idle % of a core by process:" + listed(percent);
    }
    std::set<pid_t> now = treeOf(program.pid());
    if (!std::includes(now.begin(), now.end(), loadedTree.begin(), loadedTree.end())) {
        std::fprintf(stderr, "%s: a process of its tree ended while it was measured\n",
                     command.front().c_str());
        return std::nullopt;
    }
    std::string label = browser ? "browser, " + std::to_string(measured.spaces) + " spaces"
                        : measured.program == Program::fairFloor ? "fair floor"
                                                                 : "floor";
    std::fprintf(stderr,
                 "  %-17s %2d tabs %8.1f MiB (anonymous %.1f)  %zu web processes, MiB by process:%s%s\n",
                 label.c_str(), measured.tabs, figures.pssMiB, figures.anonymousMiB,
                 descendantsNamed(program.pid(), kWebProcessName).size(),
                 listed(byName(program.pid(), pssMiB)).c_str(), idleByName.c_str());
    return figures;
}

// A launch measured, tried again when the first tries came to nothing.
std::optional<Figures> measure(const Case& measured, const HeavyPageServer& server, bool idle) {
    for (int attempt = 0; attempt < 3; ++attempt)
        if (auto figures = measureOnce(measured, server, idle))
            return figures;
    return std::nullopt;
}

// The median memory of several launches; processor time from the first.
std::optional<Figures> measureRounds(const Case& measured, const HeavyPageServer& server, bool idle,
                                     int rounds) {
    std::optional<Figures> first = measure(measured, server, idle);
    if (!first)
        return std::nullopt;
    std::vector<double> memory{first->pssMiB}, anonymous{first->anonymousMiB};
    for (int i = 1; i < rounds; ++i)
        if (auto again = measure(measured, server, false)) {
            memory.push_back(again->pssMiB);
            anonymous.push_back(again->anonymousMiB);
        }
    first->pssMiB = median(memory);
    first->anonymousMiB = median(anonymous);
    return first;
}
} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "floor" || mode == "fair-floor") && argc == 4)
        return runFloor(argv[2], std::atoi(argv[3]), mode == "fair-floor");
    if (!XDisplay::waitForWindowManager()) {
        std::printf("no window manager on the display: run this through bench/run\n");
        return 1;
    }

    g_self = GCharPtr(g_file_read_link("/proc/self/exe", nullptr)).get();
    HeavyPageServer server;
    struct Row {
        const char* label;
        int tabs;
        int spaces;
        bool idle;
        // Launches whose median is the row's memory: the per-tab figure rests on two rows.
        int rounds;
        std::string page;
        // The floor, the fair floor and the browser.
        std::optional<Figures> figures[3];
    };
    std::vector<Row> rows = {
        {"1 tab", 1, 1, false, 3, server.pageUrl(), {}},
        {"5 tabs, one space", 5, 1, false, 1, server.pageUrl(), {}},
        {"10 tabs, one space", 10, 1, true, 3, server.pageUrl(), {}},
        {"10 tabs over 3 spaces", 10, 3, true, 1, server.pageUrl(), {}},
        {"10 tabs, still page", 10, 1, true, 1, server.stillPageUrl(), {}},
    };
    // TAB_MEMORY_ROWS=0,2 measures only those rows, for a quicker look while tuning.
    const char* only = std::getenv("TAB_MEMORY_ROWS");
    const bool browserOnly = std::getenv("TAB_MEMORY_BROWSER_ONLY") != nullptr;
    const Program programs[] = {Program::floor, Program::fairFloor, Program::browser};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        if (only && std::string(only).find(std::to_string(i)) == std::string::npos)
            continue;
        for (std::size_t p = 0; p < 3; ++p) {
            // TAB_MEMORY_BROWSER_ONLY=1 measures the browser alone (the log shows its figures).
            if (browserOnly && programs[p] != Program::browser)
                continue;
            row.figures[p] =
                measureRounds({programs[p], row.page, row.tabs, row.spaces}, server, row.idle, row.rounds);
        }
    }
    auto measured = [](const Row& row) { return row.figures[0] && row.figures[1] && row.figures[2]; };

    // Each figure beside both floors, and the browser's as a share of each.
    auto table = [&](const char* title, double Figures::*field) {
        std::printf("%-24s %10s %10s %10s %7s %7s\n", title, "floor", "fair floor", "browser", "÷floor",
                    "÷fair");
        for (const auto& row : rows) {
            if (!measured(row)) {
                std::printf("%-24s  not measured (skipped or did not load)\n", row.label);
                continue;
            }
            double floor = (*row.figures[0]).*field, fair = (*row.figures[1]).*field,
                   browser = (*row.figures[2]).*field;
            std::printf("%-24s %10.1f %10.1f %10.1f %7.2f %7.2f\n", row.label, floor, fair, browser,
                        browser / floor, browser / fair);
        }
        if (measured(rows[0]) && measured(rows[2])) {
            double perTab[3];
            for (std::size_t p = 0; p < 3; ++p)
                perTab[p] = ((*rows[2].figures[p]).*field - (*rows[0].figures[p]).*field) / 9;
            std::printf("%-24s %10.1f %10.1f %10.1f %7.2f %7.2f\n", "per extra tab (1 to 10)", perTab[0],
                        perTab[1], perTab[2], perTab[2] / perTab[0], perTab[2] / perTab[1]);
        }
    };
    table("PSS of the tree, MiB", &Figures::pssMiB);
    table("anonymous PSS, MiB", &Figures::anonymousMiB);
    std::printf("%-24s %10s %10s %10s\n", "idle CPU over 10 s, %core", "floor", "fair floor", "browser");
    for (const auto& row : rows) {
        if (row.idle && measured(row))
            std::printf("%-24s %10.1f %10.1f %10.1f\n", row.label, row.figures[0]->idlePercent,
                        row.figures[1]->idlePercent, row.figures[2]->idlePercent);
    }
    std::printf("goals: at most 15 MiB per extra tab, 10 tabs of one space at most 0.5 of the fair floor, "
                "10 tabs with one shown at most 5 %% of a core and at most the fair floor\n");
    return 0;
}
