/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface, with nonce, ciphertext and
 * tag held in one string. Sealing draws a nonce and passes it to the routine that lays out the
 * buffer, and opening takes the parts from the same offsets. Every OpenSSL failure ends in an
 * empty optional, and the context is freed on each path by its owning pointer.
 */
#include "Platform/AesGcm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace AesGcm {
namespace {
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
} // namespace

std::optional<Key> randomKey() {
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        return std::nullopt;
    return key;
}

std::optional<std::string> seal(const Key& key, std::string_view plaintext) {
    Nonce nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1)
        return std::nullopt;
    return sealWithNonce(key, nonce, plaintext);
}

std::optional<std::string> sealWithNonce(const Key& key, const Nonce& nonce, std::string_view plaintext) {
    // EVP lengths are int, and leaving room for the 28 extra bytes keeps the sealed result within
    // the INT_MAX that open() accepts.
    if (plaintext.size() > INT_MAX - kOverhead)
        return std::nullopt;
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1)
        return std::nullopt;
    // Five bytes of plaintext make 12 + 5 + 16 = 33: the ciphertext starts at 12 and the tag at
    // 17.
    std::string sealed(kNonceSize + plaintext.size() + kTagSize, '\0');
    sealed.replace(0, kNonceSize, reinterpret_cast<const char*>(nonce.data()), kNonceSize);
    int written = 0;
    // An empty plaintext skips this call and leaves written at 0, so the result is 28 bytes of
    // nonce and tag.
    if (!plaintext.empty() && EVP_EncryptUpdate(context.get(), bytes(sealed) + kNonceSize, &written,
                                                bytes(plaintext), static_cast<int>(plaintext.size())) != 1)
        return std::nullopt;
    int finished = 0;
    if (EVP_EncryptFinal_ex(context.get(), bytes(sealed) + kNonceSize + written, &finished) != 1 ||
        static_cast<std::size_t>(written + finished) != plaintext.size())
        return std::nullopt;
    // The tag exists only once the final call has succeeded, so it is fetched last.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            bytes(sealed) + kNonceSize + plaintext.size()) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<std::string> open(const Key& key, std::string_view sealed) {
    // The lower bound also protects the subtraction below, which is unsigned and would wrap for a
    // shorter buffer.
    if (sealed.size() < kOverhead || sealed.size() > INT_MAX)
        return std::nullopt;
    std::size_t length = sealed.size() - kOverhead;
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes(sealed)) != 1)
        return std::nullopt;
    std::string plaintext(length, '\0');
    int written = 0;
    if (length > 0 && EVP_DecryptUpdate(context.get(), bytes(plaintext), &written, bytes(sealed) + kNonceSize,
                                        static_cast<int>(length)) != 1)
        return std::nullopt;
    // The tag is only read by the context, but the call takes a non-const buffer.
    unsigned char tag[kTagSize];
    std::copy_n(bytes(sealed) + kNonceSize + length, kTagSize, tag);
    // The expected tag has to be set before the final call, which compares it with the computed
    // one.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) != 1)
        return std::nullopt;
    int finished = 0;
    // Until this succeeds the decrypted bytes are unauthenticated, so a mismatch drops them and
    // the caller gets nothing.
    if (EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + written, &finished) != 1)
        return std::nullopt;
    return plaintext;
}

} // namespace AesGcm
