// Memory and idle processor time of the phone farm: its real view, open on 6 phones (4 a page,
// so the first page's 4 web views live) showing the heavy page, beside two floors of 6 bare
// phone-sized engine web views in one window, each on an in-memory session of its own as the
// farm's phones are with sessions unsaved: the engine's defaults, and the browser's own drawing
// choices where the display's GL runs on the processor. Every case is a program of its own on a
// fresh home; its whole process tree is measured from /proc, the idle time with its window in
// use.
#include "Models/Downloads/DownloadManager.h"
#include "Models/Farm/FarmExtensionManager.h"
#include "Models/Settings/AppState.h"
#include "Models/Spaces/ProfileManager.h"
#include "Platform/AppDirs.h"
#include "Platform/Engine/EngineDataStores.h"
#include "Platform/GOwned.h"
#include "Platform/Graphics/DisplayGraphics.h"
#include "Platform/Preferences.h"
#include "Views/Farm/PhoneFarmView.h"
#include "Views/Farm/PhoneGeometry.h"
#include "Views/Kit/Stylesheet.h"
#include "Views/State/WindowState.h"
#include "floor/BrowserDrawing.h"
#include "support/DesktopWindow.h"
#include "support/HeavyPage.h"
#include "support/LaunchedProgram.h"
#include "support/MainLoop.h"
#include "support/Median.h"
#include "support/Pause.h"
#include "support/ProcessTree.h"
#include "support/SettledMemory.h"
#include "support/XDisplay.h"

#include <gtk/gtk.h>
#include <gtkmm/box.h>
#include <gtkmm/init.h>
#include <gtkmm/window.h>
#include <webkit/webkit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int kPhones = 6;
std::string g_self;

[[noreturn]] void runForever() {
    while (true)
        g_main_context_iteration(nullptr, TRUE);
}

// Six bare web views the size of a phone's screen, laid out at phone width, side by side.
[[noreturn]] void runFloor(const char* address, bool browserDrawing) {
    if (browserDrawing)
        BrowserDrawing::useForProcess();
    gtk_init();
    Gtk::init_gtkmm_internals();
    auto* window = new Gtk::Window;
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::Orientation::HORIZONTAL, 40);
    window->set_child(*row);
    PhoneGeometry phone = PhoneGeometry::forShellWidth(PhoneFarmView::shellW);
    for (int i = 0; i < kPhones; ++i) {
        GOwned<WebKitNetworkSession, g_object_unref> session(webkit_network_session_new_ephemeral());
        auto* view =
            WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session.get(), nullptr));
        if (browserDrawing)
            webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                             WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        webkit_web_view_set_zoom_level(view, phone.zoom);
        gtk_widget_set_size_request(GTK_WIDGET(view), static_cast<int>(phone.screenW + 0.5),
                                    static_cast<int>(phone.screenH + 0.5));
        row->append(*Glib::wrap(GTK_WIDGET(view)));
        webkit_web_view_load_uri(view, address);
    }
    window->set_default_size(1400, 1000);
    window->present();
    runForever();
}

// The farm's own view, as the window presents it, with its phones at the page.
[[noreturn]] void runFarm(const char* address) {
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "0", 1);
    setenv("WEBKIT_FORCE_COMPLEX_TEXT", "0", 1);
    gtk_init();
    Gtk::init_gtkmm_internals();
    DisplayGraphics::preferProcessorRenderer();
    DisplayGraphics::preferProcessorPainting();
    installApplicationStylesheet(Gdk::Display::get_default());
    // Kept for the life of the process.
    AppDirs dirs = AppDirs::standard();
    auto* preferences = new Preferences(dirs);
    auto* stores = new EngineDataStores(dirs);
    auto* profiles = new ProfileManager(*preferences, *stores);
    auto* appState = new AppState(*preferences);
    auto* downloads = new DownloadManager;
    auto* state = new WindowState(*profiles, *appState, *downloads);
    auto* farmExtensions = new FarmExtensionManager(*preferences);
    auto* window = new Gtk::Window;
    auto* farm = Gtk::make_managed<PhoneFarmView>(*farmExtensions, *state, address);
    while (farm->farm().slots().size() < kPhones)
        farm->farm().addPhone();
    window->set_child(*farm);
    window->set_default_size(1400, 1000);
    window->present();
    runForever();
}

enum class Program { floor, fairFloor, farm };

// The processor seconds of every process of the tree, summed by process name.
std::map<std::string, double> secondsByName(pid_t root) {
    std::map<std::string, double> sums;
    for (const auto& entry : processTree(root))
        sums[entry.name] += processorSeconds(entry.pid);
    return sums;
}

struct Figures {
    double pssMiB = 0;
    double anonymousMiB = 0;
    double idlePercent = 0;
};

