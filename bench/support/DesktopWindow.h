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
// One click of the primary button at a point of the window (in its own coordinates), through the
// X server's test extension, as a user's mouse makes it.
void click(unsigned long window, int x, int y);
// Waits until the window shows the colour (0xRRGGBB) at a point of its own; false after the
// time-out.
bool waitForColour(unsigned long window, int x, int y, unsigned long rgb, double timeoutSeconds = 10);
} // namespace DesktopWindow
