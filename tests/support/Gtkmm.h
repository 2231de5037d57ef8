#pragma once

// Starts GTK and the gtkmm wrappers once per test process, for tests of gtkmm widgets.
void ensureGtkmm();

// The first member (or base) of a fixture whose other members are widgets.
struct GtkmmStarted {
    GtkmmStarted() { ensureGtkmm(); }
};
