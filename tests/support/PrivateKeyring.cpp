#include "support/PrivateKeyring.h"

#include "Platform/GObjectPtr.h"
#include "Platform/GOwned.h"
#include "support/MainLoop.h"
#include "support/SpawnArguments.h"
#include "support/TempHome.h"

#include <gio/gio.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const char* const kSecretService = "org.freedesktop.secrets";
// Only guards the keyrings of this throwaway folder.
const char* const kPassword = "mivo-private-keyring";

void endProcess(GPid pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    g_spawn_close_pid(pid);
}

std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

} // namespace

PrivateKeyring::PrivateKeyring() {
    GCharPtr folder(g_dir_make_tmp("mivo-keyring-XXXXXX", nullptr));
    if (!folder)
        return;
    m_folder = folder.get();
    for (const char* sub : {"/data", "/run", "/config"})
        std::filesystem::create_directories(m_folder + sub);
    std::filesystem::permissions(m_folder + "/run", std::filesystem::perms::owner_all);
    // A session bus that knows no services, so a keyring that has gone is never started again
    // behind the test's back.
    TempHome::writeFile(m_folder + "/bus.conf",
                        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                        "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                        "<busconfig><type>session</type><listen>unix:dir=" +
                            m_folder +
                            "</listen><policy context=\"default\"><allow send_destination=\"*\" "
                            "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                            "</busconfig>\n");
    std::string config = "--config-file=" + m_folder + "/bus.conf";
    std::vector<std::string> args = {"dbus-daemon", config, "--nofork", "--print-address=1"};
    auto argv = pointers(args);
    GPid bus = 0;
    int out = -1;
    if (!g_spawn_async_with_pipes(nullptr, argv.data(), nullptr,
                                  static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                           G_SPAWN_STDERR_TO_DEV_NULL),
                                  nullptr, nullptr, &bus, nullptr, &out, nullptr, nullptr))
        return;
    m_bus = bus;
    m_address = readLine(out);
    close(out);
    if (m_address.empty())
        return;
    if (const char* previous = g_getenv("DBUS_SESSION_BUS_ADDRESS"))
        m_previousAddress = previous;
    g_setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), TRUE);
    m_addressSet = true;
    start();
}

PrivateKeyring::~PrivateKeyring() {
    stop();
    if (m_watch)
        g_dbus_connection_close_sync(m_watch.get(), nullptr, nullptr);
    if (m_bus)
        endProcess(*m_bus);
    // Left as it was when the bus never came up.
    if (m_addressSet && m_previousAddress)
        g_setenv("DBUS_SESSION_BUS_ADDRESS", m_previousAddress->c_str(), TRUE);
    else if (m_addressSet)
        g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

bool PrivateKeyring::serviceOwned() {
    // A connection of its own, made on the first look: the process's session bus is the code
    // under test's.
    if (!m_watch)
        m_watch = GObjectPtr<GDBusConnection>::adopt(g_dbus_connection_new_for_address_sync(
            m_address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr));
    if (!m_watch)
        return false;
    GVariant* reply = g_dbus_connection_call_sync(
        m_watch.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", kSecretService), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
        -1, nullptr, nullptr);
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    return owned;
}

bool PrivateKeyring::start() {
    if (m_daemon)
        return true;
    if (m_address.empty())
        return false;
    auto environment = environmentWith({{"DBUS_SESSION_BUS_ADDRESS", m_address},
                                        {"HOME", m_folder},
                                        {"XDG_DATA_HOME", m_folder + "/data"},
                                        {"XDG_CONFIG_HOME", m_folder + "/config"},
                                        {"XDG_RUNTIME_DIR", m_folder + "/run"}});
    auto envp = pointers(environment);
    std::vector<std::string> args = {"gnome-keyring-daemon", "--foreground", "--unlock",
                                     "--components=secrets"};
    auto argv = pointers(args);
    GPid daemon = 0;
    int in = -1;
    if (!g_spawn_async_with_pipes(nullptr, argv.data(), envp.data(),
                                  static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                           G_SPAWN_STDOUT_TO_DEV_NULL |
                                                           G_SPAWN_STDERR_TO_DEV_NULL),
                                  nullptr, nullptr, &daemon, &in, nullptr, nullptr, nullptr))
        return false;
    m_daemon = daemon;
    // The daemon reads the login keyring's password to its end, then makes or unlocks it.
    std::string password = kPassword;
    (void)!write(in, password.data(), password.size());
    close(in);
    return runUntil([this] { return serviceOwned(); }, 20);
}

bool PrivateKeyring::stop() {
    if (!m_daemon)
        return true;
    endProcess(*m_daemon);
    m_daemon.reset();
    return runUntil([this] { return !serviceOwned(); }, 20);
}
