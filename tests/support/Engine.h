#pragma once

// Starts GTK once per test process, so the real web engine can make web views under the
// virtual display.
void ensureGtk();
