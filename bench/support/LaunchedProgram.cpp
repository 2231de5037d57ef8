#include "support/LaunchedProgram.h"

#include "support/MainLoop.h"
#include "support/ProcessTree.h"
#include "support/SpawnArguments.h"

#include <glib.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
// Gone, or a zombie its new parent has yet to reap: either way it writes nothing any more.
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The name in brackets may itself hold spaces or brackets, so the last one is sought: in "12
    // (a) b) Z 1" the state is two characters after it.
    auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

std::vector<std::string> environmentFor(const TempHome& home) {
    const std::string& root = home.root();
    // The runtime folder too: the engine keeps its sockets there, and two runs must not meet.
    std::filesystem::create_directories(root + "/runtime");
    std::filesystem::permissions(root + "/runtime", std::filesystem::perms::owner_all);
    return environmentWith({
        {"HOME", root},
        {"XDG_CONFIG_HOME", root + "/config"},
        {"XDG_DATA_HOME", root + "/data"},
        {"XDG_CACHE_HOME", root + "/cache"},
        {"XDG_STATE_HOME", root + "/state"},
        {"XDG_RUNTIME_DIR", root + "/runtime"},
        // The same display path for every program measured, whatever the machine offers.
        {"GDK_BACKEND", "x11"},
        {"GTK_A11Y", "none"},
        {"LIBGL_ALWAYS_SOFTWARE", "1"},
    });
}
} // namespace

// Members are destroyed after this body, so the processes are ended while their home still exists.
LaunchedProgram::~LaunchedProgram() {
    stop();
}

bool LaunchedProgram::start(const std::vector<std::string>& command) {
    std::vector<std::string> argv = command;
    std::vector<std::string> envp = environmentFor(m_home);
    GError* error = nullptr;
    GPid pid = 0;
    // PATH is not searched, so the first word must be a path. The temporary pointer lists live
    // until the call returns.
    if (!g_spawn_async(m_home.root().c_str(), pointers(argv).data(), pointers(envp).data(),
                       G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid, &error)) {
        std::fprintf(stderr, "cannot start %s: %s\n", command.front().c_str(), error->message);
        g_error_free(error);
        return false;
    }
    m_pid = pid;
    m_exited = false;
    return true;
}

bool LaunchedProgram::running() {
    if (m_pid <= 0 || m_exited)
        return false;
    int status = 0;
    // Gives 0 while the child runs and its id once, when it is reaped; asking again would fail,
    // hence the flag.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_exited = true;
    return !m_exited;
}

void LaunchedProgram::stop() {
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    if (m_pid <= 0)
        return;
    // Taken before any signal: once a parent dies its children move elsewhere and could not be
    // found under m_pid.
    std::vector<pid_t> tree;
    for (const auto& entry : processTree(m_pid))
        tree.push_back(entry.pid);
    // The leaves first, so no parent restarts a child it sees die.
    for (auto pid = tree.rbegin(); pid != tree.rend(); ++pid)
        kill(*pid, SIGTERM);
    // Reaped here unless running() already did so.
    if (!m_exited) {
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    // The engine's processes outlive their parent for a moment; the home is removed after them.
    auto allEnded = [&] { return std::all_of(tree.begin(), tree.end(), ended); };
    if (!runUntil(allEnded, 10)) {
        // Whatever ignored the first signal for ten seconds is killed outright.
        for (pid_t pid : tree)
            if (!ended(pid))
                kill(pid, SIGKILL);
        runUntil(allEnded, 10);
    }
    m_pid = -1;
    m_exited = true;
}

double LaunchedProgram::treePssMiB() const {
    // A shared page is divided among its users, so the sum does not count it repeatedly: 4 KiB
    // shared by four processes adds 1 KiB for each.
    long kib = 0;
    for (const auto& entry : processTree(m_pid))
        kib += proportionalSetKiB(entry.pid);
    return static_cast<double>(kib) / 1024.0;
}

double LaunchedProgram::treeAnonymousPssMiB() const {
    long kib = 0;
    for (const auto& entry : processTree(m_pid))
        kib += anonymousProportionalSetKiB(entry.pid);
    return static_cast<double>(kib) / 1024.0;
}

double LaunchedProgram::treeProcessorSeconds() const {
    double seconds = 0;
    for (const auto& entry : processTree(m_pid))
        seconds += processorSeconds(entry.pid);
    return seconds;
}
