#include "Models/Vault/PasswordVault.h"
#include "Models/Vault/CredentialCoding.h"
#include "Platform/Json.h"
#include "Platform/Url.h"
#include "support/FakeClock.h"
#include "support/FakeKeyring.h"
#include "support/MainLoop.h"
#include "support/PrivateKeyring.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {
const std::string kTag = "org.mivo.test.vault-key";

class PasswordVaultTest : public testing::Test {
protected:
    // A new vault on a fresh store and key holder, as after a restart; the keyring is kept. The
    // previous vault is dropped first, since it points at the key holder.
    std::unique_ptr<PasswordVault> launch() {
        vault.reset();
        // Without this the old key would stay in memory and the next vault would never ask the
        // keyring again.
        encryption.reset();
        preferences = home.reopenPreferences();
        // The key holder is made on the first call, not with the vault, so a vault that needs no
        // key leaves the keyring alone.
        return std::make_unique<PasswordVault>(*preferences, clock, [this]() -> EncryptionManager& {
            if (!encryption)
                encryption.emplace(keyring, kTag);
            return *encryption;
        });
    }
    // Reads through the home's own preferences and not through the reopened ones the vault was
    // given, so what it returns has left the vault's object.
    std::optional<std::string> stored() { return home.preferences().data(PasswordVault::storageKey); }
    // Stores the encoded list without sealing it. Call it before launch(), which is when the vault
    // reads the list.
    void storePlain(const std::vector<SavedCredential>& logins) {
        home.preferences().setData(PasswordVault::storageKey, *CredentialCoding::encode(logins));
    }
    SavedCredential login(const Uuid& space, const std::string& domain, const std::string& user) {
        return {Uuid::random(), space, domain, user, "pw-" + user, 1000};
    }

    TempHome home;
    FakeClock clock{750'000'000};
    FakeKeyring keyring;
    std::unique_ptr<Preferences> preferences;
    std::optional<EncryptionManager> encryption;
    // Declared after the clock, the keyring, the preferences and the key holder, so it is
    // destroyed before them.
    std::unique_ptr<PasswordVault> vault;
    const Uuid spaceA = Uuid::random();
    const Uuid spaceB = Uuid::random();
};
} // namespace

TEST_F(PasswordVaultTest, SavedLoginsAreStoredSealedAndOpenAfterARestart) {
    vault = launch();
    EXPECT_EQ(keyring.lookups, 0) << "the key is not needed before the first save";
    ASSERT_TRUE(vault->saveCredential(spaceA, "https://Example.com/login", "ada", "s3cret"));
    ASSERT_TRUE(vault->saveCredential(spaceB, "other.test", "", "pw"));
    auto saved = vault->credentials();
    EXPECT_EQ(saved[0].domain, "example.com");
    // The date comes from the fake clock, which moves only when a test moves it.
    EXPECT_EQ(saved[0].dateAdded, 750'000'000);

    auto sealed = stored().value();
    EXPECT_EQ(sealed.find("s3cret"), std::string::npos);
    // The stored value is the encoded list plus the fixed overhead of sealing, with no wrapper or
    // extra field around it.
    EXPECT_EQ(sealed.size(), CredentialCoding::encode(saved)->size() + AesGcm::kOverhead);
    EXPECT_EQ(encryption->decrypt(sealed), CredentialCoding::encode(saved));

    vault = launch();
    EXPECT_EQ(vault->credentials(), saved);
    // The restart had to look the key up again, but found it and so stored no second one.
    EXPECT_EQ(keyring.stores, 1) << "one key, made once";
}

TEST_F(PasswordVaultTest, ExtractHostNormalisesToALowerCaseHost) {
    const std::pair<const char*, const char*> cases[] = {
        {"www.example.com", "www.example.com"},
        {"https://user@Example.com:8443/path?q=1#top", "example.com"},
        {"HTTPS://x.com", "x.com"},
        {"Http://WWW.Example.COM/", "www.example.com"},
        {"example.com:8080", "example.com"},
        // Hosts that begin with the scheme's letters are hosts like any other.
        {"httpbin.org", "httpbin.org"},
        {"HTTPbin.ORG", "httpbin.org"},
        {"httpbin.org:8080", "httpbin.org"},
        {"https.example.com/login", "https.example.com"},
        {"hTtPs://Mixed.Case", "mixed.case"},
        {"not a host", "not a host"},
        {"", ""},
    };
    for (const auto& [text, host] : cases)
        EXPECT_EQ(PasswordVault::extractHost(text), host) << text;
}

