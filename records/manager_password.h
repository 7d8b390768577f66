// The stored form of passwords: a salted one-way hash (PBKDF2-HMAC-SHA256) of the password
// folded to upper case, so that the comparison ignores letter case. The stored text is
// "$pbkdf2-sha256$" + iterations + "$" + salt in hex + "$" + hash in hex, which no password
// of at most eight characters an older version kept in clear text can look like.
#pragma once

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

// True when typed matches stored: a hash is recomputed and compared in constant time; a
// clear-text value is compared ignoring letter case; an empty value matches only "".
bool VerifyPassword(std::string_view stored, std::string_view typed);

}  // namespace records
