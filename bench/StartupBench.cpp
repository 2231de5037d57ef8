// The browser's own start: from exec to the start page's onload, beside a bare window with one
// web view loading the same page; then the processor time the idle main window takes with its
// backdrop animating. Both programs run under the same virtual display, each on a fresh home.
#include "support/Median.h"

#include <gio/gio.h>
#include <glib.h>
#include <libsoup/soup.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kRuns = 11;
constexpr double kIdleSeconds = 10;

gint64 g_loadedAt = 0;

void serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer) {
    static const char page[] = "<html><head><title>start</title></head>"
                               "<body onload=\"fetch('/loaded')\"><p>Start</p></body></html>";
    if (std::string(path) == "/loaded" && g_loadedAt == 0)
        g_loadedAt = g_get_monotonic_time();
    soup_server_message_set_status(message, 200, nullptr);
    soup_server_message_set_response(message, "text/html", SOUP_MEMORY_STATIC, page, sizeof page - 1);
}

bool runUntil(gint64 deadline, const std::function<bool()>& done) {
    while (!done() && g_get_monotonic_time() < deadline)
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(1000);
    return done();
}

std::vector<pid_t> processTree(pid_t root) {
    std::vector<pid_t> tree{root};
    // Children are found through /proc, repeatedly, until no new one shows up.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        GDir* proc = g_dir_open("/proc", 0, nullptr);
        while (const char* name = proc ? g_dir_read_name(proc) : nullptr) {
            pid_t pid = static_cast<pid_t>(g_ascii_strtoll(name, nullptr, 10));
            if (pid <= 0)
                continue;
            std::ifstream stat("/proc/" + std::string(name) + "/stat");
            std::string line;
            std::getline(stat, line);
            auto close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream rest(line.substr(close + 2));
            char state;
            pid_t parent = 0;
            rest >> state >> parent;
            if (parent == tree[i] && std::find(tree.begin(), tree.end(), pid) == tree.end())
                tree.push_back(pid);
        }
        if (proc)
            g_dir_close(proc);
    }
    return tree;
}

// Processor seconds (user and system) of one process.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    auto close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15; ++i) {
        rest >> field;
        if (i == 14)
            user = std::stoull(field);
        if (i == 15)
            system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Run {
    pid_t pid = -1;
    char* home = nullptr;
};

Run launch(const std::vector<std::string>& command) {
    Run run;
    run.home = g_dir_make_tmp("mivo-bench-home-XXXXXX", nullptr);
    std::string home = run.home;
    g_loadedAt = 0;
    run.pid = fork();
    if (run.pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("GTK_A11Y", "none", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::vector<char*> argv;
        for (const auto& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return run;
}

void stop(Run& run) {
    // The engine's processes too, so none is still writing into the home when it is removed.
    auto tree = processTree(run.pid);
    for (auto pid = tree.rbegin(); pid != tree.rend(); ++pid)
        kill(*pid, SIGTERM);
    int status = 0;
    waitpid(run.pid, &status, 0);
    g_autofree char* command = g_strdup_printf("rm -rf '%s' 2>/dev/null", run.home);
    for (int attempt = 0; attempt < 20 && system(command) != 0; ++attempt)
        g_usleep(100000);
    g_free(run.home);
}

// Seconds from exec to the page's onload; negative when it never came.
double startToOnload(const std::vector<std::string>& command, Run* keep = nullptr) {
    gint64 start = g_get_monotonic_time();
    Run run = launch(command);
    bool loaded = runUntil(start + 60 * G_USEC_PER_SEC, [] { return g_loadedAt != 0; });
    double seconds = loaded ? static_cast<double>(g_loadedAt - start) / 1e6 : -1;
    if (keep)
        *keep = run;
    else
        stop(run);
    return seconds;
}
} // namespace

int main() {
    SoupServer* server = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server, "/", serve, nullptr, nullptr);
    GError* error = nullptr;
    if (!soup_server_listen_local(server, MIVO_BENCH_START_PORT, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
        std::printf("cannot serve the start page on port %d: %s\n", MIVO_BENCH_START_PORT, error->message);
        return 1;
    }
    std::string page = "http://127.0.0.1:" + std::to_string(MIVO_BENCH_START_PORT) + "/";
    const std::vector<std::string> browser{MIVO_BROWSER_BINARY};
    const std::vector<std::string> floor{MIVO_FLOOR_BINARY, page};

    std::vector<double> browserTimes, floorTimes;
    for (int i = 0; i < kRuns; ++i) {
        for (auto* command : {&browser, &floor}) {
            double seconds = startToOnload(*command);
            if (seconds < 0) {
                std::printf("%s: the start page never loaded\n", command->front().c_str());
                return 1;
            }
            (command == &browser ? browserTimes : floorTimes).push_back(seconds);
        }
    }
    double browserMedian = median(browserTimes), floorMedian = median(floorTimes);
    std::printf(
        "start-up to onload, median of %d: browser %.3f s, floor %.3f s, ratio %.2f (goal at most 1.10)\n",
        kRuns, browserMedian, floorMedian, browserMedian / floorMedian);

    // The idle window: started, its start page loaded, left alone with the backdrop running.
    Run run;
    if (startToOnload(browser, &run) < 0)
        return 1;
    runUntil(g_get_monotonic_time() + 2 * G_USEC_PER_SEC, [] { return false; });
    auto tree = processTree(run.pid);
    auto total = [&] {
        double sum = 0;
        for (pid_t pid : tree)
            sum += cpuSeconds(pid);
        return sum;
    };
    double before = total(), mainBefore = cpuSeconds(run.pid);
    gint64 from = g_get_monotonic_time();
    runUntil(from + static_cast<gint64>(kIdleSeconds * G_USEC_PER_SEC), [] { return false; });
    double elapsed = static_cast<double>(g_get_monotonic_time() - from) / 1e6;
    double share = (total() - before) / elapsed, mainShare = (cpuSeconds(run.pid) - mainBefore) / elapsed;
    std::printf(
        "idle main window over %.0f s: %.1f %% of one core (browser process %.1f %%, with its %zu engine "
        "processes %.1f %%); goal under 5 %%\n",
        elapsed, 100 * mainShare, 100 * mainShare, tree.size() - 1, 100 * share);
    stop(run);
    g_object_unref(server);
    return 0;
}
