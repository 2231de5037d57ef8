// A 200 MB file from a loopback server: through the browser's download path, beside curl
// fetching the same file to disk; then the same download paused and resumed three times.
#include "Views/WebView/DownloadHandoff.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <libsoup/soup.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr std::size_t kSize = 200u * 1024u * 1024u;

// Seconds on the monotonic clock, so a change of the system time does not disturb a measurement.
double now() {
    return static_cast<double>(g_get_monotonic_time()) / 1e6;
}

// Tests the condition once more at the end, so the result tells whether it was met, not whether
// time ran out.
bool runUntil(const std::function<bool()>& condition, double seconds = 300) {
    double deadline = now() + seconds;
    while (!condition() && now() < deadline)
        g_main_context_iteration(nullptr, TRUE);
    return condition();
}

// Serves one file from its own thread, so the browser's main loop and curl compete with nothing
// but the transfer. Honours single ranges and records what each request asked for.
class FileServer {
public:
    // Returns once the server thread is listening, so url() has its port from the start. The mutex
    // and condition variable serve this handshake alone; m_mutex guards the records later.
    explicit FileServer(const std::string& body) : m_body(body) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable ready;
        m_thread = std::thread([&] {
            m_context = g_main_context_new();
            // Makes this context the thread's default before the server listens, so that libsoup
            // handles connections here and not in the main loop being measured.
            g_main_context_push_thread_default(m_context);
            m_server = soup_server_new(nullptr, nullptr);
            soup_server_add_handler(m_server, "/file.bin", handle, this, nullptr);
            soup_server_listen_local(m_server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
            GSList* uris = soup_server_get_uris(m_server);
            m_port = g_uri_get_port(static_cast<GUri*>(uris->data));
            g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
            {
                std::lock_guard done(mutex);
                m_started = true;
            }
            ready.notify_one();
            while (!m_stop)
                g_main_context_iteration(m_context, TRUE);
            // Released on the thread that ran it, while its context is still the default.
            g_object_unref(m_server);
            g_main_context_pop_thread_default(m_context);
            g_main_context_unref(m_context);
        });
        ready.wait(lock, [&] { return m_started; });
    }
    // The flag is set before the wake-up: the other way round, the thread could wake, see false
    // and block again with nothing left to wake it.
    ~FileServer() {
        m_stop = true;
        g_main_context_wakeup(m_context);
        m_thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/file.bin"; }
    // A copy, since the server thread may append at any moment. There is one entry per request, in
    // order of arrival.
    std::vector<std::int64_t> starts() {
        std::lock_guard lock(m_mutex);
        return m_starts;
    }
    std::int64_t bodyBytesSent() {
        std::lock_guard lock(m_mutex);
        return m_answered;
    }
    // Needed before each fetch, which compares the number of requests with the number of its
    // current pause.
    void reset() {
        std::lock_guard lock(m_mutex);
        m_starts.clear();
        m_answered = 0;
    }

private:
    // Runs on the server thread. A single range gets 206 and the body from its start to the end of
    // the file; other requests get 200 and the whole file. For a range starting at 1,000 the
    // length is 209,715,200 - 1,000 = 209,714,200 bytes.
    static void handle(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer data) {
        auto* self = static_cast<FileServer*>(data);
        SoupMessageHeaders* request = soup_server_message_get_request_headers(message);
        SoupMessageHeaders* response = soup_server_message_get_response_headers(message);
        goffset start = 0;
        SoupRange* ranges = nullptr;
        int count = 0;
        bool partial = soup_message_headers_get_ranges(request, static_cast<goffset>(self->m_body.size()),
                                                       &ranges, &count) &&
                       count == 1;
        if (partial) {
            start = ranges[0].start;
            soup_message_headers_free_ranges(request, ranges);
        }
        // libsoup applies a Range header itself to a full 200 answer. Without the header, the
        // choice made above stands.
        soup_message_headers_remove(request, "Range");
        soup_server_message_set_status(message, partial ? 206 : 200, nullptr);
        soup_message_headers_replace(response, "Content-Type", "application/octet-stream");
        // The same tag on each answer lets a resuming client see that the file has not changed.
        soup_message_headers_replace(response, "ETag", "\"bench\"");
        if (partial)
            soup_message_headers_set_content_range(response, start,
                                                   static_cast<goffset>(self->m_body.size()) - 1,
                                                   static_cast<goffset>(self->m_body.size()));
        std::size_t length = self->m_body.size() - static_cast<std::size_t>(start);
        // Sent straight from the caller's string without copying 200 MB.
        soup_server_message_set_response(message, "application/octet-stream", SOUP_MEMORY_STATIC,
                                         self->m_body.data() + start, length);
        // Counts what really went on the wire, not what the response would have carried.
        g_signal_connect(message, "wrote-body-data",
                         G_CALLBACK(+[](SoupServerMessage*, guint size, gpointer data) {
                             auto* server = static_cast<FileServer*>(data);
                             std::lock_guard lock(server->m_mutex);
                             server->m_answered += size;
                         }),
                         self);
        std::lock_guard lock(self->m_mutex);
        self->m_starts.push_back(start);
    }

    // A reference, so the string must outlive the server and stay unchanged while it runs.
    const std::string& m_body;
    std::thread m_thread;
    GMainContext* m_context = nullptr;
    SoupServer* m_server = nullptr;
    int m_port = 0;
    bool m_started = false;
    // Atomic because the destructor's thread writes it and the server thread reads it without a
    // lock.
    std::atomic<bool> m_stop = false;
    // Guards m_starts and m_answered, which the server thread writes and the measuring thread
    // reads.
    std::mutex m_mutex;
    std::vector<std::int64_t> m_starts;
    std::int64_t m_answered = 0;
};

class InstantSavePanel final : public SavePanel {
public:
    // Set by fetch before each load, since the answer is given as soon as it is asked for.
    std::string path;
    void chooseDestination(const std::string&, Answer answer) override { answer(path); }
    // No folder to write into while asked: the download waits for the answer, which comes at once.
    std::string waitingFolder() const override { return {}; }
};

// A file that cannot be opened reads as no bytes, so it differs from the non-empty body.
bool sameBytes(const std::string& path, const std::string& expected) {
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return data == expected;
}

// Includes starting the shell and curl. Returns -1 if the command fails.
double curlSeconds(const std::string& url, const std::string& path) {
    std::string command = "curl -s -o '" + path + "' '" + url + "'";
    double start = now();
    if (std::system(command.c_str()) != 0)
        return -1;
    return now() - start;
}

// A download of 1.5 s over a floor of 0.5 s prints 3.00; a failed one, passed as -1, prints a
// negative ratio.
void report(const char* name, double seconds, double floor) {
    std::printf("%-44s %8.3f s   floor (curl) %8.3f s   ratio %6.2f\n", name, seconds, floor,
                seconds / floor);
}
} // namespace

