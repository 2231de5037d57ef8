/*
 * Starts plain GTK first, then the gtkmm layer above it.
 */
#include "support/Gtkmm.h"

#include "support/Engine.h"

#include <gtkmm/init.h>

void ensureGtkmm() {
    ensureGtk();
    Gtk::init_gtkmm_internals();
}
