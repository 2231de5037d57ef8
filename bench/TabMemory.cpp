// Memory per tab and idle processor time: the browser's tab web views beside a floor of bare
// engine web views, one web process each, all showing one heavy page from a loopback server.
// Each case runs in a child process of its own; its whole process tree is measured from /proc
// (proportional set size from smaps_rollup, processor time from stat).
#include "AppServices.h"
#include "Platform/AppDirs.h"
#include "Views/Canvas/FloatingWebCanvas.h"
#include "Views/Canvas/TabViewStack.h"
#include "Views/Window/NotificationCenter.h"
#include "support/HeavyPage.h"
#include "support/Median.h"
#include "support/ProcessTree.h"
#include "support/TabWindow.h"

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
void runFor(double seconds) {
    bool done = false;
    guint source = g_timeout_add(
        static_cast<guint>(seconds * 1000),
        +[](gpointer flag) {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &done);
    while (!done)
        g_main_context_iteration(nullptr, TRUE);
    (void)source;
}

// A bare window of plain engine web views, each with a web process of its own.
int runFloor(const char* address, int tabs) {
    gtk_init();
    Gtk::init_gtkmm_internals();
    TabWindow window;
    LoadWatch loads(address, reportReady);
    for (int i = 0; i < tabs; ++i) {
        auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
        loads.watch(view);
        window.add(*Glib::wrap(GTK_WIDGET(view)));
        webkit_web_view_load_uri(view, address);
    }
    while (true)
        g_main_context_iteration(nullptr, TRUE);
}

// The browser's own browsing canvases, one per space, built on its composition root; each space
// starts from a stored list of tabs, as at start-up. The first canvas is shown, the others hidden
// as the root view hides them.
int runBrowser(const char* address, int tabs, int spaces, const char* emptyList) {
    gtk_init();
    Gtk::init_gtkmm_internals();
    SecretServiceKeyring keyring;
    AppServices services({AppDirs::standard(), keyring, MIVO_KEYRING_TAG, emptyList});
    NotificationCenter notifications;
    CanvasServices canvasServices{services.webViewServices(), services.vault(),          services.downloads(),
                                  services.extensions(),      services.contentBlocker(), notifications};
    ProfileManager& profiles = services.profiles();
    while (static_cast<int>(profiles.profiles().size()) < spaces)
        profiles.addProfile("Space " + std::to_string(profiles.profiles().size() + 1), "", true, "",
                            std::nullopt, "");
    TabWindow window;
    LoadWatch loads(address, reportReady);
    for (int s = 0; s < spaces; ++s) {
        Profile space = profiles.profiles()[static_cast<std::size_t>(s)];
        space.savedTabs.clear();
        for (int i = s; i < tabs; i += spaces)
            space.savedTabs.push_back({Uuid::random(), address, "Heavy page"});
        auto list = std::make_shared<BrowserViewModel>(space);
        auto* canvas = Gtk::make_managed<FloatingWebCanvas>(space, list, canvasServices);
        canvas->setShown(s == 0);
        window.add(*canvas);
        for (const auto& tab : list->tabs())
            loads.watch(canvas->tabViews().viewOf(*tab)->webView());
    }
    while (true)
        g_main_context_iteration(nullptr, TRUE);
}

struct Figures {
    double pssMiB = 0;
    double idlePercent = -1;
};

// Starts the case in a child process with a home of its own and waits until its pages loaded.
class Case {
public:
    Case(const std::vector<std::string>& arguments) {
        m_home = g_dir_make_tmp("mivo-tabmemory-XXXXXX", nullptr);
        GSubprocessLauncher* launcher = g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE);
        std::string home = m_home;
        g_subprocess_launcher_setenv(launcher, "HOME", home.c_str(), TRUE);
        g_subprocess_launcher_setenv(launcher, "XDG_DATA_HOME", (home + "/data").c_str(), TRUE);
        g_subprocess_launcher_setenv(launcher, "XDG_CACHE_HOME", (home + "/cache").c_str(), TRUE);
        g_subprocess_launcher_setenv(launcher, "XDG_CONFIG_HOME", (home + "/config").c_str(), TRUE);
        std::vector<const char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        GError* error = nullptr;
        m_process = g_subprocess_launcher_spawnv(launcher, argv.data(), &error);
        g_object_unref(launcher);
        if (!m_process) {
            std::fprintf(stderr, "cannot start %s: %s\n", argv[0], error->message);
            g_error_free(error);
            return;
        }
        m_pid = static_cast<pid_t>(std::atol(g_subprocess_get_identifier(m_process)));
        auto* lines = g_data_input_stream_new(g_subprocess_get_stdout_pipe(m_process));
        g_data_input_stream_read_line_async(lines, G_PRIORITY_DEFAULT, nullptr, onLine, this);
        guint timeout = g_timeout_add_seconds(
            180,
            +[](gpointer self) {
                static_cast<Case*>(self)->m_waiting = false;
                return G_SOURCE_REMOVE;
            },
            this);
        while (m_waiting)
            g_main_context_iteration(nullptr, TRUE);
        if (m_ready)
            g_source_remove(timeout);
        g_object_unref(lines);
    }
    ~Case() {
        if (m_process) {
            g_subprocess_force_exit(m_process);
            g_subprocess_wait(m_process, nullptr, nullptr);
            g_object_unref(m_process);
        }
        // Let the engine's processes of the case go before the next one is measured.
        runFor(1);
        std::string command = "rm -rf '" + std::string(m_home) + "'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", m_home);
        g_free(m_home);
    }
    Case(const Case&) = delete;
    Case& operator=(const Case&) = delete;

    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }

    double treePssMiB() const {
        long kib = 0;
        for (const auto& entry : processTree(m_pid))
            kib += proportionalSetKiB(entry.pid);
        return static_cast<double>(kib) / 1024.0;
    }
    double treeProcessorSeconds() const {
        double seconds = 0;
        for (const auto& entry : processTree(m_pid))
            seconds += processorSeconds(entry.pid);
        return seconds;
    }
    std::size_t webProcesses() const { return descendantsNamed(m_pid, kWebProcessName).size(); }
    // The tree's memory by process name, for the log.
    std::string breakdown() const {
        std::map<std::string, long> byName;
        for (const auto& entry : processTree(m_pid))
            byName[entry.pid == m_pid ? "window" : entry.name] += proportionalSetKiB(entry.pid);
        std::string text;
        for (const auto& [name, kib] : byName)
            text += " " + name + " " + std::to_string(kib / 1024);
        return text;
    }

