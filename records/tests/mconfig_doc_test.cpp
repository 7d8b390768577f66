/*
 * Tests the one object that stands behind three files: MANAGER.DXC, DRAVIMOX.DXP with the
 * workstation values, and the settings in DRAVIMOX.DXC. Each has its own load, save, unknown lines
 * and modified mark, and a save writes only when its part is marked or the global ForcedSave flags
 * ask for it. Loading the manager file comes first, because it can still hold workstation keys,
 * which pass into the workstation values and force both files to be rewritten. The early tests
 * serialize in memory, and the later ones go through files in a scratch folder.
 */
#include "records/mconfig_doc.h"

#include <gtest/gtest.h>

#include "records/manager_password.h"
#include "records/testing/scripted_records_ui.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::WriteFile;

std::string WrittenManager(CMConfigDoc& doc) {
    Archive archive = Archive::ForStoring();
    doc.SerializeManager(archive);
    return archive.Bytes();
}

std::string WrittenWorkstation(CMConfigDoc& doc) {
    Archive archive = Archive::ForStoring();
    doc.SerializeWorkstation(archive);
    return archive.Bytes();
}

void ReadManager(CMConfigDoc& doc, const std::string& bytes) {
    Archive archive = Archive::ForLoading(bytes);
    doc.SerializeManager(archive);
}

void ReadWorkstation(CMConfigDoc& doc, const std::string& bytes) {
    Archive archive = Archive::ForLoading(bytes);
    doc.SerializeWorkstation(archive);
}

// The paths are built from m_folder, so it must stay declared before them: members are initialized
// in the order of declaration.
class CMConfigDocTest : public ::testing::Test {
  protected:
    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
    std::string m_managerFile = m_folder / "MANAGER.DXC";
    std::string m_workstationFile = m_folder / "DRAVIMOX.DXP";
    std::string m_settingsFile = m_folder / "DRAVIMOX.DXC";
};

TEST_F(CMConfigDocTest, ANewObjectWritesBothFilesWithItsDefaults) {
    CMConfigDoc doc;
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(WrittenManager(doc),
              "<BEGIN>\r\n<VERSION1>1,0,0\r\n<NEWMOM>0\r\n<HOME>\r\n<END>\r\n");
    // The line "<>0" is a real entry with an empty key, which holds unnamedValue. It must stay
    // last before END2.
    EXPECT_EQ(WrittenWorkstation(doc),
              "<BEGIN2>\r\n<VERSION2>1,0,0\r\n<MANAGER>\r\n<DATNAME>\r\n<PFLAG>0\r\n<PINIT>0\r\n"
              "<PTEXT>\r\n<ACCSHOW>1\r\n<ACCCHAR>77\r\n<ACCFLAG>0\r\n<ACCSHIFT>1\r\n<ACCCTRL>1\r\n"
              "<ACCALT>0\r\n<ENROLLMENT>0\r\n<ENROLLFLAG>1\r\n<SHORTFNAMES>0\r\n<LISTFNAMES>0\r\n"
              "<LOGERRORS>1\r\n<SHOWFILENAMES>0\r\n<BROWSER>0\r\n<NTPLAYSOUNDS>1\r\n<>0\r\n"
              "<END2>\r\n");
}

TEST_F(CMConfigDocTest, EachFileLooksItsKeysUpInItsOwnRange) {
    struct Case {
        const char* line;
        bool inWorkstationFile;
        const char* unknown;  // what the file keeps as unknown
    };
    // Each file knows only its own keys, the begin and end marks included: <END> is just an
    // unknown line in the workstation file and does not end it, and <END2> is the same in the
    // manager file.
    const Case kCases[] = {
        {"<>7", true, ""},
        {"<>7", false, "<>7\r\n"},
        {"x>7<", true, ""},  // ">" before "<": the empty key too
        {"<MANAGER>Ann", false, "<MANAGER>Ann\r\n"},
        {"<HOME>/srv", true, "<HOME>/srv\r\n"},
        {"<END>", true, "<END>\r\n"},
        {"<BEGIN>", true, "<BEGIN>\r\n"},
        {"<END2>", false, "<END2>\r\n"},
        {"<NTPLAYSOUNDS>0", false, "<NTPLAYSOUNDS>0\r\n"},
    };
    for (const Case& c : kCases) {
        CMConfigDoc doc;
        // The extra AFTER line shows that reading went on past the line under test. Had that line
        // ended the document, AFTER would be missing from the unknown lines.
        const std::string bytes = std::string(c.line) + "\r\n<AFTER>1\r\n";
        if (c.inWorkstationFile) {
            ReadWorkstation(doc, bytes);
            EXPECT_EQ(doc.m_workstationUnknownLines, std::string(c.unknown) + "<AFTER>1\r\n")
                << c.line;
        } else {
            ReadManager(doc, bytes);
            EXPECT_EQ(doc.m_managerUnknownLines, std::string(c.unknown) + "<AFTER>1\r\n") << c.line;
        }
        if (std::string(c.line) == "<>7" || std::string(c.line) == "x>7<") {
            EXPECT_EQ(doc.m_workstation.unnamedValue, c.inWorkstationFile ? 7 : 0) << c.line;
        }
        // None of these lines is a moved key, so no save is forced. NTPLAYSOUNDS is a workstation
        // key but is not accepted from the manager file, unlike LOGERRORS in the migration test.
        EXPECT_FALSE(ForcedSave().manager) << c.line;
    }
}

