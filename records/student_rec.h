// One student's line of the class reports: a summary of the student's record, made for every
// record of the roster and kept in the class's report list (memory only).
#pragma once

#include <ctime>
#include <string>

namespace records {

class CDravimoxDoc;

class CStudentRec {
  public:
    CStudentRec() = default;  // the fields as Reset leaves them

    // Empty texts, 0 in every number, -1 in the two own-level values.
    void Reset();

    // The summary of record (just loaded, judged by the settings in force) under fileName.
    // Updates the record's pass flags, which are never stored.
    void FillFromRecord(CDravimoxDoc& record, const std::string& fileName);

    std::string m_firstName;
    std::string m_lastName;
    std::string m_fileName;
    int m_lastLesson = 0;      // last of the completed lessons from lesson 0 on; -1 none
    int m_nextLesson = 0;      // not set
    int m_challengeLevel = 0;  // the level in force for the student, 0 to 3
    int m_highSkill = 0;       // last of the passed skill-check levels from level 0 on; -1 none
    // The reported result of the high skill level (0 when there is none).
    int m_highAccuracy = 0;
    int m_highSpeed = 0;
    int m_highLength = 0;
    // The reported typing test (all 0 when there is none).
    time_t m_testDate = 0;
    int m_testAccuracy = 0;
    int m_testSpeed = 0;
    int m_testLength = 0;
    int m_testAverageAccuracy = 0;
    int m_testAverageSpeed = 0;
    // What "Set Your Own" requires: accuracy per cent and words per minute; -1 not required.
    int m_ownAccuracy = -1;
    int m_ownSpeed = -1;
};

// The index of the result a report shows for a skill-check level: the latest, or the best when
// RESULTSAVED asks for best results; -1 when the level has none.
int ReportedSkillCheckIndex(const CDravimoxDoc& record, int level);
// The same for the typing tests.
int ReportedTypingTestIndex(const CDravimoxDoc& record);

}  // namespace records
