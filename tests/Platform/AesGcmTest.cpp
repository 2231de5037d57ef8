/*
 * Checks AES-256-GCM sealing in three ways: exact bytes for known inputs, round trips under nonces
 * chosen by seal(), and refusal of altered buffers. The hex helpers turn readable test data into
 * the fixed-size key and nonce arrays. sealWithNonce() serves the known answers, where the output
 * must be predictable; the other tests go through seal().
 */
#include "Platform/AesGcm.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Turns each pair of digits into one byte, so "0a1b" gives 0x0a and 0x1b. An odd last digit is
// dropped, because the loop needs a full pair.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The array starts zeroed, so shorter input leaves zeros at its end. The hex must not hold more
// bytes than the array, since the copy is bounded by the input alone.
template <typename Array> Array arrayFromHex(const std::string& hex) {
    std::string bytes = fromHex(hex);
    Array array{};
    std::copy(bytes.begin(), bytes.end(), array.begin());
    return array;
}

const AesGcm::Key kKey =
    arrayFromHex<AesGcm::Key>("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
} // namespace

// The published AES-256-GCM vectors (96-bit nonce, no additional data) pin the stored layout:
// nonce, then ciphertext, then tag.
TEST(AesGcm, KnownAnswersInTheCombinedForm) {
    struct Case {
        const char* key;
        const char* nonce;
        const char* plaintext;
        const char* ciphertextAndTag;
    };
    const Case cases[] = {
        {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
         "530f8afbc74536b9a963b4f1c4cb738b"},
        {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16"
         "aedf5aa"
         "0de657ba637b391aafd255",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f"
         "61e6393b"
         "a7a0abcc9f662898015adb094dac5d93471bdec1a502270e3cc6c"},
    };
    for (const auto& c : cases) {
        auto key = arrayFromHex<AesGcm::Key>(c.key);
        auto nonce = arrayFromHex<AesGcm::Nonce>(c.nonce);
        // For the empty plaintext this is 12 bytes of nonce and 16 of tag, 28 in all, with no
        // ciphertext between them.
        std::string expected = fromHex(c.nonce) + fromHex(c.ciphertextAndTag);
        EXPECT_EQ(AesGcm::sealWithNonce(key, nonce, fromHex(c.plaintext)), expected) << c.ciphertextAndTag;
        EXPECT_EQ(AesGcm::open(key, expected), fromHex(c.plaintext));
    }
}

TEST(AesGcm, EverySealHasAFreshNonceAndOpens) {
    const std::string plaintext = "[{\"username\":\"ada\"}]";
    auto first = AesGcm::seal(kKey, plaintext);
    auto second = AesGcm::seal(kKey, plaintext);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_NE(first->substr(0, AesGcm::kNonceSize), second->substr(0, AesGcm::kNonceSize));
    // GCM does not pad, so the size grows by exactly the nonce and the tag whatever the text's
    // length.
    EXPECT_EQ(first->size(), plaintext.size() + AesGcm::kOverhead);
    EXPECT_EQ(AesGcm::open(kKey, *first), plaintext);
    EXPECT_EQ(AesGcm::open(kKey, *second), plaintext);

    auto empty = AesGcm::seal(kKey, "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), AesGcm::kOverhead);
    EXPECT_EQ(AesGcm::open(kKey, *empty), "");
}

TEST(AesGcm, ChangedShortOrForeignBuffersDoNotOpen) {
    auto sealed = AesGcm::seal(kKey, "correct horse battery staple");
    ASSERT_TRUE(sealed);
    // One flipped bit anywhere: nonce, ciphertext or tag.
    for (std::size_t i = 0; i < sealed->size(); ++i) {
        // Each round starts from the intact buffer, so exactly one bit differs from it.
        std::string changed = *sealed;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        EXPECT_FALSE(AesGcm::open(kKey, changed)) << "byte " << i;
    }
    // Too short to hold even a nonce and a tag. The next case is long enough but has lost the last
    // byte of its tag.
    EXPECT_FALSE(AesGcm::open(kKey, sealed->substr(0, AesGcm::kOverhead - 1)));
    EXPECT_FALSE(AesGcm::open(kKey, sealed->substr(0, sealed->size() - 1)));
    auto otherKey = AesGcm::randomKey();
    ASSERT_TRUE(otherKey);
    EXPECT_NE(*otherKey, kKey);
    EXPECT_FALSE(AesGcm::open(*otherKey, *sealed));
}