int main() {
    gtk_init();
    char* folder = g_dir_make_tmp("mivo-bench-XXXXXX", nullptr);
    std::string body(kSize, '\0');
    // The shifted term moves the pattern on by one every 4,096 bytes: byte 0 is 0, byte 4,096 is
    // 1. A piece written one block off therefore fails the comparison.
    for (std::size_t i = 0; i < kSize; ++i)
        body[i] = static_cast<char>((i * 131u + (i >> 12)) & 0xFF);

    FileServer server(body);
    double floor = curlSeconds(server.url(), std::string(folder) + "/curl.bin");
    // Also keeps a zero or negative floor out of the ratios.
    if (floor <= 0 || !sameBytes(std::string(folder) + "/curl.bin", body)) {
        std::printf("curl failed\n");
        return 1;
    }

    auto* session = webkit_network_session_new_ephemeral();
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, nullptr));
    // The view is never put in a window, so the floating reference is taken here and released at
    // the end.
    g_object_ref_sink(view);
    g_signal_connect(
        view, "decide-policy",
        G_CALLBACK(+[](WebKitWebView* webView, WebKitPolicyDecision* decision, WebKitPolicyDecisionType,
                       gpointer) { return DownloadHandoff::decideResponsePolicy(webView, decision); }),
        nullptr);
    DownloadManager manager;
    InstantSavePanel panel;
    DownloadHandoff handoff(view, manager, panel);

    // Returns the seconds taken and the bytes requested again after pauses, or -1 and 0 if the
    // download did not complete or its bytes differ.
    auto fetch = [&](const std::string& name, int pauses) -> std::pair<double, std::int64_t> {
        panel.path = std::string(folder) + "/" + name;
        // Earlier downloads stay listed, so the new one is recognised by the list growing and is
        // then taken from the front.
        std::size_t listed = manager.downloads().size();
        double start = now();
        webkit_web_view_load_uri(view, server.url().c_str());
        runUntil([&] { return manager.downloads().size() > listed; });
        auto item = manager.downloads().front();
        std::int64_t reRequested = 0;
        for (int i = 1; i <= pauses; ++i) {
            // Spreads the pauses evenly: three of them fall at 52,428,800, 104,857,600 and
            // 157,286,400 bytes.
            std::int64_t mark = static_cast<std::int64_t>(kSize) * i / (pauses + 1);
            runUntil([&] {
                // The status test ends the wait if the download finishes or fails before the mark.
                return item->receivedBytes() >= mark || item->status() != DownloadStatus::downloading;
            });
            item->pause();
            // The resume data is read only after the download has left the downloading state.
            runUntil([&] { return item->status() != DownloadStatus::downloading; });
            std::int64_t kept = item->resumeData() ? item->resumeData()->byteCount : 0;
            item->resume();
            // The first request is already recorded, so after resume number i there must be i + 1
            // entries. Only then is the last start that of the resumed request.
            runUntil([&] { return server.starts().size() > static_cast<std::size_t>(i); }, 30);
            // If 52,428,800 bytes were kept and the new request starts at 52,400,000, 28,800 bytes
            // are fetched again; an exact resume adds 0.
            reRequested += kept - server.starts().back();
        }
        runUntil([&] {
            auto status = item->status();
            return status == DownloadStatus::completed || status == DownloadStatus::failed;
        });
        // Read before the file is compared, so checking 200 MB is not timed.
        double seconds = now() - start;
        if (item->status() != DownloadStatus::completed || !sameBytes(panel.path, body))
            return {-1, 0};
        g_remove(panel.path.c_str());
        return {seconds, reRequested};
    };

    server.reset();
    auto plain = fetch("plain.bin", 0);
    report("200 MB download through the browser", plain.first, floor);
    server.reset();
    auto paused = fetch("paused.bin", 3);
    report("same, paused and resumed three times", paused.first, floor);
    // Covers the paused run alone, thanks to the reset before it. If 210,000,000 bytes were sent,
    // 284,800 went beyond the file.
    std::int64_t answered = server.bodyBytesSent();
    std::printf("%-44s %8.3f (bytes re-requested: %lld; bytes sent beyond the file, over all pauses: %lld)\n",
                "pauses' time cost over the plain download", paused.first / plain.first,
                static_cast<long long>(paused.second),
                static_cast<long long>(answered - static_cast<std::int64_t>(kSize)));

    g_object_unref(view);
    g_object_unref(session);
    // The folder must be empty before g_rmdir can remove it; fetch has already deleted the
    // downloads that passed.
    g_remove((std::string(folder) + "/curl.bin").c_str());
    g_rmdir(folder);
    g_free(folder);
    // A failed fetch gives -1, so the exit status is 0 only when both downloads completed with the
    // right bytes.
    return plain.first > 0 && paused.first > 0 ? 0 : 1;
}
