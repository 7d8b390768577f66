// The program's own string table.
#include "resources/strings.h"

#include <gtest/gtest.h>

#include "resources/ids/strings.h"

namespace {

TEST(Strings, LoadsTextsByTheirIds) {
    EXPECT_EQ(resources::LoadString(kIdsWrongPassword), "That password is incorrect. Try again.");
    EXPECT_EQ(resources::LoadString(kIdsPasswordMismatch),
              "That entry does not match new password. Try again.");
    EXPECT_EQ(resources::LoadString(kIdsLevelNameOwn), "Set Your Own");
}

TEST(Strings, MessageLineBreaksAreCrLf) {
    const std::string text = resources::LoadString(kIdsFirstRun);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // text begins with these words.
    EXPECT_EQ(text.rfind("This copy of Dravimox is being run for the first \r\ntime.", 0), 0u);
    // A backslash left over would mean an escape was stored as typed.
    EXPECT_EQ(text.find('\\'), std::string::npos);
}

TEST(Strings, MissingIdGivesEmptyText) {
    EXPECT_FALSE(resources::HasString(1));
    // LoadString gives an empty text here, so HasString is what tells a missing ID from an empty
    // text.
    EXPECT_EQ(resources::LoadString(1), "");
    EXPECT_FALSE(resources::HasString(-7108));
    EXPECT_TRUE(resources::HasString(kIdsProgramTitle));
}

}  // namespace
