// SHA-256 and PBKDF2-HMAC-SHA256, for the stored form of passwords.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace records {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view data);

// Bytes as lower-case hexadecimal text.
std::string ToHex(std::span<const uint8_t> bytes);

// PBKDF2 with HMAC-SHA256 as its pseudo-random function.
std::vector<uint8_t> Pbkdf2HmacSha256(std::string_view password, std::string_view salt,
                                      uint32_t iterations, size_t length);

}  // namespace records
