#include "records/manager_password.h"

#include <sys/random.h>

#include <random>
#include <vector>

#include "records/sha256.h"

namespace records {

namespace {

constexpr std::string_view kPrefix = "$pbkdf2-sha256$";
constexpr unsigned kIterations = 100'000;
constexpr unsigned kMaxIterations = 10'000'000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

bool IsHexText(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes += static_cast<char>(value(text[i]) * 16 + value(text[i + 1]));
    }
    return bytes;
}

struct HashedForm {
    unsigned iterations = 0;
    std::string_view saltHex;
    std::string_view hashHex;
};

bool ParseHashedForm(std::string_view stored, HashedForm* form) {
    if (stored.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = stored.substr(kPrefix.size());
    const size_t first = rest.find('$');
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
    return iterations >= 1 && iterations <= kMaxIterations &&
           IsHexText(form->saltHex, 2 * kSaltBytes) && IsHexText(form->hashHex, 2 * kHashBytes);
}

std::string RandomSalt() {
    std::string salt(kSaltBytes, '\0');
    size_t filled = 0;
    while (filled < salt.size()) {
        const ssize_t n = ::getrandom(salt.data() + filled, salt.size() - filled, 0);
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    if (filled < salt.size()) {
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
            c = static_cast<char>(byte - 0x20);
        } else if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) {
            c = static_cast<char>(byte - 0x20);  // à-þ to À-Þ
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {
            c = static_cast<char>(byte - 0x10);  // š œ ž to Š Œ Ž
        } else if (byte == 0xFF) {
            c = static_cast<char>(0x9F);  // ÿ to Ÿ
        }
    }
    return folded;
}

bool IsHashedPassword(std::string_view stored) {
    HashedForm form;
    return ParseHashedForm(stored, &form);
}

std::string HashPasswordWithSalt(std::string_view password, std::string_view salt,
                                 unsigned iterations) {
    const std::vector<uint8_t> hash =
        Pbkdf2HmacSha256(FoldPasswordCase(password), salt, iterations, kHashBytes);
    return std::string(kPrefix) + std::to_string(iterations) + "$" +
           ToHex(std::span(reinterpret_cast<const uint8_t*>(salt.data()), salt.size())) + "$" +
           ToHex(hash);
}

std::string HashPassword(std::string_view password) {
    return HashPasswordWithSalt(password, RandomSalt(), kIterations);
}

bool VerifyPassword(std::string_view stored, std::string_view typed) {
    HashedForm form;
    if (!ParseHashedForm(stored, &form)) return FoldPasswordCase(stored) == FoldPasswordCase(typed);
    const std::string expected =
        HashPasswordWithSalt(typed, FromHex(form.saltHex), form.iterations);
    // Compare without stopping at the first difference.
    unsigned char difference = expected.size() == stored.size() ? 0 : 1;
    for (size_t i = 0; i < expected.size() && i < stored.size(); ++i) {
        difference |= static_cast<unsigned char>(expected[i] ^ stored[i]);
    }
    return difference == 0;
}

}  // namespace records
