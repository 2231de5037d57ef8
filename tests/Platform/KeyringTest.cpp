#include "Platform/Keyring.h"
#include "Platform/Uuid.h"
#include "support/PrivateKeyring.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Against the keyring daemon of the test session. Every test has a tag of its own, so tests
// running side by side never see each other's items.
class KeyringTest : public testing::Test {
protected:
    ~KeyringTest() override { keyring.remove(tag); }

    SecretServiceKeyring keyring;
    const std::string tag = "org.mivo.test." + Uuid::random().string();
};

TEST_F(KeyringTest, AnAbsentTagIsNotFoundAndAStoredOneGivesItsBytes) {
    auto absent = keyring.lookup(tag);
    EXPECT_EQ(absent.status, Keyring::Status::NotFound) << absent.error;
    EXPECT_EQ(keyring.count(tag), 0);

    const std::string secret("\x00\xff\x01 binary\x00\x80", 12);
    ASSERT_TRUE(keyring.store(tag, "Mivo test key", secret));
    auto found = keyring.lookup(tag);
    EXPECT_EQ(found.status, Keyring::Status::Found) << found.error;
    EXPECT_EQ(found.secret, secret);

    // Another tag is another item.
    EXPECT_EQ(keyring.lookup(tag + ".other").status, Keyring::Status::NotFound);
}

TEST_F(KeyringTest, StoringAgainReplacesTheItem) {
    ASSERT_TRUE(keyring.store(tag, "Mivo test key", "first"));
    ASSERT_TRUE(keyring.store(tag, "Mivo test key", "second"));
    EXPECT_EQ(keyring.count(tag), 1);
    EXPECT_EQ(keyring.lookup(tag).secret, "second");
    EXPECT_TRUE(keyring.remove(tag));
    EXPECT_EQ(keyring.lookup(tag).status, Keyring::Status::NotFound);
}

// A daemon of the test's own that goes away and comes back: while it is gone the keyring does not
// answer, and once it is back the item stored before is found again and storing works.
TEST(KeyringDaemon, OnceTheDaemonIsBackTheItemIsFoundAgain) {
    PrivateKeyring daemon;
    ASSERT_TRUE(daemon.ready());
    SecretServiceKeyring keyring;
    const std::string tag = "org.mivo.test.private";
    ASSERT_TRUE(keyring.store(tag, "Mivo test key", "first"));
    ASSERT_EQ(keyring.lookup(tag).status, Keyring::Status::Found);

    ASSERT_TRUE(daemon.stop());
    auto gone = keyring.lookup(tag);
    EXPECT_EQ(gone.status, Keyring::Status::Unavailable);
    EXPECT_FALSE(gone.error.empty());
    EXPECT_FALSE(keyring.store(tag, "Mivo test key", "lost"));

    ASSERT_TRUE(daemon.start());
    auto back = keyring.lookup(tag);
    EXPECT_EQ(back.status, Keyring::Status::Found) << back.error;
    EXPECT_EQ(back.secret, "first");
    EXPECT_TRUE(keyring.store(tag, "Mivo test key", "second"));
    EXPECT_EQ(keyring.lookup(tag).secret, "second");
}

// A keyring whose bus never came up leaves the process's session bus address as it found it.
TEST(KeyringDaemon, ABusThatNeverCameUpLeavesTheSessionBusAsItWas) {
    const char* found = g_getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<std::string> sessionBus = found ? std::optional<std::string>(found) : std::nullopt;
    const std::string path = g_getenv("PATH");
    TempHome empty;
    g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/mivo-test-bus", TRUE);
    // Where no bus daemon is found.
    g_setenv("PATH", empty.root().c_str(), TRUE);
    {
        PrivateKeyring daemon;
        EXPECT_FALSE(daemon.ready());
    }
    g_setenv("PATH", path.c_str(), TRUE);
    EXPECT_STREQ(g_getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/mivo-test-bus");
    if (sessionBus)
        g_setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus->c_str(), TRUE);
    else
        g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
