/*
 * Writes student records into a scratch folder, builds the roster from them and compares what it
 * lists. The fixture holds the role that the index services report, so a test switches roles by
 * assigning m_role before a build. Entries reads the index back in its own order, which lets one
 * expectation check sorting, names, files and keys together. Build and BuildForDisplay fill the
 * same roster, and a later build replaces the entries of the earlier one.
 */
#include "records/roster_index.h"

#include <gtest/gtest.h>

#include "records/dravimox_doc.h"
#include "records/index_support.h"
#include "records/records_globals.h"
#include "records/tagged_line.h"
#include "student_record_support.h"

namespace records {
namespace {

using testing::WriteFile;
using Names = std::vector<std::string>;

class Roster : public ::testing::Test {
  protected:
    Roster() {
        // The lambda captures the fixture, so the services must not outlive it.
        SetIndexServices({[this] { return m_role; }, {}, {}});
    }
    // The destructor body runs before the members are destroyed, so the services let go of m_role
    // while it still exists.
    ~Roster() override { SetIndexServices({}); }

    // A record file holding only the header lines given.
    void AddRecord(const std::string& fileName, const std::string& headerLines) {
        // The caller ends its header lines with CR LF; without that the end key would join the
        // last value.
        WriteFile(m_folder / fileName, "<BEGIN>\r\n" + headerLines + "<END>\r\n");
    }
    void AddStudent(const std::string& fileName, const std::string& first,
                    const std::string& last) {
        CDravimoxDoc record;
        record.m_firstName = first;
        record.m_lastName = last;
        record.m_identityFirstName = first;
        record.m_identityLastName = last;
        // A fixed stamp makes the identity key predictable. It is read as local time, hence the
        // UTC zone of the fixture.
        record.m_identityStamp = DateFromFields(2005, 1, 2, 3, 4, 5);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(record.SaveRecord(m_folder / fileName), 0);
    }
    // For each entry: the student name, the display name, the file name and the identity key.
    std::vector<Names> Entries() const {
        std::vector<Names> entries;
        for (int i = 0; i < m_roster.GetCount(); ++i) {
            std::string student, display, file, identity;
            m_roster.GetStudentName(i, student);
            EXPECT_EQ(m_roster.GetDisplayName(i, display), 0);
            m_roster.GetFileName(i, file);
            m_roster.GetIdentityKey(i, identity);
            entries.push_back({student, display, file, identity});
        }
        return entries;
    }

