/*
 * Runs posted jobs one at a time, in posting order, on a single thread that sleeps while the queue
 * is empty.
 */
#include "Platform/SerialWorker.h"

SerialWorker::SerialWorker() : m_thread([this] { run(); }) {}

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_posted;
    }
    m_wake.notify_one();
}

void SerialWorker::flush() {
    std::unique_lock lock(m_mutex);
    // With 5 posted and 3 done this waits for 5; jobs posted later do not lengthen the wait.
    std::uint64_t target = m_posted;
    m_ran.wait(lock, [&] { return m_done >= target; });
}

void SerialWorker::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
        // Stopping still runs what is queued: a write posted before the end is not lost.
        if (m_jobs.empty())
            return;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked so that a job may itself post; a job that calls flush would wait for its own
        // completion.
        lock.unlock();
        job();
        lock.lock();
        ++m_done;
        m_ran.notify_all();
    }
}
