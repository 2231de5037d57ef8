#include "Platform/MainQueue.h"

#include <glib.h>

#include <deque>
#include <mutex>

namespace MainQueue {
namespace {
// One idle source drains a queue of our own, so order never depends on how GLib orders sources.
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    bool scheduled = false;
};

Queue& queue() {
    static Queue* q = new Queue; // lives for the process; never destroyed during exit
    return *q;
}

gboolean drain(gpointer) {
    Queue& q = queue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
        q.scheduled = false;
    }
    // Work posted while the batch runs goes to a later turn.
    for (auto& work : batch)
        work();
    return G_SOURCE_REMOVE;
}

gboolean runOnce(gpointer data) {
    auto* work = static_cast<std::function<void()>*>(data);
    (*work)();
    return G_SOURCE_REMOVE;
}

void destroyWork(gpointer data) {
    delete static_cast<std::function<void()>*>(data);
}
} // namespace

void post(std::function<void()> work) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
    if (!q.scheduled) {
        q.scheduled = true;
        g_idle_add_full(G_PRIORITY_DEFAULT, drain, nullptr, nullptr);
    }
}

void postAfter(double seconds, std::function<void()> work) {
    auto milliseconds = static_cast<guint>(seconds > 0 ? seconds * 1000.0 : 0);
    g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, runOnce, new std::function<void()>(std::move(work)),
                       destroyWork);
}

} // namespace MainQueue