// A domain typed by hand, captured from a page and looked up for a page all come to the host the
// page's address gives, so a login saved one way is filled in the other.
TEST_F(PasswordVaultTest, ATypedDomainIsTrimmedLowerCasedAndInAsciiLikeAPagesHost) {
    // Names outside ASCII take their xn-- form, since that is what a parsed address gives. In
    // "[::1]:8443" only the part after the bracket is a port; the colons inside belong to the
    // host.
    const std::pair<const char*, const char*> cases[] = {
        {"  example.com  ", "example.com"},
        {"\texample.com\n", "example.com"},
        {" https://Example.com/login ", "example.com"},
        {"B\u00dcCHER.de", "xn--bcher-kva.de"},
        {"https://b\u00fccher.de:8443/konto", "xn--bcher-kva.de"},
        {"xn--bcher-kva.de", "xn--bcher-kva.de"},
        {"\u4f8b\u3048.\u30c6\u30b9\u30c8", "xn--r8jz45g.xn--zckzah"},
        {"[::1]:8443", "::1"},
        {"   ", ""},
        {" not a host ", "not a host"},
    };
    for (const auto& [typed, host] : cases)
        EXPECT_EQ(PasswordVault::extractHost(typed), host) << typed;

    vault = launch();
    ASSERT_TRUE(vault->saveCredential(spaceA, "  B\u00fccher.DE ", "ada", " pass word "));
    // The host the page's address gives.
    auto page = Url::parse("https://b\u00fccher.de/anmelden");
    ASSERT_TRUE(page);
    auto found = vault->findCredential(page->host(), spaceA);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->password, " pass word ") << "the password is kept as typed";
    vault->offerToSave(spaceA, page->host(), "ada", " pass word ");
    // The offer is decided on the queue. Without this the pending login would be empty in any case
    // and the check below would prove nothing.
    drainMainLoop();
    EXPECT_FALSE(vault->pendingCredential()) << "captured on the page, it is the same login";
}

TEST_F(PasswordVaultTest, AFailedSaveIsReportedUntilASaveIsStored) {
    vault = launch();
    int notices = 0;
    vault->changed.connect([&] { ++notices; });
    EXPECT_FALSE(vault->saveFailed());
    // Set before the first save, which is when the key is made; the refusal leaves the key holder
    // without one.
    keyring.refusesToStore = true;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(vault->saveCredential(spaceA, "a.test", "ada", "pw"));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(vault->saveFailed());
    // A failed save also sends the signal, exactly once, so a listener can learn of the failure.
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(stored());

    // The key holder made no key; a new run with a keyring that stores saves everything in memory.
    keyring.refusesToStore = false;
    vault = launch();
    EXPECT_FALSE(vault->saveFailed());
    ASSERT_TRUE(vault->saveCredential(spaceA, "b.test", "bob", "pw"));
    EXPECT_FALSE(vault->saveFailed());
}

TEST_F(PasswordVaultTest, LookupsAreBySpaceAndExactHost) {
    vault = launch();
    vault->saveCredential(spaceA, "example.com", "ada", "pw");
    EXPECT_EQ(vault->findCredential("example.com", spaceA)->username, "ada");
    // Covers a longer host, a parent, two names that share an ending without a dot between, and
    // one that merely starts the same. A comparison by prefix or suffix would let some of them
    // through.
    for (const char* host : {"www.example.com", "com", "ample.com", "myexample.com", "example.com.test"})
        EXPECT_FALSE(vault->findCredential(host, spaceA)) << host;
    EXPECT_FALSE(vault->findCredential("example.com", spaceB));
}

