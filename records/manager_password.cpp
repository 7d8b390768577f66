/*
 * Turns passwords into a self-describing hash text and checks typed passwords against it.
 * HashPassword supplies a new salt and the current iteration count; VerifyPassword reads both back
 * from the stored text and repeats the derivation. Stored text that does not parse as a hash is
 * compared as clear text. Both paths fold letter case first, so a change to the folding would stop
 * existing hashes from matching.
 */
#include "records/manager_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <random>

namespace records {

namespace {

// Marks the hashed form. Texts stored under another prefix would be taken for clear text.
constexpr std::string_view kPrefix = "$pbkdf2-sha256$";
// Applies to new hashes only; each stored text carries its own count, so this can change without
// breaking older ones.
constexpr unsigned kIterations = 100'000;
constexpr unsigned kMaxIterations = 10'000'000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

// Accepts lower-case digits only, which is what ToHex writes.
bool IsHexText(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    // Relies on IsHexText having passed the digits: "4f" becomes 4 * 16 + 15 = 79.
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes += static_cast<char>(value(text[i]) * 16 + value(text[i + 1]));
    }
    return bytes;
}

// The views point into the stored text, which must outlive this struct.
struct HashedForm {
    unsigned iterations = 0;
    std::string_view saltHex;
    std::string_view hashHex;
};

bool ParseHashedForm(std::string_view stored, HashedForm* form) {
    if (stored.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = stored.substr(kPrefix.size());
    const size_t first = rest.find('$');
    // At most eight digits, so the count stays below 100,000,000 and cannot overflow the unsigned
    // sum. The limit of kMaxIterations is applied at the end and bounds how long one check can
    // take.
    if (first == std::string_view::npos || first == 0 || first > 8) return false;
    unsigned iterations = 0;
    for (char c : rest.substr(0, first)) {
        if (c < '0' || c > '9') return false;
        iterations = iterations * 10 + static_cast<unsigned>(c - '0');
    }
    rest = rest.substr(first + 1);
    const size_t second = rest.find('$');
    if (second == std::string_view::npos) return false;
    form->iterations = iterations;
    form->saltHex = rest.substr(0, second);
    form->hashHex = rest.substr(second + 1);
    // The lengths are exact, 32 hex digits of salt and 64 of hash, so a further "$" or trailing
    // text is refused. The form may be filled in even when the result is false.
    return iterations >= 1 && iterations <= kMaxIterations &&
           IsHexText(form->saltHex, 2 * kSaltBytes) && IsHexText(form->hashHex, 2 * kHashBytes);
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        // Without the cast a byte from 0x80 up could be negative and index outside kDigits.
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

std::string RandomSalt() {
    std::string salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) !=
        1) {
        std::random_device device;
        for (char& c : salt) c = static_cast<char>(device());
    }
    return salt;
}

}  // namespace

std::string FoldPasswordCase(std::string_view password) {
    std::string folded(password);
    for (char& c : folded) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 'a' && byte <= 'z') {
            // Upper case lies 0x20 lower: 'a' 0x61 becomes 'A' 0x41. In the accented range below,
            // 0xF7 is left out because it is the division sign, not a letter.
            c = static_cast<char>(byte - 0x20);
        } else if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) {
            c = static_cast<char>(byte - 0x20);  // à-þ to À-Þ
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {
            c = static_cast<char>(byte - 0x10);  // š œ ž to Š Œ Ž
        } else if (byte == 0xFF) {
            // ÿ needs its own case, since subtracting 0x20 would give 0xDF, which is ß.
            c = static_cast<char>(0x9F);  // ÿ to Ÿ
        }
    }
    return folded;
}

bool IsHashedPassword(std::string_view stored) {
    HashedForm form;
    return ParseHashedForm(stored, &form);
}

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, unsigned iterations,
                         std::size_t length) {
    // OpenSSL takes these values as int, so larger ones are refused before the casts.
    if (password.size() > INT_MAX || salt.size() > INT_MAX || iterations > INT_MAX ||
        length > INT_MAX) {
        return {};
    }
    std::string key(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        return {};
    }
    return key;
}

// For the result to be recognised as a hash later, salt must be 16 bytes and iterations between 1
// and 10,000,000.
std::string HashPasswordWithSalt(std::string_view password, std::string_view salt,
                                 unsigned iterations) {
    const std::string hash = Pbkdf2Sha256(FoldPasswordCase(password), salt, iterations, kHashBytes);
    return std::string(kPrefix) + std::to_string(iterations) + "$" + ToHex(salt) + "$" +
           ToHex(hash);
}

std::string HashPassword(std::string_view password) {
    // The fresh salt makes each call give a different text, so stored forms must be checked with
    // VerifyPassword, not compared with each other.
    return HashPasswordWithSalt(password, RandomSalt(), kIterations);
}

bool VerifyPassword(std::string_view stored, std::string_view typed) {
    HashedForm form;
    if (!ParseHashedForm(stored, &form)) return FoldPasswordCase(stored) == FoldPasswordCase(typed);
    // An empty result means the derivation failed, and the return below then refuses the password.
    const std::string expected =
        Pbkdf2Sha256(FoldPasswordCase(typed), FromHex(form.saltHex), form.iterations, kHashBytes);
    const std::string storedHash = FromHex(form.hashHex);
    // Compared in constant time, so the time taken tells nothing about the stored hash.
    return !expected.empty() && expected.size() == storedHash.size() &&
           CRYPTO_memcmp(expected.data(), storedHash.data(), expected.size()) == 0;
}

}  // namespace records
