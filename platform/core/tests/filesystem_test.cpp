/*
 * Exercises the file and folder functions against real entries on disk, so the results depend on
 * the file system and on POSIX permissions. Most tests build a small tree in their own
 * ScratchFolder, call a function and then look at the disk again through ReadTextFile, stat or a
 * sibling function. Failing calls are checked twice where it matters: by the FileError code and by
 * the contents that must have survived. The pattern, hidden-name and path-splitting tests work on
 * strings alone and need no folder.
 */
#include "platform/core/filesystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/core/file.h"
#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::ReadTextFile;
using testing::ScratchFolder;
using testing::WriteTextFile;

// Keeps the order of the scan, so a comparison with a list checks the sorting as well as the
// matches.
std::vector<std::string> NamesOf(const std::vector<FoundFile>& found) {
    std::vector<std::string> names;
    for (const FoundFile& file : found) names.push_back(file.name);
    return names;
}

TEST(FilesystemTest, FindFilesMatchesIgnoringCaseInByteOrder) {
    ScratchFolder folder;
    WriteTextFile(folder / "file1000.dx4", "12345");
    WriteTextFile(folder / "FILE1001.DX4", "");
    WriteTextFile(folder / ".hidden.dx4", "");
    WriteTextFile(folder / "other.txt", "");
    WriteTextFile(folder / "file.dx4x", "");
    ASSERT_TRUE(CreateDirectory(folder / "sub.Dx4"));

    // Byte order puts "." (46) before "F" (70) and "F" before "f" (102). FILE1001.DX4 therefore
    // precedes file1000.dx4 although its number is higher, and a folder is listed among the files
    // by its name.
    std::vector<FoundFile> found = FindFiles(folder.Path(), "*.DX4");
    EXPECT_EQ(NamesOf(found),
              (std::vector<std::string>{".hidden.dx4", "FILE1001.DX4", "file1000.dx4", "sub.Dx4"}));
    // Stops the test here on a wrong count, because the indexing below would otherwise read past
    // the end of the vector.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_TRUE(found[0].isHidden);
    EXPECT_FALSE(found[1].isHidden);
    EXPECT_EQ(found[2].size, 5);
    EXPECT_FALSE(found[2].isDirectory);
    EXPECT_TRUE(found[3].isDirectory);

    // Five files and the folder sub.Dx4 make six entries; the hidden file counts too.
    EXPECT_EQ(FindFiles(folder.Path(), "*").size(), 6u);  // never "." or ".."
    EXPECT_TRUE(FindFiles(folder / "missing", "*").empty());
}