TEST_F(PasswordVaultTest, ASaveReplacesTheSpacesLoginForTheSameHost) {
    vault = launch();
    vault->saveCredential(spaceA, "a.test", "first", "1");
    vault->saveCredential(spaceA, "b.test", "other", "2");
    vault->saveCredential(spaceB, "a.test", "first", "1");
    Uuid firstId = vault->credentials()[0].id;
    // Moves the time on so that the new date differs from the replaced login's.
    clock.time += 60;
    // Space and host decide the match, not the user name. The list was A/a.test, A/b.test,
    // B/a.test; the first entry is taken out and a new one with its own id goes at the end,
    // leaving A/b.test, B/a.test, A/a.test.
    vault->saveCredential(spaceA, "https://A.test/", "second", "3");

    // A copy, because launch() below destroys the vault it came from.
    const auto list = vault->credentials();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].domain, "b.test");
    EXPECT_EQ(list[1].profileID, spaceB);
    EXPECT_EQ(list[2].username, "second");
    EXPECT_NE(list[2].id, firstId);
    EXPECT_EQ(list[2].dateAdded, clock.time);
    EXPECT_EQ(launch()->credentials(), list);
}

TEST_F(PasswordVaultTest, ACapturedLoginIsOfferedUnlessTheSpaceHoldsItForThatHost) {
    vault = launch();
    vault->saveCredential(spaceA, "www.example.com", "ada", "pw");
    struct Case {
        const char* name;
        Uuid space;
        const char* domain;
        const char* user;
        const char* password;
        bool offered;
    };
    // Only a login equal in space, host, user and password is held back; a change in any one of
    // them is offered. The domain is normalised before comparing, so capitals or a full address do
    // not make it a new login.
    const Case cases[] = {
        {"same login", spaceA, "www.example.com", "ada", "pw", false},
        {"same login, host in capitals", spaceA, "WWW.Example.com", "ada", "pw", false},
        {"same login, full address", spaceA, "HTTPS://www.example.com/login", "ada", "pw", false},
        {"another space", spaceB, "www.example.com", "ada", "pw", true},
        {"another password", spaceA, "www.example.com", "ada", "new", true},
        {"another user", spaceA, "www.example.com", "bob", "pw", true},
        {"parent domain", spaceA, "example.com", "ada", "pw", true},
    };
    for (const auto& c : cases) {
        // Clears what an earlier case left, or its offer could pass for this one's.
        vault->setPendingCredential(std::nullopt);
        vault->offerToSave(c.space, c.domain, c.user, c.password);
        EXPECT_FALSE(vault->pendingCredential()) << c.name << ": set on a later turn of the main queue";
        drainMainLoop();
        if (c.offered)
            EXPECT_EQ(vault->pendingCredential(), (PendingCredential{c.space, c.domain, c.user, c.password}))
                << c.name;
        else
            EXPECT_FALSE(vault->pendingCredential()) << c.name;
    }
}

TEST_F(PasswordVaultTest, AcceptPendingSavesAndClearsOnlyWhatWasStored) {
    vault = launch();
    // With nothing pending, accepting fails and does not even write an empty list.
    EXPECT_FALSE(vault->acceptPending());
    EXPECT_FALSE(stored());

    vault->offerToSave(spaceA, "Login.Example.com", "ada", "pw");
    drainMainLoop();
    ASSERT_TRUE(vault->acceptPending());
    EXPECT_FALSE(vault->pendingCredential());
    // This launch() also empties the vault member, so the test has to launch again before using
    // it.
    EXPECT_EQ(launch()->findCredential("login.example.com", spaceA)->password, "pw");

    // A save that cannot be stored keeps the login pending.
    keyring.unavailable = true;
    vault = launch();
    vault->offerToSave(spaceA, "b.test", "bob", "pw2");
    drainMainLoop();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(vault->acceptPending());
    // The failure may be printed, but the password must not be part of the message.
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("pw2"), std::string::npos);
    EXPECT_TRUE(vault->pendingCredential());
}

TEST_F(PasswordVaultTest, APlainJsonVaultIsReadAndStoredSealedAtOnce) {
    const std::vector<SavedCredential> logins = {login(spaceA, "a.test", "ada"),
                                                 login(spaceB, "b.test", "bob")};
    // The empty list is tried too: it holds no login, but is still plain text that has to be
    // replaced by a sealed value.
    for (const auto& plain : {logins, std::vector<SavedCredential>{}}) {
        storePlain(plain);
        vault = launch();
        EXPECT_EQ(vault->credentials(), plain);
        // No save was called, so loading alone must have replaced the plain text.
        auto sealed = stored().value();
        EXPECT_FALSE(Json::parse(sealed));
        EXPECT_EQ(encryption->decrypt(sealed), CredentialCoding::encode(plain));
    }
}

