#include "support/Engine.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <stdexcept>

void ensureGtk() {
    static const bool started = [] {
        if (!gtk_init_check())
            throw std::runtime_error("GTK cannot start: is there a display?");
        return true;
    }();
    (void)started;
}
