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
    ~EncryptionManagerKeyringTest() override { keyring.remove(tag); }

    SecretServiceKeyring keyring;
    const std::string tag = "org.mivo.test." + Uuid::random().string();
};

TEST_F(EncryptionManagerKeyringTest, TheFirstUseMakesOneKeyThatAFreshManagerFindsAgain) {
    ASSERT_EQ(keyring.count(tag), 0);
    std::string sealed;
    {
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
            EXPECT_EQ(keyring.items[kTag], c.storedSecret) << c.name;
        }
    }
}
