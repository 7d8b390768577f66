/*
 * Checks the list of classes that CRoomIndex builds from the files in a folder. The fixture writes
 * small class files, a test calls Build or BuildForDisplay, and the rows are read back through the
 * index's getters. Services stands in for the layers above: it supplies the role that the display
 * list asks for and records the files reported as unreadable. The two builds differ in what they
 * do with a bad file, which several tests compare on the same folder.
 */
#include "records/room_index.h"

#include <gtest/gtest.h>

#include "platform/core/filesystem.h"
#include "records/index_support.h"
#include "records/records_globals.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::WriteFile;

// What the list asked of the layers above while it was built.
struct Services {
    int role = 0;
    std::vector<std::string> reported;  // "file result"

    // The callbacks hold a pointer to this object, so it must stay where it was built for as long
    // as they are installed. The middle one, which finds folders, is left empty on purpose: a test
    // that needs it installs its own.
    Services() {
        SetIndexServices({[this] { return role; },
                          {},
                          [this](const std::string& path, int result) {
                              reported.push_back(platform::FileNameOf(path) + " " +
                                                 std::to_string(result));
                          }});
    }
    // Takes the callbacks out again, or a later call would reach a destroyed object.
    ~Services() { SetIndexServices({}); }
};

class ClassList : public ::testing::Test {
  protected:
    void AddClass(const std::string& fileName, const std::string& name) {
        WriteFile(m_folder / fileName, "<BEGIN>\r\n<NAME>" + name + "\r\n<END>\r\n");
    }
    std::vector<std::string> DisplayNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_index.GetCount(); ++i) {
            std::string text;
            // The result is 0 even for an index outside the list, so the text is what tells a row
            // from no row.
            EXPECT_EQ(m_index.GetDisplayName(i, text), 0);
            names.push_back(text);
        }
        return names;
    }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_index.GetCount(); ++i) {
            std::string text;
            names.push_back(m_index.GetFileName(i, text));
        }
        return names;
    }

    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
    // Declared after the folder and so destroyed before it: the callbacks are gone by the time the
    // folder is.
    Services m_services;
    CRoomIndex m_index;
};

using Names = std::vector<std::string>;

TEST_F(ClassList, SortsIgnoringCaseAndPutsEqualNamesBeforeThoseFoundEarlier) {
    // Found in byte order of the file names: beta, Alpha, alpha.
    AddClass("class100.dxm", "beta");
    AddClass("class101.dxm", "Alpha");
    AddClass("class102.dxm", "alpha");
    // Letters fold to lower case: "_" sorts before "z", as it would not before "Z".
    AddClass("class103.dxm", "AlphaZ");
    AddClass("class104.dxm", "Alpha_2");
    // Both builds run on the same index object, so the second count of 5 also shows that a build
    // replaces the earlier rows and does not add to them.
    for (bool forDisplay : {false, true}) {
        SCOPED_TRACE(forDisplay ? "for display" : "plain");
        const int count = forDisplay ? m_index.BuildForDisplay(m_folder.Path(), false)
                                     : m_index.Build(m_folder.Path(), false);
        EXPECT_EQ(count, 5);
        EXPECT_EQ(DisplayNames(), (Names{"alpha", "Alpha", "Alpha_2", "AlphaZ", "beta"}));
        // Each file name has to move with its row when the list is sorted.
        EXPECT_EQ(FileNames(), (Names{"class102.dxm", "class101.dxm", "class104.dxm",
                                      "class103.dxm", "class100.dxm"}));
    }
    std::string name;
    EXPECT_EQ(m_index.GetRoomName(1, name), "Alpha");
    EXPECT_EQ(m_index.FindRoomName("Alpha"), 1) << "the look-up is exact";
    EXPECT_EQ(m_index.FindRoomName("ALPHA"), -1);
    EXPECT_EQ(m_index.GetDisplayName(9, name), 0);
    EXPECT_EQ(name, "") << "an index outside the list gives no name";
}

TEST_F(ClassList, SkipsHiddenFilesFoldersAndOtherNames) {
    AddClass("class100.dxm", "Shown");
    AddClass(".class101.dxm", "Hidden");
    AddClass("class102.Zxm", "Side file");
    AddClass("CLASS103.DXM", "Upper case");
    // Its name alone would qualify, so the entry type has to be checked as well.
    ASSERT_TRUE(platform::CreateDirectory(m_folder / "class104.dxm"));
    EXPECT_EQ(m_index.Build(m_folder.Path(), false), 2);
    EXPECT_EQ(DisplayNames(), (Names{"Shown", "Upper case"}));
}

TEST_F(ClassList, GeneralComesFirstWhenAsked) {
    EXPECT_EQ(m_index.Build(m_folder.Path(), true), 1);
    EXPECT_EQ(DisplayNames(), (Names{"GENERAL"}));
    // "Aardvarks" would sort before "GENERAL", so the order below shows that the general row is
    // placed first and not sorted in. That row has no class file, and its file name is the word
    // GENERAL itself.
    AddClass("class100.dxm", "Aardvarks");
    EXPECT_EQ(m_index.BuildForDisplay(m_folder.Path(), true), 2);
    EXPECT_EQ(DisplayNames(), (Names{"GENERAL", "Aardvarks"}));
    EXPECT_EQ(FileNames(), (Names{"GENERAL", "class100.dxm"}));
    EXPECT_EQ(m_index.Build(m_folder.Path(), false), 1);
    EXPECT_EQ(m_index.Reset(), 1);
    EXPECT_EQ(m_index.GetCount(), 0);
}

