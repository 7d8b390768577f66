/*
 * Turns the stored values of a record and the settings into the texts and numbers that the report
 * prints. The pass values and the level text go through one range-checked lookup of the challenge
 * level. GetReportedResult finds its result through ReportedResultIndex, which follows the same
 * setting as BasedOnText, so the caption agrees with the results shown.
 */
#include "reports/student/report_values.h"

#include "instruction/analysis/wpm.h"
#include "instruction/drills/skill_check_advice.h"
#include "records/records_globals.h"
#include "records/result_rules.h"
#include "reports/engine/report_engine.h"
#include "resources/ids/strings.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace reports {

namespace {

// Codes below this one count paragraphs, 0 for one up to 2 for three; codes above it count
// minutes, 4 for one up to 8 for five.
constexpr int kLengthEntire = 3;
constexpr int kLengthLastMinutes = 8;
constexpr int kLastStepSlot = 19;  // a progress slot above this is a completion time

bool IsLengthCode(int amount) { return amount >= 0 && amount <= kLengthLastMinutes; }

}  // namespace

StudentReportRun MakeStudentReportRun(records::CDravimoxDoc& doc,
                                      const records::CConfigDoc& settings, time_t now,
                                      bool textExport) {
    StudentReportRun run;
    run.doc = &doc;
    run.settings = &settings;
    run.now = now;
    run.textExport = textExport;
    run.nameLine = NameLine(doc);
    run.classLine = ClassLine();
    return run;
}

int ResultSpeed(const records::CResultRec& result, const records::CConfigDoc& settings) {
    return analysis::ComputeWpm(result.m_nonErrors, result.m_insertErrors, result.m_replaceErrors,
                                result.m_deleteErrors, result.m_wordErrors, result.m_seconds,
                                records::SpeedSettingsOf(settings));
}

std::string DateText(time_t time) {
    std::string text;
    return shell::FormatDate(time, 0, text);
}

std::string DateTimeText(time_t time) {
    std::string clock;
    return DateText(time) + " " + shell::FormatTime(time, 0, clock);
}

std::string ShortLengthText(int amount) {
    if (!IsLengthCode(amount)) return shell::NumberToText(amount);
    // The paragraph codes start at 0, hence the + 1: code 2 gives "3 P".
    if (amount < kLengthEntire) return shell::NumberToText(amount + 1) + " P";
    if (amount == kLengthEntire) return "E";
    // Code 5 gives 5 - 3 = 2, so "2 M".
    return shell::NumberToText(amount - kLengthEntire) + " M";
}

std::string LongLengthText(int amount) {
    if (!IsLengthCode(amount)) return shell::NumberToText(amount);
    // Relies on the three paragraph strings having consecutive ids in the order of the codes.
    if (amount < kLengthEntire) return shell::LoadPlainString(kIdsLengthOneParagraph + amount);
    if (amount == kLengthEntire) return shell::LoadPlainString(kIdsLengthEntireText);
    const int minutes = amount - kLengthEntire;
    return shell::NumberToText(minutes) +
           shell::LoadPlainString(minutes == 1 ? kIdsMinuteSuffix : kIdsMinutesSuffix);
}

std::string ChainPairs(std::string_view chains) {
    // Returned before the loop, so a single character is kept and a pair gets no blank after it.
    if (chains.size() <= 2) return std::string(chains);
    std::string pairs;
    // The condition needs two characters from at on, so an odd last one is left out: "abcde" gives
    // "ab cd ".
    for (size_t at = 0; at + 2 <= chains.size(); at += 2) {
        pairs.append(chains.substr(at, 2));
        pairs.push_back(' ');
    }
    return pairs;
}

std::string LessonProgressText(time_t slot) {
    if (slot == 0) return shell::LoadPlainString(kIdsReportNoValue);
    // One field holds either the step reached or the time of completion, told apart by size alone:
    // 7 prints as a step, 20 and above as a date. A negative slot also falls through to the date.
    if (slot >= 1 && slot <= kLastStepSlot)
        return shell::LoadPlainString(kIdsReportStep) + shell::NumberToText(long(slot));
    return DateText(slot);
}

records::ChallengeLevel ChallengeLevelInForce(const records::CConfigDoc& settings) {
    const int level = settings.m_currentLevel;
    const auto& levels = settings.m_values.levels;
    // Checked before indexing, as the level comes straight from the settings. The substitute has
    // an empty name and zero requirements, so callers can go on without a test of their own.
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        return records::ChallengeLevel{0, 0, 0, 0, 0, 0, {}};
    }
    return levels[level];
}

std::string ChallengeLevelText(const records::CConfigDoc& settings) {
    const records::ChallengeLevel level = ChallengeLevelInForce(settings);
    return level.name + " " + drills::FormatLevelCriteria(level, shell::LoadPlainString);
}

PassValues PassValuesOf(const records::CConfigDoc& settings) {
    const records::ChallengeLevel level = ChallengeLevelInForce(settings);
    return PassValues{level.accuracy, level.speed};
}

std::string NameLine(const records::CDravimoxDoc& doc) {
    return doc.m_firstName + " " + doc.m_lastName;
}

std::string ClassLine() { return records::CurrentClass().m_name; }

int ReportedResultIndex(const records::CDravimoxDoc& doc, int level,
                        const records::CConfigDoc& settings) {
    // Decided first, so that neither lookup below runs for a level without results.
    if (doc.GetSkillCheckCount(level) <= 0) return -1;
    return settings.m_values.resultSaved != 0 ? doc.FindBestSkillCheck(level)
                                              : doc.GetLastSkillCheckIndex(level);
}

bool GetReportedResult(const records::CDravimoxDoc& doc, int level,
                       const records::CConfigDoc& settings, records::CResultRec* out) {
    const int index = ReportedResultIndex(doc, level, settings);
    // With a negative index the lookup is not made and out stays as the caller passed it, so
    // callers must test the return value before they use the result.
    return index >= 0 && doc.GetSkillCheck(level, index, out);
}

std::string BasedOnText(const records::CConfigDoc& settings) {
    return shell::LoadPlainString(settings.m_values.resultSaved == 0
                                      ? kIdsReportBasedOnLatestResults
                                      : kIdsReportBasedOnBestResults);
}

ReportRect FullWidth() {
    // The margins are read anew on each call, so the rectangle follows those in force when the
    // line is written.
    const ReportContext& report = Report();
    return ReportRect{report.leftMargin, 0, report.rightMargin, 0};
}

ReportRect Columns(int fromEighths, int toEighths) {
    return ReportRect{ReportColumnX(fromEighths), 0, ReportColumnX(toEighths), 0};
}

}  // namespace reports