    testing::StudentRecordState m_state;
    testing::ScopedTimeZone m_zone{"UTC"};
    testing::ScratchFolder m_folder;
    int m_role = 0;
    CRosterIndex m_roster;
};

TEST_F(Roster, ListsRecordsByStudentName) {
    AddStudent("FILE1000.DX4", "Ann", "Lee");
    AddStudent("FILE1001.DX4", "Bob", "Adams");
    AddStudent("file1002.dx4", "amy", "lee");
    // Neither this name with its leading dot nor the side file below is counted, while the
    // lower-case .dx4 above is.
    AddRecord(".FILE1003.DX4", "<FIRSTNAME>Hidden\r\n");
    AddRecord("FILE1004.ZX4", "<FIRSTNAME>Side file\r\n");
    const time_t stamp = DateFromFields(2005, 1, 2, 3, 4, 5);
    EXPECT_EQ(m_roster.Build(m_folder.Path()), 3);
    const std::string key = std::to_string(stamp);
    // The order ignores case: compared byte by byte, "lee, amy" would follow "Lee, Ann". A key is
    // the stamp, first name and last name run together, here 1104635045BobAdams.
    EXPECT_EQ(Entries(), (std::vector<Names>{
                             {"Adams, Bob", "Bob Adams", "FILE1001.DX4", key + "BobAdams"},
                             {"lee, amy", "amy lee", "file1002.dx4", key + "amylee"},
                             {"Lee, Ann", "Ann Lee", "FILE1000.DX4", key + "AnnLee"},
                         }));
    std::string name;
    EXPECT_EQ(m_roster.FindStudentName("Lee, Ann"), 2);
    EXPECT_EQ(m_roster.FindStudentName("lee, ann"), -1) << "the look-up is exact";
    EXPECT_EQ(m_roster.FindStudentName("Adams, Bob", 1), -1) << "it starts where it is told";
    EXPECT_EQ(m_roster.GetFileName(7, name), "");
    EXPECT_EQ(m_roster.Reset(), 1);
    EXPECT_EQ(m_roster.GetCount(), 0);
}

TEST_F(Roster, AnEmptyRecordIsListedAsUnusableOnlyForDisplay) {
    AddStudent("FILE1000.DX4", "Ann", "Lee");
    WriteFile(m_folder / "FILE1003.DX4", "");
    EXPECT_EQ(m_roster.Build(m_folder.Path()), 1);
    EXPECT_EQ(m_roster.BuildForDisplay(m_folder.Path()), 2);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The last name is empty, so the entry starts with the comma, which sorts before letters and
    // puts it ahead of "Lee, Ann".
    EXPECT_EQ(entries[0][0], ",  Unusable file") << "sorted by its student name";
    EXPECT_EQ(entries[0][1], " Unusable file   [FILE1003.DX4]");
    EXPECT_EQ(entries[0][2], "FILE1003.DX4");
    EXPECT_EQ(entries[1][1], "Ann Lee");
}

TEST_F(Roster, ARecordLackingIdentityLinesDoesNotTakeThoseOfTheRecordBefore) {
    AddRecord("FILE1000.DX4",
              "<FIRSTNAME>Ann\r\n<LASTNAME>Lee\r\n<SFIRST>Annie\r\n<SLAST>Leigh\r\n"
              "<STIME>2005,01,02,03,04,05\r\n");
    AddRecord("FILE1001.DX4", "<FIRSTNAME>Bob\r\n<LASTNAME>Ray\r\n");
    AddRecord("FILE1002.DX4", "<SFIRST>Cy\r\n");
    m_roster.Build(m_folder.Path());
    const std::string stamp = std::to_string(DateFromFields(2005, 1, 2, 3, 4, 5));
    // Listed names come from FIRSTNAME and LASTNAME alone, so the record with just SFIRST shows
    // bare separators. A missing stamp counts as 0 and a missing identity name as nothing: "0" and
    // "Cy" give "0Cy", and Bob's key is plain "0".
    EXPECT_EQ(Entries(), (std::vector<Names>{
                             {", ", " ", "FILE1002.DX4", "0Cy"},
                             {"Lee, Ann", "Ann Lee", "FILE1000.DX4", stamp + "AnnieLeigh"},
                             {"Ray, Bob", "Bob Ray", "FILE1001.DX4", "0"},
                         }));
}

TEST_F(Roster, ManagersSeeFileNamesWhenTheOptionIsOn) {
    AddStudent("FILE1000.DX4", "Ann", "Lee");
    struct Case {
        int showFileNames;
        int role;
        const char* shown;
    };
    // Both conditions are needed: role 1 with the option on and role 3 with it off each get the
    // bare name.
    const Case kCases[] = {
        {1, 2, "Ann Lee  [FILE1000.DX4]"},
        {1, 3, "Ann Lee  [FILE1000.DX4]"},
        {1, 1, "Ann Lee"},
        {0, 3, "Ann Lee"},
    };
    for (const Case& c : kCases) {
        ManagementSettings().m_workstation.showFileNames = c.showFileNames;
        m_role = c.role;
        m_roster.BuildForDisplay(m_folder.Path());
        std::string shown;
        m_roster.GetDisplayName(0, shown);
        EXPECT_EQ(shown, c.shown) << c.showFileNames << " " << c.role;
        // Option and role are unchanged here, so the difference comes from the kind of build.
        m_roster.Build(m_folder.Path());
        m_roster.GetDisplayName(0, shown);
        EXPECT_EQ(shown, "Ann Lee") << "the plain roster shows names only";
    }
}

TEST_F(Roster, AnEmptyFolderArgumentIsTheCurrentClassFolder) {
    AddStudent("FILE1000.DX4", "Ann", "Lee");
    EXPECT_EQ(m_roster.Build(""), 0);
    // This replaces the whole set of services, so the role service is gone too. A request for
    // another kind of folder leads to a path without records, and the count of 1 then fails.
    SetIndexServices({{},
                      [this](int kind) {
                          return kind == kDirCurrentClassFolder ? m_folder.Path() : "/nonexistent";
                      },
                      {}});
    EXPECT_EQ(m_roster.BuildForDisplay(""), 1);
}

}  // namespace
}  // namespace records