TEST_F(CMConfigDocTest, ReadsEveryWorkstationValue) {
    CMConfigDoc doc;
    // Lines ending in a bare line feed are read as well. The comma in DATNAME stays part of the
    // text, and the second MANAGER line is ignored because it follows END2.
    ReadWorkstation(doc,
                    "<BEGIN2>\n<VERSION2>3\n<MANAGER>Ann Lee\n<DATNAME>x,y\n<PFLAG>1\n<PINIT>1\n"
                    "<PTEXT>abcd\n<ACCSHOW>0\n<ACCCHAR>75\n<ACCFLAG>4\n<ACCSHIFT>0\n<ACCCTRL>1\n"
                    "<ACCALT>1\n<ENROLLMENT>2\n<ENROLLFLAG>0\n<SHORTFNAMES>1\n<LISTFNAMES>1\n"
                    "<LOGERRORS>0\n<SHOWFILENAMES>1\n<BROWSER>1\n<NTPLAYSOUNDS>0\n<>9\n<END2>\n"
                    "<MANAGER>after the end\n");
    WorkstationValues expected;
    // The values are given by position, in the order of the lines above, so a field added in the
    // middle of WorkstationValues shifts the ones after it.
    expected = {"Ann Lee", "x,y", 1, 1, "abcd", 0, 75, 4, 0, 1, 1, 2, 0, 1, 1, 0, 1, 1, 0, 9};
    EXPECT_EQ(doc.m_workstation, expected);
    // A version line with fewer than three numbers gets zeros for the rest.
    EXPECT_EQ(doc.m_workstationVersion, (std::array<int, 3>{3, 0, 0}));
}

