// The student's progress kept in the record: posture and finger modules, lesson steps, and the
// skill-check and typing-test histories with their pass flags, best results, trend and averages.
#include <cstdint>

#include "records/dravimox_doc.h"
#include "records/records_globals.h"

namespace records {

namespace {

// Lesson numbers are zero-based slot indexes, so kLessonSlots itself is already outside. Every
// method here that indexes m_lessonProgress by lesson asks this first.
bool IsLesson(int lesson) { return lesson >= 0 && lesson < kLessonSlots; }

// The oldest result goes once a list holds more than it may keep. Results a file brought in
// beyond the cap leave one per addition.
void AppendCapped(std::vector<CResultRec>* list, const CResultRec& result) {
    // The copy is complete before the list grows, so result may refer to an element of this same
    // list. Once the cap is exceeded, the erase moves every remaining result down by one, and an
    // index obtained earlier then names a different result.
    CResultRec copy;
    copy.CopyFrom(result);
    list->push_back(std::move(copy));
    if (list->size() > kMaxKeptResults) list->erase(list->begin());
}

bool CopyOut(const std::vector<CResultRec>& list, int index, CResultRec* out) {
    // On a bad index *out keeps its old content, so callers must look at the return value before
    // using it.
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    out->CopyFrom(list[index]);
    return true;
}

}  // namespace

void CDravimoxDoc::ClearLessonProgress() { m_lessonProgress.fill(0); }

void CDravimoxDoc::ClearSkillCheckResults() {
    // The pass flags are stored separately from the lists, so emptying the lists alone would leave
    // levels marked as passed.
    for (auto& list : m_skillChecks) list.clear();
    m_skillPassed.fill(false);
    m_lastSkillCheck.Clear(0);
}

void CDravimoxDoc::ClearTypingTestResults() {
    m_typingTests.clear();
    m_lastTypingTest.Clear(-1);
}

void CDravimoxDoc::StampPostureDate(int* guidanceState, time_t now) {
    m_postureDate = now;
    SetModifiedFlag();
    *guidanceState = 1;
}

void CDravimoxDoc::StampFingerDate(int* guidanceState, time_t now) {
    m_fingerDate = now;
    SetModifiedFlag();
    *guidanceState = 2;
}

// One slot holds three kinds of value: 0 for not started, a small number for steps done, and a
// completion time once the lesson is finished. A lesson outside the range reads as 0.
time_t CDravimoxDoc::GetLessonProgress(int lesson) const {
    return IsLesson(lesson) ? m_lessonProgress[lesson] : 0;
}

// Completion times are far larger than any step count, so a value above kMaxLessonSteps can only
// be a time. A damaged negative value does not count as complete.
bool CDravimoxDoc::IsLessonComplete(int lesson) const {
    return GetLessonProgress(lesson) > kMaxLessonSteps;
}

void CDravimoxDoc::SetLessonStepDone(int lesson, int step, int stepCount) {
    if (!IsLesson(lesson) || step >= stepCount) return;
    // Compared as unsigned, a completion time (or a damaged negative value) is never lowered.
    const auto slot = static_cast<uint64_t>(m_lessonProgress[lesson]);
    // Steps count from zero and the slot stores how many are done. Finishing step 4 stores 5;
    // repeating step 2 later compares 5 with 3 and changes nothing.
    if (slot >= static_cast<uint64_t>(step) + 1) return;
    m_lessonProgress[lesson] = step + 1;
    SetModifiedFlag();
}

void CDravimoxDoc::CompleteLesson(int lesson, time_t now) {
    if (!IsLesson(lesson)) return;
    // Message 2 is set when a remedial lesson is pending, is not the suggested one and is not the
    // one just finished. With remedial 5 and suggested 7, finishing lesson 6 gives 2, while
    // finishing lesson 5 gives 0.
    if (m_remedialLesson != m_suggestedLesson && m_remedialLesson != lesson &&
        m_remedialLesson != 0) {
        m_lessonMessage = 2;
    } else {
        m_lessonMessage = 0;
        if (m_skillMessage == 3) m_skillMessage = 2;
    }
    // This replaces the step count, so now must exceed kMaxLessonSteps for the lesson to read as
    // complete.
    m_lessonProgress[lesson] = now;
    SetModifiedFlag();
}

// The range check for levels: the other methods index m_skillChecks or m_skillPassed only after
// this returns a list.
const std::vector<CResultRec>* CDravimoxDoc::SkillChecks(int level) const {
    return level >= 0 && level < kLevelCount ? &m_skillChecks[level] : nullptr;
}

int CDravimoxDoc::GetSkillCheckCount(int level) const {
    const auto* list = SkillChecks(level);
    return list ? static_cast<int>(list->size()) : 0;
}

bool CDravimoxDoc::GetSkillCheck(int level, int index, CResultRec* out) const {
    const auto* list = SkillChecks(level);
    return list && CopyOut(*list, index, out);
}

int CDravimoxDoc::FindBestSkillCheck(int level) const {
    const auto* list = SkillChecks(level);
    return list ? FindBestResult(*list, CurrentSettings(), true) : -1;
}

bool CDravimoxDoc::IsSkillCheckPassed(int level, int index) const {
    const auto* list = SkillChecks(level);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return false;
    return MeetsPassRule((*list)[index], CurrentSettings());
}

bool CDravimoxDoc::UpdateSkillCheckPassed(int level) {
    if (!SkillChecks(level)) return false;
    // With resultSaved at 0 the latest result decides, otherwise the best one. In an empty list no
    // index is valid, so IsSkillCheckPassed returns false and the flag is cleared.
    const int reported = CurrentSettings().m_values.resultSaved == 0 ? GetLastSkillCheckIndex(level)
                                                                     : FindBestSkillCheck(level);
    m_skillPassed[level] = IsSkillCheckPassed(level, reported);
    return m_skillPassed[level];
}

// Reads the flag from the last UpdateSkillCheckPassed; a new result or changed settings show only
// after that is called again.
bool CDravimoxDoc::IsSkillCheckLevelPassed(int level) const {
    return SkillChecks(level) && m_skillPassed[level];
}

// Refreshes the trend but not the pass flag, which needs its own UpdateSkillCheckPassed call.
void CDravimoxDoc::AddSkillCheckResult(int level, const CResultRec& result) {
    if (!SkillChecks(level)) return;
    AppendCapped(&m_skillChecks[level], result);
    ComputeSkillCheckTrend(level);
    SetModifiedFlag();
}

void CDravimoxDoc::AddCurrentSkillCheck(int skillLevel) {
    CResultRec result;
    FillResultFromLatest(m_lastSkillCheck, &result);
    AddSkillCheckResult(skillLevel, result);
}

void CDravimoxDoc::ComputeSkillCheckTrend(int level) {
    // There is one m_trend for all levels, so it describes the level computed last. An invalid
    // level leaves it as it was.
    if (const auto* list = SkillChecks(level)) m_trend = ComputeTrend(*list, CurrentSettings());
}

bool CDravimoxDoc::GetTypingTest(int index, CResultRec* out) const {
    return CopyOut(m_typingTests, index, out);
}

int CDravimoxDoc::GetLastTypingTest(CResultRec* out, std::string* passageText,
                                    std::string* typedText) const {
    // With no tests stored, *out stays untouched. The two texts come from m_lastTypingTest, not
    // from the list.
    CopyOut(m_typingTests, GetLastTypingTestIndex(), out);
    *passageText = m_lastTypingTest.passageText;
    *typedText = m_lastTypingTest.typedText;
    return GetLastTypingTestIndex();
}

int CDravimoxDoc::FindBestTypingTest() const {
    return FindBestResult(m_typingTests, CurrentSettings(), false);
}

int CDravimoxDoc::AverageTypingTestAccuracy() const {
    long long sum = 0;
    for (const CResultRec& result : m_typingTests) sum += result.m_accuracy;
    return RoundedAverage(sum, GetTypingTestCount());
}

int CDravimoxDoc::AverageTypingTestSpeed() const {
    long long sum = 0;
    // Speeds are worked out afresh under the current settings rather than read from a stored
    // figure.
    for (const CResultRec& result : m_typingTests) sum += ResultWpm(result, CurrentSettings());
    return RoundedAverage(sum, GetTypingTestCount());
}

void CDravimoxDoc::AddTypingTestResult(const CResultRec& result) {
    AppendCapped(&m_typingTests, result);
    SetModifiedFlag();
}

void CDravimoxDoc::AddCurrentTypingTest() {
    CResultRec result;
    FillResultFromLatest(m_lastTypingTest, &result);
    AddTypingTestResult(result);
}

}  // namespace records
