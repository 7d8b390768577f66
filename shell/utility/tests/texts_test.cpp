#include "shell/utility/texts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/testing/scripted_modals.h"
#include "resources/ids/strings.h"

namespace shell {
namespace {

struct MarkupCase {
    const char* text;
    const char* plain;
};

const MarkupCase kMarkupCases[] = {
    {"<b>Welcome</b> to the lessons.", "Welcome to the lessons."},
    {"<u>Home</u> row <b>keys</b>", "Home row keys"},
    {"<Font size=+4>Big</Font> text", "Big text"},
    {"No markup at all.", "No markup at all."},
    // Only the exact tags go: other letter case and other tags stay.
    {"<B>bold</B> <i>it</i> <font size=+4>x</font>",
     "<B>bold</B> <i>it</i> <font size=+4>x</font>"},
    {"<Font size=+3>small</Font>", "<Font size=+3>small"},
    // Each tag is removed in one pass, in order: a "<b>" that only forms once the inner one is
    // gone stays.
    {"<<b>b>", "<b>"},
    {"", ""},
};

TEST(TextsTest, LightMarkupIsRemovedAndNothingElseChanges) {
    for (const MarkupCase& c : kMarkupCases) {
        EXPECT_EQ(StripLightMarkup(c.text), c.plain) << "text: " << c.text;
    }
}

TEST(TextsTest, LoadPlainStringReadsTheTableAndGivesEmptyForAMissingId) {
    EXPECT_EQ(LoadPlainString(kIdsSpeechDisabled), "Speech is disabled on this computer system.");
    EXPECT_EQ(LoadPlainString(65535), "");
}

TEST(TextsTest, MessageBoxFromIdShowsThePlainTextAndReturnsTheButton) {
    platform::testing::ModalScript user;
    user.OnText("Speech is disabled").Press(platform::kIdOk);
    EXPECT_EQ(MessageBoxFromId(kIdsSpeechDisabled), platform::kIdOk);
    ASSERT_EQ(user.Shown().size(), 1u);
    EXPECT_EQ(user.Shown()[0].kind, platform::ModalKind::kMessageBox);
}

struct FillCase {
    const char* values[4];
    const char* text;
    const char* filled;
};

const FillCase kFillCases[] = {
    {{"7", "9", "", ""}, "first ^0 then ^1", "first 7 then 9"},
    {{"a", "b", "c", "d"}, "^3^2^1^0", "dcba"},
    // A value that holds another placeholder is filled too.
    {{"x^2y", "", "5", ""}, "[^0]", "[x5y]"},
    {{"^2 of ^3", "", "5", "9"}, "^0", "5 of 9"},
    // A doubled caret before a digit becomes the placeholder; before anything else, a caret.
    {{"V", "", "", ""}, "^^0", "V"},
    {{"V", "", "", ""}, "^^a", "^a"},
    {{"V", "", "", ""}, "^^^0", "V"},
    // Carets that start no placeholder stay, and the call ends.
    {{"V", "", "", ""}, "50^% ^x ^4 end^", "50^% ^x ^4 end^"},
    {{"", "", "", ""}, "^0 gone", " gone"},
    // A value holding its own placeholder (a first name typed as "^0") is shown as it stands.
    {{"^0", "", "", ""}, "Hello ^0!", "Hello ^0!"},
    {{"^0^0", "", "", ""}, "Hi ^0", "Hi ^0^0"},
    // Values holding each other stop at the first repeat.
    {{"^1", "^0", "", ""}, "<^0|^1>", "<^0|^1>"},
    {{"(^1)", "[^2]", "{^0}", ""}, "^0", "([{^0}])"},
};

TEST(TextsTest, FillPlaceholdersReplacesCaretsByTheirValues) {
    for (const FillCase& c : kFillCases) {
        SetPlaceholders(c.values[0], c.values[1], c.values[2], c.values[3]);
        std::string text = c.text;
        FillPlaceholders(text);
        EXPECT_EQ(text, c.filled) << "text: " << c.text;
    }
}

TEST(TextsTest, SelfReferringValuesDoNotGrowTheText) {
    const std::string doubling(100, 'x');
    SetPlaceholders(doubling + "^0^0^1", "^0^1^1" + doubling, "", "");
    std::string text = "^0^1";
    FillPlaceholders(text);
    EXPECT_LT(text.size(), 2000u);
}

struct NumberCase {
    const char* text;
    long value;
};

const NumberCase kNumberCases[] = {
    {"42", 42}, {"  -17abc", -17}, {"+8", 8},  {"12.5", 12}, {"abc", 0},
    {"", 0},    {"- 3", 0},        {"\t9", 9}, {"007", 7},
};

TEST(TextsTest, TextToLongReadsTheLeadingDecimalNumber) {
    for (const NumberCase& c : kNumberCases) {
        long out = -99;
        EXPECT_EQ(TextToLong(c.text, out), c.value) << "text: " << c.text;
        EXPECT_EQ(out, c.value);
    }
    EXPECT_EQ(NumberToText(-305), "-305");
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(TextToLong(NumberToText(2147483647L)), 2147483647L);
}

struct FileNameCase {
    const char* path;
    const char* name;
};

const FileNameCase kFileNameCases[] = {
    {"/home/dmox/DMOXMGMT/ROOM1.DXR", "ROOM1.DXR"},
    {"C:\\TVC\\DMOXMGMT\\file1000.dx4", "file1000.dx4"},
    {"plain.txt", "plain.txt"},
    {"folder/", ""},
    {"", ""},
};

TEST(TextsTest, FileNameOnlyKeepsThePartAfterTheLastSeparator) {
    for (const FileNameCase& c : kFileNameCases) {
        std::string path = c.path;
        FileNameOnly(path);
        EXPECT_EQ(path, c.name) << "path: " << c.path;
    }
}

struct ScreenCase {
    const char* size;
    bool large;
};

const ScreenCase kScreenCases[] = {
    {"640x480", false}, {"800x600", true}, {"641x480", false},
    {"640x481", false}, {"641x481", true}, {"1024x768", true},
};

TEST(TextsTest, OnlyAScreenWiderThan640AndTallerThan480IsLarge) {
    for (const ScreenCase& c : kScreenCases) {
        setenv("DRAVIMOX_SCREEN", c.size, 1);
        EXPECT_EQ(IsLargeScreen(), c.large) << c.size;
    }
    unsetenv("DRAVIMOX_SCREEN");
}

}  // namespace
}  // namespace shell
