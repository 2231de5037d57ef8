// One recorded visit with a full history (20 spaces of 500 entries), beside one atomic write of
// the same bytes; and sealing plus opening a vault of 1,000 logins, beside the bare cipher on the
// same plaintext.
#include "Models/History/HistoryCoding.h"
#include "Models/History/HistoryManager.h"
#include "Models/Vault/CredentialCoding.h"
#include "Models/Vault/EncryptionManager.h"
#include "Platform/AppDirs.h"
#include "Platform/Preferences.h"
#include "support/Median.h"

#include <glib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Steady = std::chrono::steady_clock;

double seconds(Steady::time_point since) {
    return std::chrono::duration<double>(Steady::now() - since).count();
}

// Takes seconds and prints milliseconds; a ratio of 2.00 means twice the floor's time.
void report(const char* name, double ours, double floor) {
    std::printf("%-44s %9.3f ms   floor %9.3f ms   ratio %.2f\n", name, ours * 1e3, floor * 1e3,
                ours / floor);
}

// Keeps one secret in memory and ignores the names it is asked under, so no keyring service takes
// part in the timings. An empty secret counts as not found; after a store, any lookup returns the
// latest one.
class MemoryKeyring final : public Keyring {
public:
    Lookup lookup(const std::string&) override {
        return m_secret.empty() ? Lookup{Status::NotFound, {}, {}} : Lookup{Status::Found, m_secret, {}};
    }
    bool store(const std::string&, const std::string&, const std::string& secret) override {
        m_secret = secret;
        return true;
    }

private:
    std::string m_secret;
};

void benchHistory(const std::string& folder) {
    AppDirs dirs = AppDirs::underRoot(folder + "/history");
    Preferences preferences(dirs);
    HistoryCoding::HistoryMap full;
    std::vector<Uuid> spaces;
    for (int s = 0; s < 20; ++s) {
        spaces.push_back(Uuid::random());
        for (int i = 0; i < 500; ++i)
            full[spaces.back()].push_back({Uuid::random(),
                                           "https://www.site" + std::to_string(i) + ".example.com/articles/" +
                                               std::to_string(s * 1000 + i) + "?ref=home",
                                           "An article title of ordinary length, number " + std::to_string(i),
                                           700'000'000.0 + i});
    }
    const std::string bytes = *HistoryCoding::encode(full);
    // Stored before the manager is built, so the full history is in place whenever it first reads
    // its preferences.
    preferences.setData(HistoryManager::historyKey, bytes);
    HistoryManager history(preferences, Clock::system());

    const std::string floorPath = folder + "/floor.data";
    std::vector<double> ours, floor;
    for (int i = 0; i < 60; ++i) {
        auto start = Steady::now();
        // The 60 visits go round the 20 spaces, three to each, with a new address every time.
        history.addEntry(spaces[i % spaces.size()], "https://new.example.com/visit/" + std::to_string(i),
                         "Visit");
        ours.push_back(seconds(start));

        start = Steady::now();
        // The consistent flag keeps a crash from leaving a half-written file. The floor writes the
        // bytes encoded before the loop, so it carries no encoding cost.
        g_file_set_contents_full(floorPath.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                 G_FILE_SET_CONTENTS_CONSISTENT, 0600, nullptr);
        floor.push_back(seconds(start));
    }
    std::printf("history: 20 spaces x 500 entries, stored map %.2f MB (median of %zu)\n", bytes.size() / 1e6,
                ours.size());
    report("addEntry (encode + store the whole map)", median(ours), median(floor));
}

