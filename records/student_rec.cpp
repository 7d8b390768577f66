/*
 * Condenses one loaded student record into the figures of a class report. Lessons and skill levels
 * are counted up to the first gap; the two index functions then pick which skill check and typing
 * test to show, latest or best, by one shared setting.
 */
#include "records/student_rec.h"

#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "records/result_rules.h"

namespace records {

namespace {

bool ReportsBestResults() { return CurrentSettings().m_values.resultSaved != 0; }

}  // namespace

void CStudentRec::Reset() { *this = CStudentRec(); }

int ReportedSkillCheckIndex(const CDravimoxDoc& record, int level) {
    return ReportsBestResults() ? record.FindBestSkillCheck(level)
                                : record.GetLastSkillCheckIndex(level);
}

int ReportedTypingTestIndex(const CDravimoxDoc& record) {
    return ReportsBestResults() ? record.FindBestTypingTest() : record.GetLastTypingTestIndex();
}

void CStudentRec::FillFromRecord(CDravimoxDoc& record, const std::string& fileName) {
    // The result fields below are set only when a result is found, so a reused object would
    // otherwise keep the previous student's figures.
    Reset();
    const CConfigDoc& inForce = CurrentSettings();
    m_firstName = record.m_firstName;
    m_lastName = record.m_lastName;
    m_fileName = fileName;
    m_challengeLevel = inForce.m_currentLevel;

    m_lastLesson = -1;
    while (m_lastLesson + 1 < kLessonCount && record.IsLessonComplete(m_lastLesson + 1)) {
        ++m_lastLesson;
    }

    // With levels 0 and 2 passed but not 1, this ends at 0, and level 2 is not judged again here.
    m_highSkill = -1;
    while (m_highSkill + 1 < kLevelCount && record.UpdateSkillCheckPassed(m_highSkill + 1)) {
        ++m_highSkill;
    }
    CResultRec result;
    // The first test keeps a level of -1 from being used as an index.
    if (m_highSkill >= 0 &&
        record.GetSkillCheck(m_highSkill, ReportedSkillCheckIndex(record, m_highSkill), &result)) {
        m_highAccuracy = result.m_accuracy;
        m_highSpeed = ResultWpm(result, inForce);
        m_highLength = result.m_length;
    }

    if (record.GetTypingTest(ReportedTypingTestIndex(record), &result)) {
        m_testDate = result.m_date;
        m_testAccuracy = result.m_accuracy;
        m_testSpeed = ResultWpm(result, inForce);
        m_testLength = result.m_length;
    }
    m_testAverageAccuracy = record.AverageTypingTestAccuracy();
    m_testAverageSpeed = record.AverageTypingTestSpeed();

    // Read whichever level is in force.
    const ChallengeLevel& own = inForce.m_values.levels[3];
    m_ownAccuracy = own.accuracyRequired != 0 ? own.accuracy : -1;
    m_ownSpeed = own.speedRequired != 0 ? own.speed : -1;
}

}  // namespace records
