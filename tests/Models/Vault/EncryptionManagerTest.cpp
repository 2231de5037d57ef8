#include "Models/Vault/EncryptionManager.h"
#include "Platform/Uuid.h"
#include "support/FakeKeyring.h"

#include <gtest/gtest.h>

namespace {
const std::string kTag = "org.mivo.test.vault-key";

std::string keyBytes(const AesGcm::Key& key) {
    return std::string(key.begin(), key.end());
}
} // namespace

// Against the keyring daemon of the test session, under a tag of the test's own.
class EncryptionManagerKeyringTest : public testing::Test {
protected:
    // The real keyring outlasts the test, so the item has to be removed here, also after a failed
    // assertion.
    ~EncryptionManagerKeyringTest() override { keyring.remove(tag); }

    SecretServiceKeyring keyring;
    // Random for each test, so a run cannot meet a key left by another.
    const std::string tag = "org.mivo.test." + Uuid::random().string();
};

TEST_F(EncryptionManagerKeyringTest, TheFirstUseMakesOneKeyThatAFreshManagerFindsAgain) {
    ASSERT_EQ(keyring.count(tag), 0);
    std::string sealed;
    {
        // The inner scope destroys this manager, so the second can only get the key from the
        // keyring.
        EncryptionManager first(keyring, tag);
        ASSERT_TRUE(first.hasKey());
        EXPECT_EQ(keyring.count(tag), 1);
        EXPECT_EQ(keyring.lookup(tag).secret.size(), AesGcm::kKeySize);
        sealed = first.encrypt("saved logins").value();
    }
    EncryptionManager second(keyring, tag);
    EXPECT_EQ(keyring.count(tag), 1);
    EXPECT_EQ(second.decrypt(sealed), "saved logins");
}

TEST_F(EncryptionManagerKeyringTest, AStoredKeyIsUsedAsItIs) {
    auto key = AesGcm::randomKey().value();
    ASSERT_TRUE(keyring.store(tag, "Mivo test key", keyBytes(key)));
    EncryptionManager manager(keyring, tag);
    EXPECT_EQ(keyring.count(tag), 1);
    // Both directions are checked against the bare key, so the manager must use the stored bytes
    // and the same sealed format.
    EXPECT_EQ(manager.decrypt(AesGcm::seal(key, "sealed elsewhere").value()), "sealed elsewhere");
    EXPECT_EQ(AesGcm::open(key, manager.encrypt("sealed here").value()), "sealed here");
}

// No key may be made over one that might still exist, and a key the keyring does not hold is
// never used: it would be gone at the next start.
TEST(EncryptionManager, WithoutAnAnswerOrAStoredKeyItSealsNothing) {
    struct Case {
        const char* name;
        bool unavailable;
        bool refusesToStore;
        std::string storedSecret;
        // Counts attempts: one when a new key is refused, none when the keyring gives no answer or
        // already holds an item.
        int expectedStores;
    };
    const Case cases[] = {
        {"keyring unavailable", true, false, "", 0},
        {"new key not stored", false, true, "", 1},
        {"stored item of the wrong length", false, false, "short", 0},
    };
    for (const auto& c : cases) {
        FakeKeyring keyring;
        keyring.unavailable = c.unavailable;
        keyring.refusesToStore = c.refusesToStore;
        if (!c.storedSecret.empty())
            keyring.items[kTag] = c.storedSecret;
        testing::internal::CaptureStdout();
        EncryptionManager manager(keyring, kTag);
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(manager.hasKey()) << c.name;
        EXPECT_EQ(keyring.stores, c.expectedStores) << c.name;
        EXPECT_FALSE(manager.encrypt("x")) << c.name;
        EXPECT_FALSE(manager.decrypt(std::string(40, 'x'))) << c.name;
        EXPECT_NE(printed.find("EncryptionManager: "), std::string::npos) << c.name;
        if (!c.storedSecret.empty()) {
            // An item of the wrong length is left as found, not replaced.
            EXPECT_EQ(keyring.items[kTag], c.storedSecret) << c.name;
        }
    }
}

// A keyring that did not answer, or did not take the new key, is asked again the next time a key
// is needed; once it answers the key is read or made there, and what was sealed opens.
TEST(EncryptionManager, WithoutAKeyTheKeyringIsAskedAgainAtTheNextNeed) {
    FakeKeyring keyring;
    const auto stored = AesGcm::randomKey().value();
    keyring.items[kTag] = keyBytes(stored);
    keyring.unavailable = true;
    testing::internal::CaptureStdout();
    EncryptionManager manager(keyring, kTag);
    EXPECT_FALSE(manager.decrypt(AesGcm::seal(stored, "sealed before").value()));
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(manager.hasKey());

    keyring.unavailable = false;
    EXPECT_EQ(manager.decrypt(AesGcm::seal(stored, "sealed before").value()), "sealed before");
    EXPECT_TRUE(manager.hasKey());
    const int lookups = keyring.lookups;
    EXPECT_TRUE(manager.encrypt("x"));
    EXPECT_EQ(keyring.lookups, lookups) << "a key once read is kept";

    // A new key the keyring refused is made again, and kept once the keyring takes it.
    FakeKeyring refusing;
    refusing.refusesToStore = true;
    testing::internal::CaptureStdout();
    EncryptionManager fresh(refusing, kTag);
    EXPECT_FALSE(fresh.encrypt("x"));
    testing::internal::GetCapturedStdout();
    refusing.refusesToStore = false;
    auto sealed = fresh.encrypt("x");
    ASSERT_TRUE(sealed);
    ASSERT_EQ(refusing.items.count(kTag), 1u);
    EXPECT_EQ(refusing.items[kTag].size(), AesGcm::kKeySize);
    EncryptionManager later(refusing, kTag);
    EXPECT_EQ(later.decrypt(*sealed), "x");
}