// The bare library: AES-256-GCM seal then open of the same bytes, straight through EVP.
double bareSealAndOpen(const unsigned char* key, const std::string& plaintext) {
    auto start = Steady::now();
    // Twelve bytes is GCM's default nonce length, so the cipher needs no extra call to set it. It
    // is drawn anew on each call because GCM must not reuse a nonce under one key.
    unsigned char nonce[12];
    RAND_bytes(nonce, sizeof nonce);
    // GCM ciphertext is as long as its plaintext, and the 16 bytes after it hold the tag: 150,000
    // bytes of plaintext need 150,016.
    std::string sealed(plaintext.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    int length = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key, nonce);
    EVP_EncryptUpdate(context, out, &length, reinterpret_cast<const unsigned char*>(plaintext.data()),
                      static_cast<int>(plaintext.size()));
    EVP_EncryptFinal_ex(context, out + length, &length);
    // The tag exists only once the final encrypt step has run, so this cannot move above it.
    EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, 16, out + plaintext.size());
    EVP_CIPHER_CTX_free(context);

    std::string opened(plaintext.size(), '\0');
    auto* back = reinterpret_cast<unsigned char*>(opened.data());
    context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key, nonce);
    EVP_DecryptUpdate(context, back, &length, out, static_cast<int>(plaintext.size()));
    // The expected tag must be set before the final decrypt step, which returns 1 only when it
    // matches; the bytes in opened are unverified until then.
    EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, 16, out + plaintext.size());
    bool ok = EVP_DecryptFinal_ex(context, back + length, &length) == 1;
    EVP_CIPHER_CTX_free(context);
    // The clock stops before the comparison, so checking the result costs the floor nothing. A
    // failed round trip is reported, but its time still counts.
    double elapsed = seconds(start);
    if (!ok || opened != plaintext)
        std::fprintf(stderr, "bare cipher round trip failed\n");
    return elapsed;
}

void benchVault() {
    MemoryKeyring keyring;
    EncryptionManager encryption(keyring, "org.mivo.bench.vault-key");
    std::vector<SavedCredential> logins;
    for (int i = 0; i < 1000; ++i)
        logins.push_back({Uuid::random(), Uuid::random(), "login" + std::to_string(i) + ".example.com",
                          "user" + std::to_string(i) + "@example.com",
                          "correct-horse-battery-" + std::to_string(i), 700'000'000.0 + i});
    const std::string plaintext = *CredentialCoding::encode(logins);
    // The keyring ignores the name, so an empty one finds the key. AES-256 reads 32 bytes through
    // the pointer below, so a secret of that length must be stored by now, and keyBytes must
    // outlive the pointer.
    const std::string keyBytes = keyring.lookup("").secret;
    const auto* key = reinterpret_cast<const unsigned char*>(keyBytes.data());

    std::vector<double> cipherOnly, withCoding, floor;
    for (int i = 0; i < 200; ++i) {
        auto start = Steady::now();
        // The plaintext was encoded once above, so this span holds only the manager's own seal and
        // open.
        auto opened = encryption.decrypt(*encryption.encrypt(plaintext));
        cipherOnly.push_back(seconds(start));
        if (opened != plaintext)
            std::fprintf(stderr, "vault round trip failed\n");

        start = Steady::now();
        // Here every run also encodes the logins and decodes them again. It is reported against
        // the same floor, which does no coding, so the ratio includes that extra work.
        auto decoded = CredentialCoding::decode(
            *encryption.decrypt(*encryption.encrypt(*CredentialCoding::encode(logins))));
        withCoding.push_back(seconds(start));
        if (!decoded || decoded->size() != logins.size())
            std::fprintf(stderr, "vault decode failed\n");

        floor.push_back(bareSealAndOpen(key, plaintext));
    }
    std::printf("vault: 1,000 logins, plaintext %.1f KB (median of %zu)\n", plaintext.size() / 1e3,
                floor.size());
    report("seal + open", median(cipherOnly), median(floor));
    report("encode + seal + open + decode", median(withCoding), median(floor));
}
} // namespace

int main() {
    std::string folder =
        std::filesystem::temp_directory_path() / ("mivo-bench-history-" + std::to_string(getpid()));
    AppDirs::ensureDir(folder);
    benchHistory(folder);
    benchVault();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