private:
    static void onLine(GObject* source, GAsyncResult* result, gpointer data) {
        auto* self = static_cast<Case*>(data);
        char* line =
            g_data_input_stream_read_line_finish(G_DATA_INPUT_STREAM(source), result, nullptr, nullptr);
        self->m_ready = line && std::string(line) == "ready";
        self->m_waiting = false;
        g_free(line);
    }

    char* m_home = nullptr;
    GSubprocess* m_process = nullptr;
    pid_t m_pid = 0;
    bool m_waiting = true;
    bool m_ready = false;
};

std::optional<Figures> measure(const std::vector<std::string>& arguments, bool idle) {
    Case run(arguments);
    if (!run.ready())
        return std::nullopt;
    // Pages finish their scripts and the engine its first collections before memory is read.
    runFor(4);
    std::vector<double> samples;
    for (int i = 0; i < 3; ++i) {
        samples.push_back(run.treePssMiB());
        runFor(0.5);
    }
    Figures figures{median(samples)};
    // TAB_MEMORY_MAPS=1 logs where each process's memory lies, for a look at what grows.
    if (std::getenv("TAB_MEMORY_MAPS"))
        for (const auto& entry : processTree(run.pid()))
            std::system(
                ("python3 " BENCH_SOURCE_DIR "/support/maps.py " + std::to_string(entry.pid)).c_str());
    if (idle) {
        double before = run.treeProcessorSeconds();
        runFor(10);
        figures.idlePercent = (run.treeProcessorSeconds() - before) / 10.0 * 100.0;
    }
    std::fprintf(stderr, "  %-8s %3s tabs %8.1f MiB  %zu web processes, MiB by process:%s\n",
                 arguments[1].c_str(), arguments[3].c_str(), figures.pssMiB, run.webProcesses(),
                 run.breakdown().c_str());
    return figures;
}
// The median memory of several launches; processor time from the first.
std::optional<Figures> measureRounds(const std::vector<std::string>& arguments, bool idle, int rounds) {
    std::optional<Figures> first = measure(arguments, idle);
    if (!first)
        return std::nullopt;
    std::vector<double> memory{first->pssMiB};
    for (int i = 1; i < rounds; ++i)
        if (auto again = measure(arguments, false))
            memory.push_back(again->pssMiB);
    first->pssMiB = median(memory);
    return first;
}
} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "floor" && argc == 4)
        return runFloor(argv[2], std::atoi(argv[3]));
    if (mode == "browser" && argc == 6)
        return runBrowser(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);

    HeavyPageServer server;
    std::string self = argv[0];
    struct Row {
        const char* label;
        int tabs;
        int spaces;
        bool idle;
        // Launches whose median is the row's memory: the per-tab figure rests on two rows.
        int rounds;
        std::string page;
        std::optional<Figures> floor, browser;
    };
    std::vector<Row> rows = {
        {"1 tab", 1, 1, false, 3, server.pageUrl(), {}, {}},
        {"5 tabs, one space", 5, 1, false, 1, server.pageUrl(), {}, {}},
        {"10 tabs, one space", 10, 1, true, 3, server.pageUrl(), {}, {}},
        {"10 tabs over 3 spaces", 10, 3, true, 1, server.pageUrl(), {}, {}},
        {"10 tabs, still page", 10, 1, true, 1, server.stillPageUrl(), {}, {}},
    };
    // TAB_MEMORY_ROWS=0,2 measures only those rows, for a quicker look while tuning.
    const char* only = std::getenv("TAB_MEMORY_ROWS");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        if (only && std::string(only).find(std::to_string(i)) == std::string::npos)
            continue;
        std::string tabs = std::to_string(row.tabs);
        row.floor = measureRounds({self, "floor", row.page, tabs}, row.idle, row.rounds);
        row.browser =
            measureRounds({self, "browser", row.page, tabs, std::to_string(row.spaces), server.emptyUrl()},
                          row.idle, row.rounds);
    }

    std::printf("%-24s %12s %12s %7s\n", "PSS of the process tree", "floor MiB", "browser MiB", "ratio");
    for (const auto& row : rows) {
        if (!row.floor || !row.browser) {
            std::printf("%-24s  not measured (skipped or did not load)\n", row.label);
            continue;
        }
        std::printf("%-24s %12.1f %12.1f %7.2f\n", row.label, row.floor->pssMiB, row.browser->pssMiB,
                    row.browser->pssMiB / row.floor->pssMiB);
    }
    if (rows[0].floor && rows[0].browser && rows[2].floor && rows[2].browser) {
        double floorPerTab = (rows[2].floor->pssMiB - rows[0].floor->pssMiB) / 9;
        double browserPerTab = (rows[2].browser->pssMiB - rows[0].browser->pssMiB) / 9;
        std::printf("%-24s %12.1f %12.1f %7.2f\n", "per extra tab (1 to 10)", floorPerTab, browserPerTab,
                    browserPerTab / floorPerTab);
    }
    std::printf("%-24s %12s %12s\n", "idle CPU over 10 s", "floor %core", "browser %core");
    for (const auto& row : rows) {
        if (row.idle && row.floor && row.browser)
            std::printf("%-24s %12.1f %12.1f\n", row.label, row.floor->idlePercent, row.browser->idlePercent);
    }
    std::printf("goals: at most 20 MiB per extra tab, 10 tabs of one space at most 0.67 of the floor, "
                "10 hidden tabs under 5 %% of a core\n");
    return 0;
}