// The keyring does not answer: no new key is made over the one that sealed the vault, nothing is
// written, and the vault opens again once the keyring is back.
TEST_F(PasswordVaultTest, ALostKeyringMakesNoKeyAndOverwritesNothing) {
    vault = launch();
    vault->saveCredential(spaceA, "a.test", "ada", "hunter2");
    const std::string sealed = stored().value();
    const int storesBefore = keyring.stores;

    keyring.unavailable = true;
    testing::internal::CaptureStdout();
    vault = launch();
    EXPECT_TRUE(vault->credentials().empty());
    EXPECT_FALSE(vault->saveCredential(spaceA, "b.test", "bob", "letmein"));
    // Deleting saves even when no id matches, so it runs into the missing key as well and reports
    // failure.
    EXPECT_FALSE(vault->deleteCredential(Uuid::random()));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("PasswordVault: Failed to load or decrypt\n"), std::string::npos);
    EXPECT_NE(printed.find("PasswordVault: Failed to save or encrypt\n"), std::string::npos);
    for (const char* secret : {"ada", "hunter2", "bob", "letmein"})
        EXPECT_EQ(printed.find(secret), std::string::npos) << secret;
    EXPECT_EQ(keyring.stores, storesBefore);
    EXPECT_EQ(stored(), sealed);
    // The copy is put aside by a save that succeeds. None did, so the sealed value is still under
    // its own key and no copy exists.
    EXPECT_FALSE(home.preferences().contains(PasswordVault::storageKey + ".unreadable"));

    keyring.unavailable = false;
    vault = launch();
    ASSERT_EQ(vault->credentials().size(), 1u);
    EXPECT_EQ(vault->credentials()[0].password, "hunter2");
}

// On a fresh home a keyring that is gone fails the save; once it is back the next save asks it
// again, stores every login kept in memory, and they are there after a restart.
TEST_F(PasswordVaultTest, AKeyringThatWasGoneIsAskedAgainAtTheNextSave) {
    keyring.unavailable = true;
    vault = launch();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(vault->saveCredential(spaceA, "a.test", "ada", "pw"));
    EXPECT_FALSE(vault->saveCredential(spaceA, "b.test", "bob", "pw"));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(vault->saveFailed());
    EXPECT_FALSE(stored());

    keyring.unavailable = false;
    ASSERT_TRUE(vault->saveCredential(spaceB, "c.test", "cy", "pw"));
    EXPECT_FALSE(vault->saveFailed());
    EXPECT_EQ(launch()->credentials().size(), 3u);
}

// A sealed vault the keyring cannot open at start says so, and is left as it is; once the keyring
// answers, the next save opens it and keeps its logins beside those added meanwhile.
TEST_F(PasswordVaultTest, AVaultUnreadForWantOfTheKeyringIsReadOnceItAnswers) {
    vault = launch();
    ASSERT_TRUE(vault->saveCredential(spaceA, "a.test", "ada", "pw"));
    ASSERT_TRUE(vault->saveCredential(spaceA, "b.test", "bob", "old"));
    const std::string sealed = stored().value();

    keyring.unavailable = true;
    testing::internal::CaptureStdout();
    vault = launch();
    EXPECT_TRUE(vault->credentials().empty());
    EXPECT_TRUE(vault->readFailed());
    EXPECT_FALSE(vault->saveCredential(spaceA, "b.test", "bob", "new"));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(vault->readFailed());
    EXPECT_EQ(stored(), sealed);

    keyring.unavailable = false;
    int notices = 0;
    vault->changed.connect([&] { ++notices; });
    ASSERT_TRUE(vault->saveCredential(spaceB, "c.test", "cy", "pw"));
    EXPECT_FALSE(vault->readFailed());
    EXPECT_GE(notices, 1);
    auto domains = [](const PasswordVault& v) {
        std::vector<std::string> all;
        for (const auto& login : v.credentials())
            all.push_back(login.domain + ":" + login.password);
        return all;
    };
    // The login saved meanwhile replaces the stored one of its space and host.
    const std::vector<std::string> expected = {"a.test:pw", "b.test:new", "c.test:pw"};
    EXPECT_EQ(domains(*vault), expected);
    EXPECT_EQ(domains(*launch()), expected);
    EXPECT_FALSE(home.preferences().contains(PasswordVault::storageKey + ".unreadable"));
}