TEST_F(CMConfigDocTest, KeysMovedOutOfManagerDxcMigrateIntoTheWorkstationFile) {
    WriteFile(m_managerFile, "<BEGIN>\r\n<NEWMOM>0\r\n<LOGERRORS>0\r\n<BROWSER>1\r\n<END>\r\n");
    CMConfigDoc doc;
    EXPECT_EQ(doc.LoadManagerFile(m_managerFile), 0);
    EXPECT_EQ(doc.m_workstation.logErrors, 0);
    EXPECT_EQ(doc.m_workstation.browser, 1);
    EXPECT_TRUE(doc.IsManagerModified());
    // The moved keys must now leave one file and enter the other, so both saves are forced even
    // though nobody edited a value.
    EXPECT_TRUE(ForcedSave().manager && ForcedSave().workstation);

    // No DRAVIMOX.DXP yet: it is written at once, with the migrated values.
    EXPECT_EQ(doc.LoadWorkstationFile(m_workstationFile), 0);
    EXPECT_NE(ReadFile(m_workstationFile).find("<LOGERRORS>0\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(m_workstationFile).find("<BROWSER>1\r\n"), std::string::npos);
    // Only the workstation's flag is cleared by writing that file. The manager's stays up until
    // its own save below.
    EXPECT_FALSE(ForcedSave().workstation);

    EXPECT_EQ(doc.SaveManagerFile(m_managerFile), 0);
    // The moved keys are gone. Had they been kept as unknown lines, the old values would come back
    // at every load.
    EXPECT_EQ(ReadFile(m_managerFile),
              "<BEGIN>\r\n<VERSION1>1,0,0\r\n<NEWMOM>0\r\n<HOME>\r\n<END>\r\n");
    EXPECT_FALSE(ForcedSave().manager);
    EXPECT_FALSE(doc.IsManagerModified());
}

TEST_F(CMConfigDocTest, AWorkstationFileLoadedAfterTheMigrationStillWins) {
    WriteFile(m_managerFile, "<BEGIN>\r\n<LOGERRORS>0\r\n<END>\r\n");
    WriteFile(m_workstationFile, "<BEGIN2>\r\n<LOGERRORS>1\r\n<END2>\r\n");
    CMConfigDoc doc;
    EXPECT_EQ(doc.LoadManagerFile(m_managerFile), 0);
    EXPECT_EQ(doc.LoadWorkstationFile(m_workstationFile), 0);
    // The manager file brought 0 and the workstation file, read second, replaced it with 1. The
    // order of the two loads decides this.
    EXPECT_EQ(doc.m_workstation.logErrors, 1);
    EXPECT_TRUE(doc.IsManagerModified());
    // A successful load would normally leave this part unmodified. It counts as modified here
    // because of the forced flag set by the manager load.
    EXPECT_TRUE(doc.IsWorkstationModified()) << "both files are rewritten after a migration";
}

TEST_F(CMConfigDocTest, UnknownLinesStayWithTheFileTheyCameFrom) {
    WriteFile(m_managerFile,
              "<BEGIN>\r\n<ONE>1\r\n<NEWMOM>1\r\ntwo\r\n<HOME>/srv/share/\r\n<END>\r\n");
    WriteFile(m_workstationFile, "<BEGIN2>\r\n<WS>1\r\n<END2>\r\n");
    WriteFile(m_settingsFile, "<BEGIN>\r\n<GENERAL>1\r\n<END>\r\n");
    CMConfigDoc doc;
    ASSERT_EQ(doc.LoadManagerFile(m_managerFile), 0);
    ASSERT_EQ(doc.LoadWorkstationFile(m_workstationFile), 0);
    // Takes the folder, whereas the other two loads take the full path of their file.
    ASSERT_EQ(doc.LoadSettingsFile(m_folder.Path()), 0);
    EXPECT_EQ(doc.m_manager, (ManagerValues{1, "/srv/share/"}));

    // Each part has its own mark, and a save of an unmarked part writes nothing. Without these
    // calls the files would keep their original text and the checks below would fail.
    doc.SetManagerModified();
    doc.SetWorkstationModified();
    doc.SetModified();
    ASSERT_EQ(doc.SaveManagerFile(m_managerFile), 0);
    ASSERT_EQ(doc.SaveWorkstationFile(m_workstationFile), 0);
    ASSERT_EQ(doc.SaveSettingsFile(m_folder.Path()), 0);
    // Unknown lines move behind the known ones but keep their own order: ONE stood before NEWMOM
    // and "two" after it, and both now follow HOME.
    EXPECT_EQ(ReadFile(m_managerFile),
              "<BEGIN>\r\n<VERSION1>1,0,0\r\n<NEWMOM>1\r\n<HOME>/srv/share/\r\n<ONE>1\r\ntwo\r\n"
              "<END>\r\n");
    EXPECT_TRUE(ReadFile(m_workstationFile).ends_with("<>0\r\n<WS>1\r\n<END2>\r\n"));
    EXPECT_TRUE(
        ReadFile(m_settingsFile).ends_with("<FILEIO>1,1,0,1,1,1\r\n<GENERAL>1\r\n<END>\r\n"));
}

TEST_F(CMConfigDocTest, MissingFilesAreWrittenAtOnceAndSavesWriteOnlyWhatChanged) {
    CMConfigDoc doc;
    EXPECT_EQ(doc.LoadManagerFile(m_managerFile), 0);
    EXPECT_EQ(doc.LoadWorkstationFile(m_workstationFile), 0);
    // A load that finds no file creates it from the values in memory and gives 0, which leaves
    // nothing to save afterwards.
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"DRAVIMOX.DXP", "MANAGER.DXC"}));
    EXPECT_FALSE(doc.IsManagerModified());
    EXPECT_FALSE(doc.IsWorkstationModified());

    // Changing a value does not mark the document. Code that edits a field must also call
    // SetWorkstationModified, or the save succeeds without writing the change.
    doc.m_workstation.manager = "Ann";
    EXPECT_EQ(doc.SaveWorkstationFile(m_workstationFile), 0);
    EXPECT_EQ(ReadFile(m_workstationFile).find("Ann"), std::string::npos) << "not marked";
    doc.SetWorkstationModified();
    EXPECT_EQ(doc.SaveWorkstationFile(m_workstationFile), 0);
    EXPECT_NE(ReadFile(m_workstationFile).find("<MANAGER>Ann\r\n"), std::string::npos);
    EXPECT_FALSE(Exists(m_folder / "MANAGER.ZXC"));

    CMConfigDoc elsewhere;
    // Here the folder itself is missing. It is not created, the load gives 3, and the part stays
    // modified because its values have not been stored.
    EXPECT_EQ(elsewhere.LoadManagerFile(m_folder / "absent/MANAGER.DXC"), 3);
    EXPECT_TRUE(elsewhere.IsManagerModified());
    EXPECT_FALSE(Exists(m_folder / "absent"));
}