TEST_F(ClassList, AClassFileThatCannotBeReadIsReportedAndSkipped) {
    AddClass("class100.dxm", "Before");
    // A link without a target appears in the folder but fails to open with error 2, file not
    // found. Unlike a file without read permission, it also fails when the tests run as root.
    std::filesystem::create_symlink(m_folder / "gone", m_folder / "class101.dxm");
    AddClass("class102.dxm", "After");
    EXPECT_EQ(m_index.Build(m_folder.Path(), true), 3) << "the other classes stay available";
    EXPECT_EQ(DisplayNames(), (Names{"GENERAL", "After", "Before"}));
    EXPECT_EQ(m_services.reported, (Names{"class101.dxm 2"}));

    // Emptied first, or the report of the plain build would still be there and hide what the
    // display build does.
    m_services.reported.clear();
    EXPECT_EQ(m_index.BuildForDisplay(m_folder.Path(), false), 2);
    EXPECT_TRUE(m_services.reported.empty()) << "the display list never reports";
}

TEST_F(ClassList, AFileWhoseNameNamesNoClassFolderIsNeverReadAndListedAsUnusable) {
    AddClass("class100.dxm", "Room");
    AddClass("GENERAL.dxm", "Trap");
    AddClass("Tests.DXM", "Trap");
    AddClass("new\nline.dxm", "Trap");
    EXPECT_EQ(m_index.BuildForDisplay(m_folder.Path(), false), 4);
    // The rows are sorted by the text shown, ignoring case, so the leading space puts unusable
    // files ahead of the classes and "new" comes before "Tests". The reports below follow the
    // order in which the files were found, where capitals come first.
    EXPECT_EQ(DisplayNames(),
              (Names{" Unusable file  [GENERAL.dxm]", " Unusable file  [new\nline.dxm]",
                     " Unusable file  [Tests.DXM]", "Room"}));
    EXPECT_EQ(m_index.FindRoomName("Trap"), -1) << "their names were never read";

    EXPECT_EQ(m_index.Build(m_folder.Path(), false), 1);
    EXPECT_EQ(DisplayNames(), (Names{"Room"}));
    EXPECT_EQ(m_services.reported, (Names{"GENERAL.dxm -1", "Tests.DXM -1", "new\nline.dxm -1"}));
}

TEST_F(ClassList, AnEmptyClassFileIsListedAsUnusable) {
    AddClass("class100.dxm", "Room");
    // The name is a valid one here; it is the missing content that makes the file unusable.
    WriteFile(m_folder / "class101.dxm", "");
    EXPECT_EQ(m_index.BuildForDisplay(m_folder.Path(), false), 2);
    EXPECT_EQ(DisplayNames(), (Names{" Unusable file  [class101.dxm]", "Room"}));
}

TEST_F(ClassList, AClassWithoutANameDoesNotShowTheNameReadBeforeIt) {
    AddClass("class100.dxm", "Named");
    // Loading keeps the values of missing keys, so a room object reused from file to file would
    // still hold "Named" from class100.dxm. The name has to be cleared between files for this row
    // to come out empty.
    WriteFile(m_folder / "class101.dxm", "<BEGIN>\r\n<PASSWORD>x\r\n<END>\r\n");
    m_index.Build(m_folder.Path(), false);
    EXPECT_EQ(DisplayNames(), (Names{"", "Named"}));
}

TEST_F(ClassList, ManagersSeeFileNamesWhenTheOptionIsOn) {
    AddClass("class100.dxm", "Room 4");
    struct Case {
        int showFileNames;
        int role;
        const char* shown;
    };
    // The file name is added only when the option is on and the role is 2 or 3. The last row has a
    // role that qualifies but the option off, so both conditions are needed.
    const Case kCases[] = {
        {1, 2, "Room 4  [class100.dxm]"},
        {1, 3, "Room 4  [class100.dxm]"},
        {1, 1, "Room 4"},
        {1, 0, "Room 4"},
        {0, 2, "Room 4"},
    };
    for (const Case& c : kCases) {
        // The option and the role are set before the build, because the shown text is made while
        // the list is built. GetRoomName still returns the bare name afterwards.
        ManagementSettings().m_workstation.showFileNames = c.showFileNames;
        m_services.role = c.role;
        m_index.BuildForDisplay(m_folder.Path(), false);
        EXPECT_EQ(DisplayNames(), (Names{c.shown})) << c.showFileNames << " " << c.role;
        std::string name;
        EXPECT_EQ(m_index.GetRoomName(0, name), "Room 4");
        m_index.Build(m_folder.Path(), false);
        EXPECT_EQ(DisplayNames(), (Names{"Room 4"})) << "the plain list shows names only";
    }
}

TEST_F(ClassList, AnEmptyFolderArgumentIsTheManagementFolder) {
    AddClass("class100.dxm", "Room 4");
    EXPECT_EQ(m_index.Build("", false), 0) << "with no folder services there is no folder";
    // Replaces all the callbacks that Services installed, and its destructor removes these as
    // well. Other folder kinds get a path that does not exist, so asking for the wrong kind would
    // give an empty list and fail the count.
    SetIndexServices({{},
                      [this](int kind) {
                          return kind == kDirManagementFolder ? m_folder.Path() : "/nonexistent";
                      },
                      {}});
    EXPECT_EQ(m_index.Build("", false), 1);
}

}  // namespace
}  // namespace records
