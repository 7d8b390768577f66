#include "platform/core/text_codec.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextCodecTest, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        char32_t c = UnicodeFromCp1252(static_cast<unsigned char>(byte));
        std::optional<unsigned char> back = Cp1252FromUnicode(c);
        ASSERT_TRUE(back.has_value()) << byte;
        EXPECT_EQ(*back, byte);
        all.push_back(static_cast<char>(byte));
    }
    std::string utf8 = Utf8FromCp1252(all);
    EXPECT_TRUE(IsCp1252Representable(utf8));
    EXPECT_EQ(Cp1252FromUtf8(utf8), all);
}

TEST(TextCodecTest, CharactersOfTheDataFiles) {
    struct Case {
        const char* utf8;
        unsigned char byte;
    };
    const Case kCases[] = {
        {"\xC2\xA3", 0xA3},      // pound sign
        {"\xC2\xB6", 0xB6},      // pilcrow, the Enter mark
        {"\xE2\x82\xAC", 0x80},  // euro sign
        {"\xE2\x80\x9C", 0x93},  // left double quotation mark
        {"\xC5\xB8", 0x9F},      // Y with diaeresis
        {"\xC2\x81", 0x81},      // an undefined byte keeps its C1 control
        {"\xC3\xA9", 0xE9},      // e acute
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(Cp1252FromUtf8(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
        EXPECT_EQ(Utf8FromCp1252(std::string(1, static_cast<char>(c.byte))), c.utf8);
    }
}

TEST(TextCodecTest, CharactersOutsideTheCodePageAreDropped) {
    // check mark, a CJK character and an emoji between the letters
    const std::string utf8 =
        "a\xE2\x82\xAC"
        "b\xE2\x9C\x93"
        "c\xE4\xB8\xAD"
        "d\xF0\x9F\x98\x80"
        "e";
    EXPECT_EQ(Cp1252FromUtf8(utf8),
              "a\x80"
              "bcde");
    EXPECT_FALSE(IsCp1252Representable(utf8));
    EXPECT_TRUE(IsCp1252Representable("plain \xC2\xA3 text"));
}

TEST(TextCodecTest, InvalidUtf8IsDroppedWithoutLosingWhatFollows) {
    const char* kInvalid[] = {
        "\x80",              // stray continuation byte
        "\xC3",              // truncated two-byte form
        "\xE2\x82",          // truncated three-byte form
        "\xC0\xAF",          // overlong "/"
        "\xE0\x80\xAF",      // overlong "/"
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
        "\xF8\x88\x80\x80\x80",  // five-byte form
    };
    for (const char* bad : kInvalid) {
        std::string text = std::string("a") + bad + "b";
        EXPECT_EQ(Cp1252FromUtf8(text), "ab") << text;
        EXPECT_FALSE(IsCp1252Representable(text)) << text;
        EXPECT_EQ(Cp1252FromUtf8(bad), "");  // at the very end as well
    }
}

TEST(TextCodecTest, CaseHelpersTouchOnlyAsciiLetters) {
    EXPECT_EQ(ToUpperAscii("file1000.dx4 \xE9"), "FILE1000.DX4 \xE9");
    EXPECT_EQ(ToLowerAscii("FILE1000.DX4 \xC9"), "file1000.dx4 \xC9");
    EXPECT_TRUE(EqualsIgnoreCase("DMOXMGMT", "dmoxMgmt"));
    EXPECT_FALSE(EqualsIgnoreCase("DMOXMGMT", "DMOXMGM"));
    EXPECT_FALSE(EqualsIgnoreCase("\xE9", "\xC9"));
}

}  // namespace
}  // namespace platform