TEST(FilesystemTest, PatternsMatchLikeFolderScans) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "*.*" accepts README although it has no dot, while "?" needs exactly one character, so
    // "a.dx" fails against "a.dx?". For "abcbc" and "*bc" the star must give up its first try:
    // stopping at the early "bc" leaves "bc" over, so it has to stretch to "abc". An empty pattern
    // does not match a non-empty name, but "*" matches even an empty one.
    const Case kCases[] = {
        {"file1000.dx4", "*.DX4", true},
        {"FILE.DXM", "*.dxm", true},
        {"file.dx4x", "*.dx4", false},
        {"a.dx4", "a.dx?", true},
        {"a.dx", "a.dx?", false},
        {"README", "*.*", true},
        {"x.y.z", "*.z", true},
        {"abcbc", "*bc", true},
        {"ab", "a*b*c", false},
        {"", "*", true},
        {"abc", "", false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST(FilesystemTest, HiddenNamesStartWithADot) {
    EXPECT_TRUE(IsHiddenName(".profile"));
    EXPECT_FALSE(IsHiddenName("profile."));
    EXPECT_FALSE(IsHiddenName(""));
}

TEST(FilesystemTest, ResolveCaseInsensitivePrefersExactSpellingThenByteOrder) {
    ScratchFolder folder;
    ASSERT_TRUE(CreateDirectory(folder / "Data"));
    WriteTextFile(folder / "Data/record.dx4", "lower");
    // The two names differ only in case, so this needs a case-sensitive file system; elsewhere the
    // second write would land in the first file.
    WriteTextFile(folder / "Data/Record.DX4", "mixed");
    const std::string& root = folder.Path();
    struct Case {
        std::string asked;
        std::string resolved;
    };
    // Each part of the path is looked up in turn, so a wrongly spelled folder is corrected even if
    // the file in it does not exist. When no spelling fits at all, as with "nowhere", the path
    // comes back as asked, which lets a caller go on to create it or report it.
    const Case kCases[] = {
        {root + "/Data/record.dx4", root + "/Data/record.dx4"},  // exact spelling wins
        {root + "/DATA/Record.DX4", root + "/Data/Record.DX4"},
        {root + "/data/RECORD.DX4", root + "/Data/Record.DX4"},  // "R" sorts before "r"
        {root + "/data/new.dx4", root + "/Data/new.dx4"},        // missing file, folder found
        {root + "/nowhere/x.dx4", root + "/nowhere/x.dx4"},
    };
    for (const Case& c : kCases) EXPECT_EQ(ResolveCaseInsensitive(c.asked), c.resolved);
}

TEST(FilesystemTest, FreeSpaceComesFromTheNearestExistingFolder) {
    ScratchFolder folder;
    struct statvfs vfs;
    ASSERT_EQ(::statvfs(folder.Path().c_str(), &vfs), 0);
    // Three levels below the scratch folder are missing, so the function has to climb to the
    // scratch folder itself before it can ask for the space.
    std::optional<uint64_t> free = FreeBytesAvailable(folder / "not/yet/made.dx4");
    ASSERT_TRUE(free.has_value());
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The cast comes
    // before the multiplication so that the product is computed in 64 bits.
    uint64_t expected = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    // Other programs write meanwhile: allow some drift.
    EXPECT_NEAR(static_cast<double>(*free), static_cast<double>(expected), 256.0 * 1024 * 1024);
    EXPECT_GT(*free, 0u);
}

TEST(FilesystemTest, ReadOnlyIsTheOwnerWriteBit) {
    ScratchFolder folder;
    std::string path = folder / "record.dx4";
    WriteTextFile(path, "x");
    EXPECT_FALSE(IsReadOnly(path));
    ASSERT_TRUE(SetReadOnly(path, true));
    EXPECT_TRUE(IsReadOnly(path));
    EXPECT_TRUE(GetFileStatus(path)->readOnly);
    ASSERT_TRUE(SetReadOnly(path, false));
    EXPECT_FALSE(IsReadOnly(path));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Looks at the mode itself, independent of IsReadOnly, to show that clearing the flag really
    // gave the owner write permission back.
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    EXPECT_FALSE(SetReadOnly(folder / "missing", true));
}

TEST(FilesystemTest, StatusAndTimes) {
    ScratchFolder folder;
    std::string path = folder / "record.dx4";
    WriteTextFile(path, "abc");
    // Access time comes first, modification time second. The two values differ so that swapped
    // arguments or fields would show below.
    ASSERT_TRUE(SetFileTimes(path, 1000000, 2000000));
    std::optional<FileStatus> status = GetFileStatus(path);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->size, 3);
    EXPECT_EQ(status->accessed, 1000000);
    EXPECT_EQ(status->modified, 2000000);
    EXPECT_FALSE(status->isDirectory);
    EXPECT_TRUE(GetFileStatus(folder.Path())->isDirectory);
    EXPECT_FALSE(GetFileStatus(folder / "missing").has_value());
    EXPECT_TRUE(FileExists(path));
    // The two existence checks exclude each other: a folder is not a file here, and a file is not
    // a folder.
    EXPECT_FALSE(FileExists(folder.Path()));
    EXPECT_TRUE(DirectoryExists(folder.Path()));
    EXPECT_FALSE(DirectoryExists(path));
}

TEST(FilesystemTest, ExchangeSwapsContentsOrSaysItCannot) {
    ScratchFolder folder;
    std::string a = folder / "record.dx4";
    std::string b = folder / "record.zx4";
    WriteTextFile(a, "old");
    WriteTextFile(b, "new");
    bool supported = false;
    FileError error;
    // A failure is tolerated only when the call also says that the file system lacks the
    // operation; then the test is skipped. A failure with supported set is a real error and stops
    // the test.
    if (!ExchangeFiles(a, b, &supported, &error)) {
        ASSERT_FALSE(supported) << "failed with " << error.sysCode;
        GTEST_SKIP() << "this file system cannot exchange names";
    }
    EXPECT_TRUE(supported);
    EXPECT_EQ(ReadTextFile(a), "new");
    EXPECT_EQ(ReadTextFile(b), "old");

    // A missing partner is an ordinary failure, so supported remains true and the error code
    // carries the reason.
    EXPECT_FALSE(ExchangeFiles(a, folder / "missing", &supported, &error));
    EXPECT_TRUE(supported);
    EXPECT_EQ(error.sysCode, kErrorFileNotFound);
}

TEST(FilesystemTest, CopyFileCopiesAndNeverEmptiesItsSource) {
    ScratchFolder folder;
    std::string from = folder / "skillidx.dxi";
    std::string to = folder / "copy.dxi";
    WriteTextFile(from, "index");
    // 0640 differs from the 0644 that a new file gets under the common umask of 022, so the check
    // below shows that the mode was carried over.
    ASSERT_EQ(::chmod(from.c_str(), 0640), 0);
    ASSERT_TRUE(CopyFile(from, to, false));
    EXPECT_EQ(ReadTextFile(to), "index");
    struct stat st;
    ASSERT_EQ(::stat(to.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    FileError error;
    WriteTextFile(to, "other");
    // With the third argument false an existing target is refused, and it must keep its old text
    // "other"; with true it is replaced.
    EXPECT_FALSE(CopyFile(from, to, false, &error));
    EXPECT_EQ(error.sysCode, kErrorFileExists);
    EXPECT_EQ(ReadTextFile(to), "other");
    EXPECT_TRUE(CopyFile(from, to, true));
    EXPECT_EQ(ReadTextFile(to), "index");

    // Opening the target for writing with truncation would empty the source before it was read.
    // The copy onto itself must be refused before that happens, even though overwriting is
    // allowed.
    EXPECT_FALSE(CopyFile(from, from, true, &error));
    EXPECT_EQ(error.sysCode, kErrorSharingViolation);
    EXPECT_EQ(ReadTextFile(from), "index");

    {
        // Holds the source open exclusively, as a program in the middle of saving would. The inner
        // scope ends that hold before the later copies, which expect other error codes from the
        // same source.
        File saving;
        ASSERT_TRUE(saving.Open(from, kModeWrite | kShareExclusive));
        EXPECT_FALSE(CopyFile(from, to, true, &error));
        EXPECT_EQ(error.sysCode, kErrorSharingViolation);
    }

    EXPECT_FALSE(CopyFile(folder / "missing", to, true, &error));
    EXPECT_EQ(error.sysCode, kErrorFileNotFound);
    // A missing target folder gives the path code, whereas the missing source above gives the file
    // code.
    EXPECT_FALSE(CopyFile(from, folder / "nowhere/copy", true, &error));
    EXPECT_EQ(error.sysCode, kErrorPathNotFound);
}

TEST(FilesystemTest, FolderAndNameOperationsReportSystemCodes) {
    ScratchFolder folder;
    FileError error;
    ASSERT_TRUE(CreateDirectory(folder / "class"));
    EXPECT_FALSE(CreateDirectory(folder / "class", &error));
    EXPECT_EQ(error.sysCode, kErrorAlreadyExists);
    // The parent "a" does not exist yet, and CreateDirectory makes one level only.
    EXPECT_FALSE(CreateDirectory(folder / "a/b", &error));
    EXPECT_EQ(error.sysCode, kErrorPathNotFound);
    ASSERT_TRUE(CreateDirectories(folder / "a/b/c"));
    // Unlike CreateDirectory, which refused the existing "class" above, CreateDirectories counts a
    // folder that is already there as success.
    EXPECT_TRUE(CreateDirectories(folder / "a/b/c"));
    EXPECT_TRUE(DirectoryExists(folder / "a/b/c"));

    WriteTextFile(folder / "a/file", "x");
    // A plain file stands where a folder on the way is needed, so the path cannot be completed.
    EXPECT_FALSE(CreateDirectories(folder / "a/file/d", &error));
    EXPECT_FALSE(RemoveDirectory(folder / "a", &error));
    EXPECT_EQ(error.sysCode, kErrorDirNotEmpty);
    EXPECT_FALSE(RemoveFile(folder / "a/b", &error));
    EXPECT_EQ(error.sysCode, kErrorAccessDenied);
    EXPECT_FALSE(RemoveFile(folder / "missing", &error));
    EXPECT_EQ(error.sysCode, kErrorFileNotFound);
    // unlink reports ENOENT both for a missing name and for a missing folder. Telling them apart,
    // as these two cases demand, takes a separate look at the parent.
    EXPECT_FALSE(RemoveFile(folder / "nowhere/missing", &error));
    EXPECT_EQ(error.sysCode, kErrorPathNotFound);

    ASSERT_TRUE(RenameFile(folder / "a/file", folder / "a/renamed"));
    EXPECT_EQ(ReadTextFile(folder / "a/renamed"), "x");
    EXPECT_FALSE(RenameFile(folder / "a/file", folder / "a/again", &error));
    EXPECT_EQ(error.sysCode, kErrorFileNotFound);
    EXPECT_TRUE(RemoveFile(folder / "a/renamed"));
    EXPECT_TRUE(RemoveDirectory(folder / "a/b/c"));
    EXPECT_TRUE(SyncDirectory(folder.Path()));
    EXPECT_FALSE(SyncDirectory(folder / "missing"));
}

TEST(FilesystemTest, RenameNoReplaceNeverOverwrites) {
    ScratchFolder folder;
    WriteTextFile(folder / "from", "moved");
    WriteTextFile(folder / "taken", "kept");
    ASSERT_TRUE(CreateDirectory(folder / "folder"));
    FileError error;
    for (const char* target : {"taken", "folder"}) {
        SCOPED_TRACE(target);
        // Clears the code of the previous round, so that a call that forgets to set it cannot pass
        // on the old value.
        error = {};
        EXPECT_FALSE(RenameNoReplace(folder / "from", folder / target, &error));
        // An existing folder gives the same code as an existing file; the source is not moved into
        // it.
        EXPECT_EQ(error.sysCode, kErrorFileExists);
        EXPECT_EQ(ReadTextFile(folder / "from"), "moved");
    }
    EXPECT_EQ(ReadTextFile(folder / "taken"), "kept");
    // The new name lies inside the folder and is free, so the move goes through.
    ASSERT_TRUE(RenameNoReplace(folder / "from", folder / "folder/new"));
    EXPECT_EQ(ReadTextFile(folder / "folder/new"), "moved");
    EXPECT_FALSE(FileExists(folder / "from"));
    EXPECT_FALSE(RenameNoReplace(folder / "from", folder / "again", &error));
    EXPECT_EQ(error.sysCode, kErrorFileNotFound);
}

TEST(FilesystemTest, PathHelpers) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // The root keeps its slash, since cutting it off would leave an empty folder, which stands for
    // a bare name. A trailing slash means an empty name: "/data/" splits into "/data" and "".
    const Case kCases[] = {
        {"/data/DMOXMGMT/FILE1000.DX4", "/data/DMOXMGMT", "FILE1000.DX4"},
        {"/FILE.DX4", "/", "FILE.DX4"},
        {"FILE.DX4", "", "FILE.DX4"},
        {"/data/", "/data", ""},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    }
    // Exactly one slash ends up between the parts, and none is added when either part is empty.
    EXPECT_EQ(JoinPath("/data", "x"), "/data/x");
    EXPECT_EQ(JoinPath("/data/", "x"), "/data/x");
    EXPECT_EQ(JoinPath("", "x"), "x");
    EXPECT_EQ(JoinPath("/data", ""), "/data");
}

}  // namespace
}  // namespace platform