TEST_F(PasswordVaultTest, WithoutAKeyAPlainVaultStillLoadsAndStaysAsItWas) {
    storePlain({login(spaceA, "a.test", "ada")});
    const std::string plain = stored().value();
    // Reading plain JSON needs no key, so the login loads. Only the sealing that follows fails,
    // and then the plain text must stay, as it is the sole stored copy.
    keyring.unavailable = true;
    testing::internal::CaptureStdout();
    vault = launch();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(vault->credentials().size(), 1u);
    EXPECT_EQ(stored(), plain);
}

TEST_F(PasswordVaultTest, ANewKeyTheKeyringRefusesSealsNothing) {
    keyring.refusesToStore = true;
    vault = launch();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(vault->saveCredential(spaceA, "a.test", "ada", "pw"));
    testing::internal::GetCapturedStdout();
    // The new key exists for a moment, but a list sealed with it could not be opened after a
    // restart, so nothing is written.
    EXPECT_FALSE(stored());
    EXPECT_EQ(vault->credentials().size(), 1u) << "the list in memory keeps the change";
}

TEST_F(PasswordVaultTest, AnUnreadableVaultIsKeptAsideByTheFirstSave) {
    // Neither JSON nor something the key can open. The keyring does answer here, which separates
    // this case from a lost keyring.
    const std::string unreadable(64, '\x17');
    home.preferences().setData(PasswordVault::storageKey, unreadable);
    testing::internal::CaptureStdout();
    vault = launch();
    // The whole output is compared, so the message must appear once and with nothing beside it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PasswordVault: Failed to load or decrypt\n");
    EXPECT_TRUE(vault->credentials().empty());
    EXPECT_EQ(stored(), unreadable);

    testing::internal::CaptureStdout();
    // Loading left the bytes in place. This save has to copy them to the ".unreadable" key before
    // it writes the new list over them.
    ASSERT_TRUE(vault->saveCredential(spaceA, "a.test", "ada", "pw"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(home.preferences().data(PasswordVault::storageKey + ".unreadable"), unreadable);
    EXPECT_EQ(launch()->credentials().size(), 1u);
}

TEST_F(PasswordVaultTest, TextThatIsNotUtf8IsMadeValidSoLaterSavesStillStore) {
    vault = launch();
    // \xf6 and \xff are not valid UTF-8 here and each becomes U+FFFD, whose bytes are EF BF BD. A
    // string left as it was could stop the later saves, since each one encodes the whole list.
    ASSERT_TRUE(vault->saveCredential(spaceA, "a.test", "J\xf6rg", "pa\xffss"));
    ASSERT_TRUE(vault->saveCredential(spaceA, "b.test", "ada", "pw"));
    // The host takes the same repair on the way through the pending login.
    vault->offerToSave(spaceA, "c\xff.test", "x", "y");
    drainMainLoop();
    ASSERT_TRUE(vault->acceptPending());
    auto reopened = launch();
    ASSERT_EQ(reopened->credentials().size(), 3u);
    EXPECT_EQ(reopened->credentials()[0].username, "J\xef\xbf\xbdrg");
}

TEST_F(PasswordVaultTest, DeleteRemovesByIdAndStoresEvenWhenNothingMatched) {
    vault = launch();
    vault->saveCredential(spaceA, "a.test", "ada", "pw");
    vault->saveCredential(spaceA, "b.test", "bob", "pw");
    // Takes the stored list away while the vault still has two logins in memory. If they are back
    // after the next call, that call wrote the whole list.
    home.preferences().remove(PasswordVault::storageKey);
    ASSERT_TRUE(vault->deleteCredential(Uuid::random()));
    EXPECT_EQ(launch()->credentials().size(), 2u);

    // The launch() above dropped the vault, so a new one is needed before the next deletion.
    vault = launch();
    ASSERT_TRUE(vault->deleteCredential(vault->credentials()[0].id));
    auto reopened = launch();
    ASSERT_EQ(reopened->credentials().size(), 1u);
    EXPECT_EQ(reopened->credentials()[0].domain, "b.test");
}

// The real keyring: a vault whose key item was removed between runs does not open; the new key
// made for the empty keyring seals the next save, and the old vault is kept aside.
class PasswordVaultKeyringTest : public testing::Test {
protected:
    // Removes the item from the real keyring, which would otherwise keep it after the test.
    ~PasswordVaultKeyringTest() override { keyring.remove(tag); }
    // Both runs share the home's preferences here; what matters is that the key holder is dropped,
    // so the next vault must ask the real keyring.
    std::unique_ptr<PasswordVault> launch() {
        vault.reset();
        encryption.reset();
        return std::make_unique<PasswordVault>(home.preferences(), Clock::system(),
                                               [this]() -> EncryptionManager& {
                                                   if (!encryption)
                                                       encryption.emplace(keyring, tag);
                                                   return *encryption;
                                               });
    }

    TempHome home;
    SecretServiceKeyring keyring;
    const std::string tag = "org.mivo.test." + Uuid::random().string();
    std::optional<EncryptionManager> encryption;
    std::unique_ptr<PasswordVault> vault;
};

TEST_F(PasswordVaultKeyringTest, AVaultWhoseKeyWasRemovedIsKeptAside) {
    const Uuid space = Uuid::random();
    vault = launch();
    ASSERT_TRUE(vault->saveCredential(space, "a.test", "ada", "pw"));
    // Shows that the vault opens while the key is in place, so the later failure comes from the
    // removal alone.
    EXPECT_EQ(launch()->credentials().size(), 1u);
    const std::string sealed = home.preferences().data(PasswordVault::storageKey).value();

    // The key holder from the last launch may still have the key in memory; the launch() that
    // follows drops it.
    ASSERT_TRUE(keyring.remove(tag));
    testing::internal::CaptureStdout();
    vault = launch();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PasswordVault: Failed to load or decrypt\n");
    EXPECT_TRUE(vault->credentials().empty());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(vault->saveCredential(space, "b.test", "bob", "pw"));
    testing::internal::GetCapturedStdout();
    // One item again: the save used the new key and did not add another.
    EXPECT_EQ(keyring.count(tag), 1);
    EXPECT_EQ(home.preferences().data(PasswordVault::storageKey + ".unreadable"), sealed);
    // The single login is the new one, opened with the new key. The first login exists only in the
    // copy set aside, sealed with the removed key.
    EXPECT_EQ(launch()->credentials().size(), 1u);
}

// The real daemon, on a bus of the test's own, goes away and comes back while the browser runs.
TEST(PasswordVaultKeyringDaemonTest, AKeyringDaemonThatComesBackTakesTheNextSave) {
    PrivateKeyring daemon;
    ASSERT_TRUE(daemon.ready());
    TempHome home;
    SecretServiceKeyring keyring;
    const std::string tag = "org.mivo.test.vault";
    const Uuid space = Uuid::random();
    std::optional<EncryptionManager> encryption;
    auto launch = [&] {
        encryption.reset();
        return std::make_unique<PasswordVault>(home.preferences(), Clock::system(),
                                               [&]() -> EncryptionManager& {
                                                   if (!encryption)
                                                       encryption.emplace(keyring, tag);
                                                   return *encryption;
                                               });
    };

    ASSERT_TRUE(daemon.stop());
    auto vault = launch();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(vault->saveCredential(space, "a.test", "ada", "pw"));
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(daemon.start());
    ASSERT_TRUE(vault->saveCredential(space, "b.test", "bob", "pw"));
    vault.reset();
    EXPECT_EQ(launch()->credentials().size(), 2u);

    // Gone at the next start, the daemon leaves the vault unread until it is back.
    ASSERT_TRUE(daemon.stop());
    testing::internal::CaptureStdout();
    vault = launch();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(vault->readFailed());
    ASSERT_TRUE(daemon.start());
    ASSERT_TRUE(vault->saveCredential(space, "c.test", "cy", "pw"));
    EXPECT_EQ(vault->credentials().size(), 3u);
}
