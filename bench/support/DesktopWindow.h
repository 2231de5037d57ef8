#pragma once

#include <sys/types.h>

// The main window of a program of another process on the X display, reached as a task bar
// reaches it: through the window manager, which the benchmark session runs (XDisplay waits
// for it).
namespace DesktopWindow {
// The largest window the window manager lists for the process; 0 while it has none.
unsigned long of(pid_t pid);
// Asks the window manager to raise and focus the window, and waits until it says so.
bool activate(unsigned long window);
// Activates a small window of the benchmark's own, as when the user works in another program,
// and waits until the window manager says it is active.
bool activateAnother();
// Asks the window manager to minimise the window, and waits until it is.
bool minimise(unsigned long window);
} // namespace DesktopWindow
