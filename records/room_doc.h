// The class file: one class of students ("class" + number + ".dxm" in the management folder)
// with its name, password, enrolment value and the class's own settings block. The students'
// records lie in the class folder named after the file. The class object also holds the
// class-report aggregates that the class reports fill and read; they are never stored.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/archive.h"
#include "records/config_doc.h"
#include "records/student_rec.h"

namespace records {

// Whether a class file's name may stand for a class: the name less its four-character
// extension (".dxm", any letter case) must be one plain path component: not empty, without
// slashes, backslashes or control characters, not "." or "..", and not the name of one of the
// management folder's own folders (GENERAL, CHECKS, TESTS, DMOXMGMT) in any letter case. The
// class's records live in the folder of that name, so any other name could lead to a folder that is
// not the class's own; such a file is never opened, deleted or merged as a class.
bool IsUsableClassFileName(std::string_view fileName);
// The class folder's name: the file name less its extension; empty when the name is not usable.
std::string ClassFolderName(std::string_view fileName);

// A new class file takes the first free number from this one on.
inline constexpr int kFirstClassNumber = 100;
// CreateNewFile gives up, with this result, after this many failed exclusive creations.
inline constexpr int kClassCreationFailures = 51;

// The figures of one skill-check level (and of the lesson of the same index) in the class
// reports.
struct ClassReportRow {
    int lessonsCompleted = 0;  // students who completed the lesson
    int attempted = 0;         // students with a reported result at the level
    int passed = 0;            // of those, students who pass the level
    int medianAccuracy = 0;    // -1 when the level has no result
    int medianSpeed = 0;
    int averageWrong = 0;   // replace errors
    int averageMissed = 0;  // delete errors
    int averageExtra = 0;   // insert errors
    std::string text;
};
inline constexpr int kClassReportRows = 20;

class CRoomDoc {
  public:
    CRoomDoc() { Reset(); }
    CRoomDoc(const CRoomDoc&) = delete;
    CRoomDoc& operator=(const CRoomDoc&) = delete;

    // Name and password empty, password flag 0, enrolment value 1, no file name, folder or
    // settings block, no report data, no unknown lines; not the General records.
    void Reset();
    // Makes this object stand for the General records (the students without a class): the
    // name "GENERAL" and the General flag; the rest is left as it is.
    void UseAsGeneral();
    // Empties the class-report aggregates only.
    void ClearReportData();

    void Serialize(Archive& archive);
    void ReadTagged(Archive& archive);
    void WriteTagged(Archive& archive);

    // Reads path over the values in memory (keys missing from the file keep theirs): 0, 38,
    // -1 for a file that is there but empty, or the system code of a failed open (-1 when
    // there is none); a failed
    // open leaves the class as it was.
    int Load(const std::string& path);
    // Writes folder + fileName through its side file. With an empty fileName, creates a new
    // class file in folder instead (CreateNewFile) and gives its name in fileName; the class
    // then remembers that name and folder. 0, 112, 51 or the system code.
    int Save(const std::string& folder, std::string& fileName);
    // Creates the first free "class" + N + ".dxm" in folder (N from 100 on, a number whose
    // name exists in any letter case skipped; the folder is made when missing) exclusively, so
    // two creations at once never share a number: the class is written under a side name and
    // takes the class file's name only when complete. 0 with the name in fileName; 112 or the
    // system code when the write fails (nothing is left behind); 51 after 51 failed creations.
    int CreateNewFile(const std::string& folder, std::string& fileName);

    // The class's settings block, made with the defaults on first need.
    CConfigDoc& Settings();
    bool HasSettings() const { return m_settings != nullptr; }

    std::array<int, 3> m_version{0, 0, 0};
    std::string m_name;
    int m_noPassword = 0;        // PASSWORDFLAG: 1 when the class needs no password
    std::string m_password;      // as typed
    int m_enrollment = 1;        // 1 when students may create their own records in this class
    std::string m_unknownLines;  // lines of keys this version does not know, each with CR LF

    // Not stored.
    std::string m_fileName;          // "class" + number + ".dxm"
    std::string m_folder;            // the folder the class file lies in
    bool m_passwordChanged = false;  // the password was changed in this run
    // The General records were chosen (not a class of that name): their folder is GENERAL.
    bool m_isGeneral = false;
    bool m_modified = false;

    // Class-report aggregates.
    int m_reportCount = 0;  // students reported
    std::vector<CStudentRec> m_studentRecs;
    int m_postureCompleted = 0;
    int m_fingersCompleted = 0;
    std::array<ClassReportRow, kClassReportRows> m_reportRows;

  private:
    std::unique_ptr<CConfigDoc> m_settings;
};

}  // namespace records
