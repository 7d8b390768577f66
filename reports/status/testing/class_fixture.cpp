/*
 * Puts invented students and report figures into the class in use, and names the challenge levels
 * they are shown under. A fill empties the class first; those with students then append finished
 * records and write the class totals and level rows by hand. The totals are not computed from the
 * students, so a changed student may need its totals changed too. Settings are kept apart from the
 * class: a fill leaves them alone, so a printing test sets up both.
 */
#include "reports/status/testing/class_fixture.h"

#include <string>

#include "records/config_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "records/student_rec.h"

namespace reports::testing {

namespace {

constexpr time_t kTestDate = 1707000000;  // Sat 3 Feb 2024 22:40 UTC

// Lesson and level count from 0 and print one higher: lesson 2 at level 0 shows as "3" and "1".
// The -1 means no check passed, which prints as "--" until GiveSkillCheck replaces it.
records::CStudentRec Student(const std::string& first, const std::string& last, int lesson,
                             int level) {
    records::CStudentRec student;
    student.m_firstName = first;
    student.m_lastName = last;
    student.m_lastLesson = lesson;
    student.m_challengeLevel = level;
    student.m_highSkill = -1;
    return student;
}

// The length is a code, not a number of minutes: 3 prints as "E" and 5 as "2 M".
void GiveSkillCheck(records::CStudentRec& student, int level, int length, int accuracy, int speed) {
    student.m_highSkill = level;
    student.m_highLength = length;
    student.m_highAccuracy = accuracy;
    student.m_highSpeed = speed;
}

// The averages are set 1 and 2 below the result, so 90 and 18 give 89 and 16 and a mixed-up column
// shows.
void GiveTypingTest(records::CStudentRec& student, time_t date, int length, int accuracy,
                    int speed) {
    student.m_testDate = date;
    student.m_testLength = length;
    student.m_testAccuracy = accuracy;
    student.m_testSpeed = speed;
    student.m_testAverageAccuracy = accuracy - 1;
    student.m_testAverageSpeed = speed - 2;
}

records::CRoomDoc& EmptiedClass() {
    records::CRoomDoc& room = records::CurrentClass();
    room.ClearReportData();
    room.m_name = "Room 4";
    // Runs after the clearing and covers all rows, so a row that a fill sets only in part keeps -1
    // as its medians.
    for (records::ClassReportRow& row : room.m_reportRows) {
        row.medianAccuracy = -1;
        row.medianSpeed = -1;
    }
    return room;
}

}  // namespace

void UseClassStatusSettings(int resultSaved) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    const char* const kNames[] = {"Beginner", "Intermediate", "Advanced", "Set Your Own"};
    for (int i = 0; i < 4; ++i) {
        values.levels[i].offered = 1;
        values.levels[i].name = kNames[i];
    }
    // With 0 the lesson section's heading reads "(based on latest results)".
    values.resultSaved = resultSaved;
}

void FillSevenStudentClass() {
    records::CRoomDoc& room = EmptiedClass();
    std::vector<records::CStudentRec>& list = room.m_studentRecs;

    records::CStudentRec lee = Student("Ann", "Lee", 5, 0);
    GiveSkillCheck(lee, 2, 0, 95, 31);
    GiveTypingTest(lee, kTestDate, 4, 97, 41);
    list.push_back(lee);
    // "Featherstonehaugh,Charles": 25 characters.
    records::CStudentRec long25 = Student("Charles", "Featherstonehaugh", 11, 2);
    GiveSkillCheck(long25, 9, 3, 98, 44);
    GiveTypingTest(long25, kTestDate + 86400, 8, 99, 52);
    list.push_back(long25);
    // "Montgomery,Beatrice": 19 characters.
    records::CStudentRec whole19 = Student("Beatrice", "Montgomery", 0, 1);
    GiveSkillCheck(whole19, 0, 1, 92, 12);
    list.push_back(whole19);
    // Accented letters (Windows-1252, as records hold them).
    records::CStudentRec accented = Student("Jos\xE9", "M\xFCller", 2, 0);
    GiveTypingTest(accented, kTestDate, 3, 90, 18);
    list.push_back(accented);
    // A caret in the name, and values no table holds: they print as their numbers.
    records::CStudentRec odd = Student("Pat", "O^1Neil", 99, 7);
    GiveSkillCheck(odd, 40, 12, 80, 15);
    GiveTypingTest(odd, kTestDate, -2, 85, 20);
    list.push_back(odd);
    // "Set Your Own" with the student's own criteria.
    records::CStudentRec own = Student("Kim", "Park", 3, 3);
    own.m_ownAccuracy = 90;
    own.m_ownSpeed = 25;
    GiveSkillCheck(own, 1, 5, 93, 26);
    list.push_back(own);
    list.push_back(Student("Sam", "Ng", -1, 1));

    room.m_reportCount = static_cast<int>(list.size());
    // One short of the count, so Posture prints as 6, while Fingers equals the count and prints as
    // "All".
    room.m_postureCompleted = 6;
    room.m_fingersCompleted = 7;
    records::ClassReportRow& first = room.m_reportRows[0];
    // Filled by position: completed, attempted, passed, the two medians, then the three averages.
    // Of 7 students, 3 completed prints as 42 percent and 5 passed as 71, fractions dropped.
    first = {3, 7, 5, 95, 31, 2, 1, 0, {}};
    room.m_reportRows[1] = {2, 4, 2, 93, 26, 1, 1, 1, {}};
    room.m_reportRows[2] = {2, 3, 1, 91, 22, 3, 0, 2, {}};
    room.m_reportRows[5].lessonsCompleted = 1;
    // The last level: passed by two, yet its completed cells show "--".
    room.m_reportRows[12] = {4, 2, 2, 98, 44, 0, 0, 1, {}};
}

void FillEmptyClass() { EmptiedClass(); }

void FillLargeClass(int count) {
    records::CRoomDoc& room = EmptiedClass();
    for (int i = 0; i < count; ++i) {
        records::CStudentRec student =
            Student("First" + std::to_string(i), "Student" + std::to_string(i), i % 20, i % 4);
        student.m_ownAccuracy = 90;
        student.m_ownSpeed = 25;
        // The remainders spread students over levels 0 to 12, length codes 0 to 8, accuracies 90
        // to 99 and speeds 20 to 49.
        GiveSkillCheck(student, i % 13, i % 9, 90 + i % 10, 20 + i % 30);
        GiveTypingTest(student, kTestDate + i * 3600, i % 9, 90 + i % 10, 20 + i % 30);
        room.m_studentRecs.push_back(student);
    }
    room.m_reportCount = count;
    room.m_postureCompleted = count;
    room.m_fingersCompleted = count - 1;
    for (int i = 0; i < records::kClassReportRows; ++i)
        room.m_reportRows[i] = {count / 2, count / 3, count / 4, 93, 30, 1, 2, 3, {}};
}

}  // namespace reports::testing