std::optional<Figures> measureOnce(Program measured, const HeavyPageServer& server) {
    LaunchedProgram program;
    const char* mode = measured == Program::farm    ? "farm"
                       : measured == Program::floor ? "floor"
                                                    : "fair-floor";
    // Only the shown page's phones load.
    int pages = measured == Program::farm ? static_cast<int>(PhoneFarm::phonesPerPage) : kPhones;
    int before = server.loadReports();
    if (!program.start({g_self, mode, server.pageUrl()}))
        return std::nullopt;
    if (!runUntil([&] { return server.loadReports() - before >= pages || !program.running(); }, 180) ||
        !program.running()) {
        std::fprintf(stderr, "%s: %d of %d pages loaded\n", mode, server.loadReports() - before, pages);
        return std::nullopt;
    }
    SettledMemory memory = settledMemory(program);
    Figures figures{memory.pssMiB, memory.anonymousMiB};
    unsigned long window = 0;
    if (!runUntil([&] { return (window = DesktopWindow::of(program.pid())) != 0; }, 10) ||
        !DesktopWindow::activate(window)) {
        std::fprintf(stderr, "%s: its window could not be activated\n", mode);
        return std::nullopt;
    }
    runFor(1);
    auto start = secondsByName(program.pid());
    runFor(10);
    std::string byName;
    for (const auto& [name, seconds] : secondsByName(program.pid())) {
        double percent = (seconds - start[name]) / 10.0 * 100.0;
        figures.idlePercent += percent;
        char text[64];
        std::snprintf(text, sizeof text, " %s %.1f", name.c_str(), percent);
        byName += text;
    }
    std::fprintf(stderr, "  %-10s %8.1f MiB (anonymous %.1f), %zu web processes, idle %.1f %% of a core:%s\n",
                 mode, figures.pssMiB, figures.anonymousMiB,
                 descendantsNamed(program.pid(), kWebProcessName).size(), figures.idlePercent,
                 byName.c_str());
    return figures;
}

// The median of three launches (FARM_MEMORY_ROUNDS=1 for a quicker look), each tried again when
// it came to nothing.
std::optional<Figures> measure(Program measured, const HeavyPageServer& server) {
    const char* asked = std::getenv("FARM_MEMORY_ROUNDS");
    int rounds = asked ? std::max(std::atoi(asked), 1) : 3;
    std::vector<double> memory, anonymous, idle;
    for (int round = 0; round < rounds; ++round)
        for (int attempt = 0; attempt < 3; ++attempt)
            if (auto figures = measureOnce(measured, server)) {
                memory.push_back(figures->pssMiB);
                anonymous.push_back(figures->anonymousMiB);
                idle.push_back(figures->idlePercent);
                break;
            }
    if (memory.empty())
        return std::nullopt;
    return Figures{median(memory), median(anonymous), median(idle)};
}
} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "floor" || mode == "fair-floor") && argc == 3)
        runFloor(argv[2], mode == "fair-floor");
    if (mode == "farm" && argc == 3)
        runFarm(argv[2]);
    if (!XDisplay::waitForWindowManager()) {
        std::printf("no window manager on the display: run this through bench/run\n");
        return 1;
    }
    g_self = GCharPtr(g_file_read_link("/proc/self/exe", nullptr)).get();
    HeavyPageServer server;
    // FARM_MEMORY_ONLY=farm measures only the farm, for a quicker look while tuning.
    const char* only = std::getenv("FARM_MEMORY_ONLY");
    auto wanted = [&](const char* name) { return !only || std::string(only) == name; };
    std::optional<Figures> floor, fair, farm;
    if (wanted("floor"))
        floor = measure(Program::floor, server);
    if (wanted("fair-floor"))
        fair = measure(Program::fairFloor, server);
    if (wanted("farm"))
        farm = measure(Program::farm, server);
    if (!floor || !fair || !farm) {
        std::printf("not measured: a case did not load\n");
        return 1;
    }
    std::printf("%-28s %10s %10s %10s %7s %7s\n", "6 phones, heavy page", "floor", "fair floor", "farm",
                "÷floor", "÷fair");
    auto row = [&](const char* label, double Figures::*field) {
        double f = (*floor).*field, ff = (*fair).*field, b = (*farm).*field;
        std::printf("%-28s %10.1f %10.1f %10.1f %7.2f %7.2f\n", label, f, ff, b, b / f, b / ff);
    };
    row("PSS of the tree, MiB", &Figures::pssMiB);
    row("anonymous PSS, MiB", &Figures::anonymousMiB);
    row("idle CPU over 10 s, %core", &Figures::idlePercent);
    std::printf("goals: memory at most 1.0 of the floor, idle CPU no higher than the floor's\n");
    return 0;
}
