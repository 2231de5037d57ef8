#pragma once

#include <glibmm/main.h>
#include <sigc++/adaptors/track_obj.h>
#include <sigc++/trackable.h>

#include <utility>

// The one way a widget puts work off to a later turn of the main loop (a change made from
// inside a handler of what it changes, a look once the toolkit has settled): the work is
// tracked by its owner, a widget or any other trackable, and is dropped if the owner goes
// first. Work outside widgets goes through the main queue with a life token.
template <typename Work> void later(const sigc::trackable& owner, Work&& work) {
    Glib::signal_idle().connect_once(sigc::track_object(std::forward<Work>(work), owner));
}
