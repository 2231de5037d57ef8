#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// AES-256-GCM over OpenSSL, in the combined form: 12-byte nonce, ciphertext (as long as the
// plaintext), 16-byte tag. No additional authenticated data.
namespace AesGcm {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;
// A sealed buffer is this much longer than its plaintext; a shorter buffer is not a sealed form.
inline constexpr std::size_t kOverhead = kNonceSize + kTagSize;

using Key = std::array<unsigned char, kKeySize>;
using Nonce = std::array<unsigned char, kNonceSize>;

// A key from the system's secure random source; none when that fails.
std::optional<Key> randomKey();
// Seals under a fresh random nonce; none when sealing fails.
std::optional<std::string> seal(const Key& key, std::string_view plaintext);
// Seals under the given nonce. A nonce must never be used twice with one key: only for fixed
// test vectors.
std::optional<std::string> sealWithNonce(const Key& key, const Nonce& nonce, std::string_view plaintext);
// The plaintext; none when the buffer is shorter than kOverhead or does not authenticate.
std::optional<std::string> open(const Key& key, std::string_view sealed);

} // namespace AesGcm
