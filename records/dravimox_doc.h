// The student record: one file per student ("FILE" + number + ".DX4") holding the names,
// class, password, settings, identity and check-out stamps, lesson progress, the kept
// skill-check and typing-test results and the latest test texts; and what the program does
// with an open record: the owner check, saving (automatic or on closing), progress, the result
// lists with their cap, the pass and best-result rules, the skill-check trend and the averages.
//
// Whose values a record writes: a record that follows the settings in force (a new or emptied
// record, and one opened for its student through OnOpenDocument) takes the challenge level and
// settings in force and the voice in use into its own fields before every write, because the
// student changes them there while working. A record read with LoadRecord or LoadHeader (the
// management and report functions reading a roster) writes its own level, settings block and
// voice: a change made to it through SetChallengeLevel and Settings() is what its file gets,
// whatever record was read last.
#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/local_time.h"
#include "records/archive.h"
#include "records/config_doc.h"
#include "records/result_rec.h"
#include "records/result_rules.h"
#include "records/safe_save_file.h"

namespace records {

inline constexpr int kLessonCount = 12;     // lessons in use
inline constexpr int kLessonSlots = 20;     // progress slots a record keeps
inline constexpr int kLevelCount = 13;      // skill-check levels in use
inline constexpr int kLevelSlots = 20;      // skill-check histories a record keeps
inline constexpr int kMaxKeptResults = 10;  // per skill-check level, and typing tests
inline constexpr int kMaxLessonSteps = 15;  // a progress slot above this is a completion time

inline constexpr int kCauseDiskFull = static_cast<int>(platform::FileCause::kDiskFull);

class CDravimoxDoc : public CTVCDocument {
  public:
    CDravimoxDoc();
    CDravimoxDoc(const CDravimoxDoc&) = delete;
    CDravimoxDoc& operator=(const CDravimoxDoc&) = delete;

    // The file.
    void Serialize(Archive& archive);
    void ReadTagged(Archive& archive);
    void WriteTagged(Archive& archive);
    // Empties the record and reads path: the save result, -1 for an existing empty file.
    int LoadRecord(const std::string& path);
    // Reads only the lines up to the identity stamp, without emptying the record.
    int LoadHeader(const std::string& path);
    // Writes path through its side file: 0, 112 or the system code.
    int SaveRecord(const std::string& path);

    // The open record.
    bool OnNewDocument() override;
    // Reads path and checks the owner password; true when the record is open.
    bool OnOpenDocument(const std::string& path);
    // Writes path through its side file (nothing, and true, in practice mode); on success the
    // previous version is deleted unless the record lies in the management folder.
    bool OnSaveDocument(const std::string& path);
    // Saving on closing: true when the record may close. A save that fails is reported and
    // only the user's Exit drops the changes.
    bool SaveModified();
    // Marks the record (nothing in practice mode) and saves it at once when automatic saving
    // is on and the record is open.
    virtual void SetModifiedFlag(bool modified = true);
    bool IsModified() const { return m_modified; }
    // Keeps the cause of a failed load or save for GetLastFileError; shows nothing.
    void ReportSaveLoadException(const platform::FileError& error);
    int GetLastFileError() const { return m_lastFileError; }
    void SetLastFileError(int cause) { m_lastFileError = cause; }
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path) { m_pathName = path; }
    bool IsRecordOpen() const { return m_recordOpen; }
    // The new-password procedure: kResultOk (set, kept or declined), kResultCancel or
    // kResultGoBack.
    int EnterNewPassword(int form = 1);
    // Empties every field and list; the settings block is reset from the settings in force.
    void DeleteContents();

    // Whose values the record writes (see the top of this file).
    bool FollowsSettingsInForce() const { return m_followsSettingsInForce; }
    void SetFollowsSettingsInForce(bool follows) { m_followsSettingsInForce = follows; }
    int GetChallengeLevel() const { return m_challengeLevel; }
    // The record's challenge level; also the level in force when the record follows it.
    void SetChallengeLevel(int level);
    // The record's own settings block.
    CConfigDoc& Settings();

    // Progress.
    virtual void ClearLessonProgress();
    virtual void ClearSkillCheckResults();
    virtual void ClearTypingTestResults();
    bool HasPostureDate() const { return m_postureDate != 0; }
    time_t GetPostureDate() const { return m_postureDate; }
    // Stamps the posture module done and sets *guidanceState to 1.
    void StampPostureDate(int* guidanceState, time_t now = platform::Now());
    bool HasFingerDate() const { return m_fingerDate != 0; }
    time_t GetFingerDate() const { return m_fingerDate; }
    // Stamps the finger module done and sets *guidanceState to 2.
    void StampFingerDate(int* guidanceState, time_t now = platform::Now());
    // The lesson's slot: 0, 1 to 15 steps done, or the time it was completed.
    time_t GetLessonProgress(int lesson) const;
    bool IsLessonComplete(int lesson) const;
    // Step (from 0) of lesson done, for a lesson of stepCount steps; never lowers a slot.
    void SetLessonStepDone(int lesson, int step, int stepCount);
    void CompleteLesson(int lesson, time_t now = platform::Now());

