// The browser's own start: from exec to the start page's onload, beside a bare window with one
// web view loading the same page; then the processor time the idle main window takes with its
// backdrop animating. Both programs run under the same virtual display, each on a fresh home.
#include "support/LaunchedProgram.h"
#include "support/LoopbackServer.h"
#include "support/MainLoop.h"
#include "support/Median.h"
#include "support/Pause.h"
#include "support/ProcessTree.h"

#include <glib.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr int kRuns = 11;
constexpr double kIdleSeconds = 10;

gint64 g_loadedAt = 0;

// Seconds from exec to the page's onload, the program left running; negative when it never came.
double startToOnload(LaunchedProgram& program, const std::vector<std::string>& command) {
    g_loadedAt = 0;
    gint64 start = g_get_monotonic_time();
    if (!program.start(command) || !runUntil([] { return g_loadedAt != 0; }, 60))
        return -1;
    return static_cast<double>(g_loadedAt - start) / 1e6;
}
} // namespace

int main() {
    std::unique_ptr<LoopbackServer> server;
    try {
        server = std::make_unique<LoopbackServer>(MIVO_BENCH_START_PORT);
    } catch (const std::runtime_error& error) {
        std::printf("cannot serve the start page on port %d: %s\n", MIVO_BENCH_START_PORT, error.what());
        return 1;
    }
    server->page("/", "<html><head><title>start</title></head>"
                      "<body onload=\"fetch('/loaded')\"><p>Start</p></body></html>");
    server->route("/loaded", [](SoupServerMessage*) {
        if (g_loadedAt == 0)
            g_loadedAt = g_get_monotonic_time();
        return LoopbackServer::Response{};
    });
    std::string page = server->url("/");
    const std::vector<std::string> browser{MIVO_BROWSER_BINARY};
    const std::vector<std::string> floor{MIVO_FLOOR_BINARY, page};

    std::vector<double> browserTimes, floorTimes;
    for (int i = 0; i < kRuns; ++i) {
        for (auto* command : {&browser, &floor}) {
            LaunchedProgram program;
            double seconds = startToOnload(program, *command);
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
    LaunchedProgram program;
    if (startToOnload(program, browser) < 0)
        return 1;
    runFor(2);
    std::size_t engineProcesses = processTree(program.pid()).size() - 1;
    double before = program.treeProcessorSeconds(), mainBefore = processorSeconds(program.pid());
    gint64 from = g_get_monotonic_time();
    runFor(kIdleSeconds);
    double elapsed = static_cast<double>(g_get_monotonic_time() - from) / 1e6;
    double share = (program.treeProcessorSeconds() - before) / elapsed,
           mainShare = (processorSeconds(program.pid()) - mainBefore) / elapsed;
    std::printf(
        "idle main window over %.0f s: %.1f %% of one core (browser process %.1f %%, with its %zu engine "
        "processes %.1f %%); goal under 5 %%\n",
        elapsed, 100 * mainShare, 100 * mainShare, engineProcesses, 100 * share);
    return 0;
}