TEST_F(CMConfigDocTest, TheFullPathOfTheWorkstationFileIsRemembered) {
    WriteFile(m_workstationFile, "<BEGIN2>\r\n<END2>\r\n");
    CMConfigDoc doc;
    ASSERT_EQ(doc.LoadWorkstationFile(m_folder.Path() + "/./DRAVIMOX.DXP"), 0);
    // The stored path is the resolved one, so the "/./" of the argument is gone.
    EXPECT_EQ(doc.m_workstationPath, std::filesystem::canonical(m_workstationFile).string());
}

TEST_F(CMConfigDocTest, AClearTextManagerPasswordStillAdmitsAndIsHashedAtTheNextSave) {
    WriteFile(m_workstationFile, "<BEGIN2>\r\n<PINIT>1\r\n<PTEXT>Abcd\r\n<END2>\r\n");
    CMConfigDoc doc;
    ASSERT_EQ(doc.LoadWorkstationFile(m_workstationFile), 0);
    // At this point the value in memory is still clear text, compared ignoring case. The load
    // alone does not hash it.
    EXPECT_TRUE(doc.VerifyManagerPassword("aBCD"));
    EXPECT_FALSE(doc.VerifyManagerPassword("abc"));

    // Needed because loading a clear-text password does not mark the file as modified.
    doc.SetWorkstationModified();
    ASSERT_EQ(doc.SaveWorkstationFile(m_workstationFile), 0);
    const std::string file = ReadFile(m_workstationFile);
    EXPECT_EQ(file.find("Abcd"), std::string::npos);
    EXPECT_NE(file.find("<PTEXT>$pbkdf2-sha256$"), std::string::npos);

    CMConfigDoc reloaded;
    ASSERT_EQ(reloaded.LoadWorkstationFile(m_workstationFile), 0);
    EXPECT_TRUE(IsHashedPassword(reloaded.m_workstation.pText));
    EXPECT_TRUE(reloaded.VerifyManagerPassword("ABCD"));
    EXPECT_FALSE(reloaded.VerifyManagerPassword("abce"));
}

TEST_F(CMConfigDocTest, ANewManagerPasswordIsNeverStoredInClearText) {
    CMConfigDoc doc;
    doc.SetManagerPassword("Tulip");
    EXPECT_TRUE(IsHashedPassword(doc.m_workstation.pText));
    EXPECT_TRUE(doc.VerifyManagerPassword("TULIP"));
    doc.SetWorkstationModified();
    ASSERT_EQ(doc.SaveWorkstationFile(m_workstationFile), 0);
    // The first letter is left out so that the search also works if the case was changed.
    EXPECT_EQ(ReadFile(m_workstationFile).find("ulip"), std::string::npos);
    // An empty password is stored as an empty string and not hashed, and the empty string then
    // admits.
    doc.SetManagerPassword("");
    EXPECT_EQ(doc.m_workstation.pText, "");
    EXPECT_TRUE(doc.VerifyManagerPassword(""));
}

TEST_F(CMConfigDocTest, ARemoteManagementFolderIsUsedOnlyWhenItExists) {
    const std::string base = m_folder / "share";
    struct Case {
        std::string base;
        int result;
    };
    // No base at all, a relative one, and a full path whose folder is made only further down. The
    // last row therefore depends on running before create_directory.
    const Case kCases[] = {
        {"", 3}, {"relative/share/", 3}, {base + "/", 3},  // base missing
    };
    for (const Case& c : kCases) {
        CMConfigDoc doc;
        EXPECT_EQ(doc.LoadRemoteWorkstationFile(c.base), c.result) << c.base;
    }
    std::filesystem::create_directory(base);
    CMConfigDoc doc;
    EXPECT_EQ(doc.LoadRemoteWorkstationFile(base + "/"), 3) << "no DMOXMGMT below it";
    // Unlike a missing local file, a missing remote one is not written from the defaults, and the
    // DMOXMGMT folder is not made either.
    EXPECT_TRUE(Names(base).empty()) << "nothing is created";
    EXPECT_FALSE(Exists("relative"));

    std::filesystem::create_directory(base + "/DMOXMGMT");
    WriteFile(base + "/DMOXMGMT/DRAVIMOX.DXP", "<BEGIN2>\r\n<MANAGER>Remote\r\n<END2>\r\n");
    EXPECT_EQ(doc.LoadRemoteWorkstationFile(base + "/"), 0);
    EXPECT_EQ(doc.m_workstation.manager, "Remote");
}

