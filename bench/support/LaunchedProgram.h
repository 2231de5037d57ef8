#pragma once

#include "support/TempHome.h"

#include <sys/types.h>

#include <string>
#include <vector>

// A program started as a user starts it, on a home of its own: HOME and the XDG folders point
// into a fresh temporary folder, so it finds only what was stored there before the start. Ending
// it ends the engine's processes it started too, and waits for them before the home goes.
class LaunchedProgram {
public:
    LaunchedProgram() = default;
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    // The home the program starts on: seed it before start().
    const TempHome& home() const { return m_home; }
    // Runs the command (its first word is the program's path); false when it could not start.
    bool start(const std::vector<std::string>& command);
    // Ends the program and every process under it.
    void stop();

    pid_t pid() const { return m_pid; }
    // Whether the program is still running (it may have failed on start).
    bool running();
    // The proportional set size of the whole process tree now, in MiB.
    double treePssMiB() const;
    // Its anonymous part, in MiB.
    double treeAnonymousPssMiB() const;
    // The processor time the whole process tree has used so far, in seconds.
    double treeProcessorSeconds() const;

private:
    TempHome m_home;
    pid_t m_pid = -1;
    bool m_exited = false;
};
