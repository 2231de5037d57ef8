#include "support/ProcessTree.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {
// The fields of /proc/<pid>/stat after the name, which sits in parentheses and may hold spaces.
struct Stat {
    std::string name;
    // Starts with the state at index 0 and the parent at index 1.
    std::vector<std::string> rest;
};

std::optional<Stat> readStat(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    auto open = line.find('(');
    // The last parenthesis ends the name, since a name may hold some itself: "7 (a (b)) S 1" gives
    // the name "a (b)" and a rest of "S", "1".
    auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    Stat stat{line.substr(open + 1, close - open - 1), {}};
    std::istringstream fields(line.substr(close + 1));
    for (std::string field; fields >> field;)
        stat.rest.push_back(field);
    return stat;
}
} // namespace

std::vector<ProcessEntry> processTree(pid_t root) {
    std::map<pid_t, ProcessEntry> all;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        long pid = std::strtol(name.c_str(), &end, 10);
        if (name.empty() || *end != '\0')
            continue;
        auto stat = readStat(static_cast<pid_t>(pid));
        // The fields after the name: state, then the parent. A process that has ended and waits
        // for its parent to collect it (a zombie) runs no more and is left out.
        if (!stat || stat->rest.size() < 2 || stat->rest[0] == "Z" || stat->rest[0] == "X")
            continue;
        all[static_cast<pid_t>(pid)] = {static_cast<pid_t>(pid),
                                        static_cast<pid_t>(std::atol(stat->rest[1].c_str())), stat->name};
    }
    std::vector<ProcessEntry> tree;
    if (auto found = all.find(root); found != all.end())
        tree.push_back(found->second);
    std::vector<pid_t> parents{root};
    while (!parents.empty()) {
        pid_t parent = parents.back();
        parents.pop_back();
        for (const auto& [pid, entry] : all) {
            if (entry.parent == parent && pid != root) {
                tree.push_back(entry);
                parents.push_back(pid);
            }
        }
    }
    return tree;
}

// The kernel cuts a program's name in stat to 15 characters, so a longer one must be passed in its
// cut form.
std::vector<pid_t> descendantsNamed(pid_t root, const std::string& name) {
    std::vector<pid_t> found;
    for (const auto& entry : processTree(root))
        if (entry.pid != root && entry.name == name)
            found.push_back(entry.pid);
    return found;
}

namespace {
long rollupKiB(pid_t pid, const std::string& field) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(file, line);) {
        // The field must include its colon and start the line, so "Pss:" doesn't match
        // "Pss_Anon:".
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + field.size());
    }
    return 0;
}
} // namespace

long proportionalSetKiB(pid_t pid) {
    return rollupKiB(pid, "Pss:");
}

long anonymousProportionalSetKiB(pid_t pid) {
    return rollupKiB(pid, "Pss_Anon:");
}

double processorSeconds(pid_t pid) {
    auto stat = readStat(pid);
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    if (!stat || stat->rest.size() < 13)
        return 0;
    double ticks = std::atof(stat->rest[11].c_str()) + std::atof(stat->rest[12].c_str());
    // At 100 ticks a second, 250 user and 50 system ticks give 3 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long long startTicks(pid_t pid) {
    auto stat = readStat(pid);
    // The start time is the 22nd field of the line, the 20th after the name.
    if (!stat || stat->rest.size() < 20)
        return -1;
    return std::atoll(stat->rest[19].c_str());
}
