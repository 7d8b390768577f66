/*
 * Checks the settings store through its text file, which holds one "section/name=value" line per
 * entry. Values are set in memory and reach the disk with Save; a second store opened on the same
 * path then shows what was really written. Other tests feed in damaged text, odd numbers and
 * environment settings that decide where the default file lives.
 */
#include "platform/core/stored_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::ReadTextFile;
using testing::ScopedEnv;
using testing::ScratchFolder;
using testing::WriteTextFile;

TEST(StoredSettingsTest, ValuesSurviveSaveAndLoad) {
    ScratchFolder folder;
    std::string path = folder / "dravimox.conf";
    {
        StoredSettings settings = StoredSettings::AtPath(path);
        settings.SetString("Management", "Folder", "/srv/dravimox/DMOXMGMT");
        // The name and the value contain the characters the format itself uses: the equals sign,
        // line breaks and the backslash. Unless they are escaped, this entry would break into
        // several lines or split at the wrong place.
        settings.SetString("Odd", "a=b\\c", "line one\nline two\r=\\");
        settings.SetInt("Window", "Width", -640);
        settings.SetString("Window", "Gone", "x");
        settings.Remove("Window", "Gone");
        ASSERT_TRUE(settings.Save());
    }
    StoredSettings loaded = StoredSettings::AtPath(path);
    EXPECT_EQ(loaded.GetString("Management", "Folder"), "/srv/dravimox/DMOXMGMT");
    EXPECT_EQ(loaded.GetString("Odd", "a=b\\c"), "line one\nline two\r=\\");
    EXPECT_EQ(loaded.GetInt("Window", "Width", 0), -640);
    EXPECT_FALSE(loaded.GetString("Window", "Gone").has_value());

    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the owner may read or write the saved file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FindFiles(folder.Path(), "*").size(), 1u);  // no temporary file left
}

TEST(StoredSettingsTest, GetIntFallsBackOnMissingOrMalformedValues) {
    ScratchFolder folder;
    StoredSettings settings = StoredSettings::AtPath(folder / "s.conf");
    settings.SetString("S", "text", "12abc");
    settings.SetString("S", "empty", "");
    // Larger than a 32-bit int can hold (2147483647), so it must give the fallback, not a cut-off
    // number.
    settings.SetString("S", "huge", "99999999999");
    EXPECT_EQ(settings.GetInt("S", "missing", 7), 7);
    EXPECT_EQ(settings.GetInt("S", "text", 7), 7);
    EXPECT_EQ(settings.GetInt("S", "empty", 7), 7);
    EXPECT_EQ(settings.GetInt("S", "huge", 7), 7);
}

TEST(StoredSettingsTest, DamagedLinesAreSkipped) {
    ScratchFolder folder;
    std::string path = folder / "s.conf";
    // The first line has no equals sign, the second has no name and the fourth is blank; the rest
    // must still load. "S/x=1=2" splits at the first equals sign, giving "1=2", and counts
    // although no line break ends it.
    WriteTextFile(path, "no equals sign\n=no name\nS/k=v\n\nS/x=1=2");
    StoredSettings settings = StoredSettings::AtPath(path);
    EXPECT_EQ(settings.GetString("S", "k"), "v");
    EXPECT_EQ(settings.GetString("S", "x"), "1=2");
    EXPECT_FALSE(StoredSettings::AtPath(folder / "missing.conf").GetString("S", "k"));
}

TEST(StoredSettingsTest, DefaultStoreLivesInTheUsersConfigFolder) {
    ScratchFolder folder;
    ScopedEnv config("XDG_CONFIG_HOME", folder.Path().c_str());
    // The "../" is dropped, so the file stays in the dravimox folder, which Save has to create
    // first.
    StoredSettings settings("../dravimox.conf");  // a plain name only
    EXPECT_EQ(settings.FilePath(), folder / "dravimox/dravimox.conf");
    settings.SetInt("Start", "Runs", 1);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(ReadTextFile(folder / "dravimox/dravimox.conf"), "Start/Runs=1\n");

    // Without XDG_CONFIG_HOME the path falls back to .config under HOME.
    ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", folder.Path().c_str());
    EXPECT_EQ(StoredSettings().FilePath(), folder / ".config/dravimox/dravimox.conf");
}

TEST(StoredSettingsTest, SaveFailsWhenTheFolderCannotBeMade) {
    ScratchFolder folder;
    // A plain file stands where the settings folder would have to be, so Save cannot create it and
    // must report failure.
    WriteTextFile(folder / "blocker", "");
    StoredSettings settings = StoredSettings::AtPath(folder / "blocker/s.conf");
    settings.SetInt("S", "k", 1);
    EXPECT_FALSE(settings.Save());
}

}  // namespace
}  // namespace platform