// Another program holds a file while the user gives up the wait (Escape at the delay
// notice): the values in memory are then the defaults, and must not replace what the file
// holds, now or at the save on exit; only a missing file is created from them.
TEST_F(CMConfigDocTest, AFileThatWasBusyAtItsLoadIsNeverRewrittenFromDefaults) {
    // Lambdas without captures convert to plain function pointers, so one loop can run the same
    // steps for all three parts of the document.
    struct Part {
        const char* file;
        const char* contents;
        int (*load)(CMConfigDoc&, const std::string&);
        int (*save)(CMConfigDoc&, const std::string&);
    };
    const Part kParts[] = {
        {"MANAGER.DXC", "<BEGIN>\r\n<NEWMOM>1\r\n<HOME>/srv/school\r\n<END>\r\n",
         [](CMConfigDoc& d, const std::string& p) { return d.LoadManagerFile(p); },
         [](CMConfigDoc& d, const std::string& p) { return d.SaveManagerFile(p); }},
        {"DRAVIMOX.DXP", "<BEGIN2>\r\n<MANAGER>Ann Lee\r\n<END2>\r\n",
         [](CMConfigDoc& d, const std::string& p) { return d.LoadWorkstationFile(p); },
         [](CMConfigDoc& d, const std::string& p) { return d.SaveWorkstationFile(p); }},
        {"DRAVIMOX.DXC", "<BEGIN>\r\n<END>\r\n",
         [](CMConfigDoc& d, const std::string& p) { return d.Load(p); },
         [](CMConfigDoc& d, const std::string& p) { return d.Save(p); }},
    };
    ScriptedRecordsUi ui;
    // Answers every check for Escape with yes, so the wait for the busy file is given up and the
    // load comes back with 32.
    ui.SetEscapeRule([](int64_t) { return true; });
    ScopedRecordsUi installed(&ui);
    for (const Part& part : kParts) {
        const std::string path = m_folder / part.file;
        WriteFile(path, part.contents);
        CMConfigDoc doc;
        {
            platform::File holder;
            ASSERT_TRUE(holder.Open(path, platform::kModeReadWrite | platform::kShareExclusive));
            EXPECT_EQ(part.load(doc, path), 32) << part.file;
            // The failed load left no modified mark, so this save has nothing to do and gives 0
            // even while the file is held.
            EXPECT_EQ(part.save(doc, path), 0) << part.file << ": nothing changed, nothing written";
            // Migrated keys force both saves; a part that was not read still keeps its file.
            ForcedSave() = {true, true};
            doc.SetModified();
            doc.SetManagerModified();
            doc.SetWorkstationModified();
        }
        // The holder is gone by now and the file could be opened. The save still gives 32 because
        // the document remembers that this part was not read, and neither the mark nor the forced
        // flags override that.
        EXPECT_EQ(part.save(doc, path), 32) << part.file;
        EXPECT_EQ(ReadFile(path), part.contents) << part.file;
        // The refused save leaves no second file beside the original.
        EXPECT_EQ(Names(m_folder.Path()), std::vector<std::string>{part.file}) << part.file;
        // The flags are global and would otherwise force saves in the steps that follow and in the
        // next part.
        ForcedSave() = {};

        // Once the file could be read, saves write it again.
        ASSERT_EQ(part.load(doc, path), 0) << part.file;
        doc.SetModified();
        doc.SetManagerModified();
        doc.SetWorkstationModified();
        EXPECT_EQ(part.save(doc, path), 0) << part.file;
        // The next part expects its own file to be the only one in the folder, so the file and the
        // side file of this save are both removed.
        std::filesystem::remove_all(m_folder.Path() + "/" + part.file);
        std::filesystem::remove(MakeSideFileName(path));
    }
}

}  // namespace
}  // namespace records
