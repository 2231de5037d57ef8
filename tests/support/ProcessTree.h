#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A process and its descendants as /proc shows them now. Tests count the engine's processes
// with it; benchmarks sum the tree's memory and processor time.
struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    // The kernel's short name (at most 15 characters).
    std::string name;
};

// The root (when alive) and every live descendant of it.
std::vector<ProcessEntry> processTree(pid_t root);
// The descendants of the root whose short name is the given one.
std::vector<pid_t> descendantsNamed(pid_t root, const std::string& name);
// The proportional set size of the process, in KiB; zero when it is gone or unreadable.
long proportionalSetKiB(pid_t pid);
// The anonymous part of it (heaps, stacks, the engine's own pages): steady where the share of
// file-backed pages moves with whatever else runs on the machine.
long anonymousProportionalSetKiB(pid_t pid);
// Processor time the process has used so far (user and system), in seconds.
double processorSeconds(pid_t pid);
// When the process started, in the kernel's clock ticks since boot; -1 when it is gone.
long long startTicks(pid_t pid);

// The engine names its web processes so; the kernel cuts the name to 15 characters.
inline const std::string kWebProcessName = "WebKitWebProces";
