// Helpers for the student-record tests: a clean program state (settings in force, practice
// mode, owner-password skip, voice link, scripted prompts) and results of a chosen speed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "records/config_doc.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "records/result_rec.h"
#include "records/testing/scripted_record_prompts.h"
#include "records_test_support.h"

namespace records::testing {

inline void ResetSettingsInForce() {
    CConfigDoc& inForce = CurrentSettings();
    inForce.m_values = SettingsValues{};
    inForce.m_currentLevel = 0;
    inForce.m_unknownLines.clear();
}

// Settings in force, program switches and prompts as a fresh run has them, for one test.
class StudentRecordState {
  public:
    StudentRecordState() : m_prompts(&prompts) { Reset(); }
    ~StudentRecordState() { Reset(); }
    StudentRecordState(const StudentRecordState&) = delete;
    StudentRecordState& operator=(const StudentRecordState&) = delete;

    ScriptedRecordPrompts prompts;

  private:
    static void Reset() {
        ResetSettingsInForce();
        SetPracticeMode(false);
        SetSkipOwnerPassword(false);
        SetVoiceLink({});
    }

    RecordsState m_records;
    ScopedRecordPrompts m_prompts;
};

// A result of accuracy per cent typed at wpm words per minute by the gross-speed method (five
// keystrokes a word, one minute, no errors counted).
inline CResultRec ResultAt(int accuracy, int wpm) {
    CResultRec result;
    result.m_accuracy = accuracy;
    result.m_nonErrors = 5 * wpm;
    result.m_seconds = 60;
    result.m_speed = wpm;
    result.m_comment = 1;
    return result;
}

// Every value of two results but the version and the unknown lines.
inline void ExpectSameResult(const CResultRec& a, const CResultRec& b) {
    EXPECT_EQ(a.m_name, b.m_name);
    EXPECT_EQ(a.m_level, b.m_level);
    EXPECT_EQ(a.m_date, b.m_date);
    EXPECT_EQ(a.m_seconds, b.m_seconds);
    EXPECT_EQ(a.m_length, b.m_length);
    EXPECT_EQ(a.m_nonErrors, b.m_nonErrors);
    EXPECT_EQ(a.m_replaceErrors, b.m_replaceErrors);
    EXPECT_EQ(a.m_insertErrors, b.m_insertErrors);
    EXPECT_EQ(a.m_deleteErrors, b.m_deleteErrors);
    EXPECT_EQ(a.m_totalErrors, b.m_totalErrors);
    EXPECT_EQ(a.m_wordErrors, b.m_wordErrors);
    EXPECT_EQ(a.m_accuracy, b.m_accuracy);
    EXPECT_EQ(a.m_speed, b.m_speed);
    EXPECT_EQ(a.m_comment, b.m_comment);
    EXPECT_EQ(a.m_troubleChains, b.m_troubleChains);
}

}  // namespace records::testing