    // Skill checks, per level.
    int GetSkillCheckCount(int level) const;
    int GetLastSkillCheckIndex(int level) const { return GetSkillCheckCount(level) - 1; }
    bool GetSkillCheck(int level, int index, CResultRec* out) const;
    int FindBestSkillCheck(int level) const;
    bool IsSkillCheckPassed(int level, int index) const;
    // The level's pass flag from its reported result (the latest, or the best when
    // RESULTSAVED is 1); false when it has none. Does not mark the record.
    bool UpdateSkillCheckPassed(int level);
    bool IsSkillCheckLevelPassed(int level) const;
    void AddSkillCheckResult(int level, const CResultRec& result);
    // Keeps m_lastSkillCheck as a result of skillLevel.
    void AddCurrentSkillCheck(int skillLevel);
    void ComputeSkillCheckTrend(int level);
    const SkillCheckTrend& Trend() const { return m_trend; }

    // Typing tests.
    int GetTypingTestCount() const { return static_cast<int>(m_typingTests.size()); }
    int GetLastTypingTestIndex() const { return GetTypingTestCount() - 1; }
    bool GetTypingTest(int index, CResultRec* out) const;
    // The newest result (when there is one) and the texts of the latest typing test.
    int GetLastTypingTest(CResultRec* out, std::string* passageText, std::string* typedText) const;
    int FindBestTypingTest() const;
    int AverageTypingTestAccuracy() const;
    int AverageTypingTestSpeed() const;
    void AddTypingTestResult(const CResultRec& result);
    void AddCurrentTypingTest();

    // Stored fields.
    std::array<int, 3> m_version{0, 0, 0};
    std::string m_firstName;
    std::string m_lastName;
    std::string m_identityFirstName;  // the names the record was created with
    std::string m_identityLastName;
    time_t m_identityStamp = 0;  // when it was created
    std::string m_className;
    int m_noPassword = 0;    // 1: no password is required
    std::string m_password;  // as typed; compared ignoring letter case
    int m_suggestedLesson = 0;
    int m_suggestedStep = 0;
    int m_remedialLesson = 0;
    int m_remedialStep = 0;
    int m_lessonMessage = 0;
    int m_suggestedSkill = 0;
    int m_remedialSkill = 0;
    int m_skillMessage = 0;
    time_t m_postureDate = 0;
    time_t m_fingerDate = 0;
    std::array<time_t, kLessonSlots> m_lessonProgress{};
    LatestResult m_lastSkillCheck;  // level, date and the two texts are stored
    LatestResult m_lastTypingTest;  // likewise
    LatestResult m_lastFreeTyping;  // never stored
    int m_checkedOut = 0;           // 1 the main record of a checked-out copy, 2 the copy
    time_t m_checkOutStamp = 0;
    std::string m_voiceName;
    std::string m_voiceIdText;  // GUID text
    std::string m_otherVoice;
    bool m_nameLock = false;
    bool m_passwordLock = false;
    bool m_levelLock = false;
    std::string m_unknownLines;  // lines of keys this version does not know, each with CR LF

  private:
    void ApplyKey(int index, std::string_view value, Archive& archive);
    void ReadResults(Archive& archive, int count, std::vector<CResultRec>* list);
    void WriteResults(Archive& archive, std::vector<CResultRec>& list);
    void TakeSettingsInForce();
    const std::vector<CResultRec>* SkillChecks(int level) const;
    bool OwnerCheck(const std::string& path);
    // Tells the user that the closing save failed; true when the user chose to drop the
    // changes.
    bool HandleFailedClosingSave();

    int m_challengeLevel = 0;  // 0 to 3 ("Set Your Own" is 3)
    std::unique_ptr<CConfigDoc> m_settings;
    std::array<std::vector<CResultRec>, kLevelSlots> m_skillChecks;
    std::array<bool, kLevelSlots> m_skillPassed{};
    std::vector<CResultRec> m_typingTests;
    SkillCheckTrend m_trend;

    bool m_recordOpen = false;  // passed its owner check; gates automatic saving
    bool m_headerOnly = false;
    bool m_modified = false;
    bool m_followsSettingsInForce = true;
    int m_lastFileError = 0;
    std::string m_pathName;
};

}  // namespace records
