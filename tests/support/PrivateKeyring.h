#pragma once

#include "Platform/GObjectPtr.h"

#include <gio/gio.h>

#include <optional>
#include <string>

// A keyring daemon of the test's own, on a D-Bus bus of its own that starts no services, which the
// test stops and starts again as a user's keyring goes away and comes back; it keeps its keyrings
// (one login keyring, unlocked) in a folder of its own across restarts. From construction on the
// process's session bus is this bus: make it before anything in the process has used the session
// bus (every test case runs in a process of its own).
class PrivateKeyring {
public:
    PrivateKeyring();
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Whether the bus and the daemon came up.
    bool ready() const { return m_daemon.has_value(); }
    // The daemon exits; returns once the bus has seen it go.
    bool stop();
    // A daemon again on the same keyrings; returns once it answers on the bus.
    bool start();

private:
    bool serviceOwned();

    std::string m_folder;
    std::string m_address;
    // Whether the process's session bus was made this bus, and what it was before, if anything.
    bool m_addressSet = false;
    std::optional<std::string> m_previousAddress;
    // The test's own connection to the bus, to see the daemon come and go.
    GObjectPtr<GDBusConnection> m_watch;
    std::optional<GPid> m_bus;
    std::optional<GPid> m_daemon;
};
