#include "records/manager_password.h"

#include <gtest/gtest.h>

#include "records/sha256.h"

namespace records {
namespace {

TEST(Sha256, MatchesPublishedDigests) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case kCases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : kCases) {
        const Sha256Digest digest = Sha256(c.input);
        EXPECT_EQ(ToHex(digest), c.digest) << c.input.size();
    }
}

TEST(Pbkdf2HmacSha256, MatchesPublishedVectors) {
    struct Case {
        const char* password;
        const char* salt;
        uint32_t iterations;
        size_t length;
        const char* key;
    };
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
        const std::vector<uint8_t> key =
            Pbkdf2HmacSha256(c.password, c.salt, c.iterations, c.length);
        EXPECT_EQ(ToHex(key), c.key) << c.password;
    }
}

TEST(ManagerPassword, AHashAdmitsThePasswordInAnyLetterCaseOnly) {
    const std::string stored = HashPassword("Secret");
    EXPECT_TRUE(IsHashedPassword(stored)) << stored;
    EXPECT_EQ(stored.find("ecret"), std::string::npos);
    EXPECT_EQ(stored.find("ECRET"), std::string::npos);
    EXPECT_TRUE(VerifyPassword(stored, "sEcReT"));
    EXPECT_FALSE(VerifyPassword(stored, "Secrets"));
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
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    EXPECT_TRUE(IsHashedPassword(tampered));
    EXPECT_FALSE(VerifyPassword(tampered, "abcd"));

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
