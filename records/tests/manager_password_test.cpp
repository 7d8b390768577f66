/*
 * Checks the key derivation against known results, then the password functions built on it. A
 * stored password is either clear text, compared without regard to letter case, or text of the
 * form $pbkdf2-sha256$iterations$salt$key with salt and key in hex. IsHashedPassword tells the two
 * apart by form alone, and VerifyPassword compares accordingly. Most cases use few iterations to
 * stay quick.
 */
#include "records/manager_password.h"

#include <gtest/gtest.h>

#include <string>

namespace records {
namespace {

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        // char may be signed, so without the cast a byte such as 0xE9 would be negative and index
        // outside the digits. Here it gives "e9".
        text += kDigits[static_cast<unsigned char>(c) >> 4];
        text += kDigits[static_cast<unsigned char>(c) & 0x0f];
    }
    return text;
}

TEST(Pbkdf2Sha256, MatchesPublishedVectors) {
    struct Case {
        const char* password;
        const char* salt;
        uint32_t iterations;
        size_t length;
        const char* key;
    };
    // Keys of 64 bytes need two SHA-256 blocks of 32 bytes each, so these vectors also cover the
    // joining of blocks.
    const Case kCases[] = {
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"password", "salt", 4096, 32,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(Hex(Pbkdf2Sha256(c.password, c.salt, c.iterations, c.length)), c.key)
            << c.password;
    }
}

TEST(ManagerPassword, AHashStoredByEarlierVersionsStillVerifies) {
    // Made by the program's own SHA-256 before hashing moved to libcrypto.
    const std::string stored =
        "$pbkdf2-sha256$100000$42e441b5c4a51507c9207e50a72ecc81$"
        "76e7fd3d43ef3ad3bfbf9dd635219a466d48c861ef9c163c4135c43871e6da4f";
    ASSERT_TRUE(IsHashedPassword(stored));
    EXPECT_TRUE(VerifyPassword(stored, "kestrel-42"));
    EXPECT_TRUE(VerifyPassword(stored, "Kestrel-42"));
    EXPECT_FALSE(VerifyPassword(stored, "Kestrel-43"));
    // The salt is passed as 16 raw bytes and stored in hex, so \x42\xe4 appears as 42e4. The same
    // salt and iteration count must give the same text exactly, or files already written would
    // stop admitting their manager.
    EXPECT_EQ(HashPasswordWithSalt(
                  "Kestrel-42", "\x42\xe4\x41\xb5\xc4\xa5\x15\x07\xc9\x20\x7e\x50\xa7\x2e\xcc\x81",
                  100'000),
              stored);
}

TEST(ManagerPassword, AHashAdmitsThePasswordInAnyLetterCaseOnly) {
    const std::string stored = HashPassword("Secret");
    EXPECT_TRUE(IsHashedPassword(stored)) << stored;
    // The first letter is left out so that the search works however the case was changed before
    // storing.
    EXPECT_EQ(stored.find("ecret"), std::string::npos);
    EXPECT_EQ(stored.find("ECRET"), std::string::npos);
    EXPECT_TRUE(VerifyPassword(stored, "sEcReT"));
    EXPECT_FALSE(VerifyPassword(stored, "Secrets"));
    // Two hashes of one password differ, so stored texts cannot be compared with each other. Only
    // VerifyPassword can tell whether they match.
    EXPECT_NE(HashPassword("Secret"), stored) << "every hash has its own salt";

    // The same with a cheap hash, for more letter-case variants.
    const std::string cheap = HashPasswordWithSalt("Secret", std::string(16, 's'), 10);
    for (const char* typed : {"Secret", "SECRET", "secret"}) {
        EXPECT_TRUE(VerifyPassword(cheap, typed)) << typed;
    }
    for (const char* typed : {"", "Secre", "Secret ", "Sekret"}) {
        EXPECT_FALSE(VerifyPassword(cheap, typed)) << typed;
    }
}

TEST(ManagerPassword, AClearTextValueOfAnOlderVersionIsComparedIgnoringCase) {
    struct Case {
        const char* stored;
        const char* typed;
        bool admitted;
    };
    // The last row begins like a hash but lacks the rest of the form, so it is still taken as
    // clear text. The accented row pairs bytes 0xE9 and 0xC9, which plain ASCII case folding would
    // leave different.
    const Case kCases[] = {
        {"abcd", "ABCD", true},           {"abcd", "abcd", true}, {"abcd", "abce", false},
        {"abcd", "abcde", false},         {"", "", true},         {"", "abcd", false},
        {"\xE9t\xE9", "\xC9T\xC9", true},  // accented letters of the 8-bit set
        {"$pbkdf2", "$PBKDF2", true},
    };
    for (const Case& c : kCases) {
        EXPECT_FALSE(IsHashedPassword(c.stored)) << c.stored;
        EXPECT_EQ(VerifyPassword(c.stored, c.typed), c.admitted) << c.stored << " " << c.typed;
    }
}

TEST(ManagerPassword, OnlyTheExactHashedFormCountsAsHashed) {
    const std::string salt(16, 'x');
    const std::string good = HashPasswordWithSalt("abcd", salt, 1000);
    ASSERT_TRUE(IsHashedPassword(good));
    EXPECT_TRUE(VerifyPassword(good, "ABCD"));
    std::string tampered = good;
    // Changes the last hex digit to a different one. The form stays valid, so the value counts as
    // hashed, but the key no longer matches.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    EXPECT_TRUE(IsHashedPassword(tampered));
    EXPECT_FALSE(VerifyPassword(tampered, "abcd"));

    // The prefix $pbkdf2-sha256$ is 15 characters long, so the search from 15 finds the sign after
    // the iteration count and the rest is salt and key. The rows cover a bare prefix, a key one
    // digit short or long, counts of 0 and 99999999, and a prefix in capitals.
    const std::string kNotHashed[] = {
        "$pbkdf2-sha256$",
        good.substr(0, good.size() - 1),
        good + "0",
        "$pbkdf2-sha256$0$" + good.substr(good.find('$', 15) + 1),
        "$pbkdf2-sha256$99999999$" + good.substr(good.find('$', 15) + 1),
        "$PBKDF2-SHA256$" + good.substr(15),
    };
    for (const std::string& value : kNotHashed) EXPECT_FALSE(IsHashedPassword(value)) << value;
}

}  // namespace
}  // namespace records
