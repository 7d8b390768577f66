// The stored form of passwords: a salted one-way hash (PBKDF2-HMAC-SHA256, from OpenSSL's
// libcrypto) of the password folded to upper case, so that the comparison ignores letter case.
// The stored text is
// "$pbkdf2-sha256$" + iterations + "$" + salt in hex + "$" + hash in hex, which no password
// of at most eight characters an older version kept in clear text can look like.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace records {

// Letters of the 8-bit character set folded to upper case (a-z, and the accented letters).
std::string FoldPasswordCase(std::string_view password);

bool IsHashedPassword(std::string_view stored);

// The stored form of password with a fresh random salt.
std::string HashPassword(std::string_view password);
// The stored form with a given salt and iteration count (for tests and later upgrades).
std::string HashPasswordWithSalt(std::string_view password, std::string_view salt,
                                 unsigned iterations);

// PBKDF2 with HMAC-SHA256 over password and salt as they are (no case folding): the key
// derivation of the stored form; empty when the derivation fails.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, unsigned iterations,
                         std::size_t length);

// True when typed matches stored: a hash is recomputed and compared in constant time; a
// clear-text value is compared ignoring letter case; an empty value matches only "".
bool VerifyPassword(std::string_view stored, std::string_view typed);

}  // namespace records
