/*
 * Turns the latest skill check of a record into a headline and a paragraph of practice advice, and
 * words the pass criteria of a level. AdviceInputsOfRecord reduces the record to plain values;
 * MakeSkillCheckAdvice picks text ids from them, then fetches the texts through the caller's
 * TextSource and fills in their placeholders. The choosing functions deal in ids alone, with 0
 * standing for no note, so wording stays in the text table.
 */
#include "instruction/drills/skill_check_advice.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "records/result_rules.h"
#include "resources/ids/strings.h"

namespace drills {

namespace {

using Values = std::array<std::string, 4>;

// Accuracy bands of the comparisons: 98 and above, 94 to 97, below 94.
int AccuracyBand(int accuracy) { return accuracy >= 98 ? 0 : accuracy >= 94 ? 1 : 2; }

// The first match wins, so the order matters: a first pass after a failed check outranks even 100
// per cent accuracy. Example: accuracy 95 after 96 and speed 40 after 38 give a change of -1,
// faster, band 1, so the result is kIdsAdviceFasterSlippedFirst + 1.
int ChooseHeadline(const SkillCheckAdviceInputs& in) {
    if (in.passCode == 1 && in.previousPassState == 0) return kIdsAdvicePassingCombination;
    // A zero in either previous value counts as having nothing to compare with.
    const bool compared = in.previousAccuracy != 0 && in.previousSpeed != 0;
    if (!compared) {
        if (in.accuracy == 100) return kIdsAdvicePerfect;
        if (in.accuracy >= 96 || in.passCode > 0) return kIdsAdviceFewErrors;
        if (in.accuracy >= 90) return kIdsAdviceImproveAccuracy;
        return kIdsAdviceRoomForImprovement;
    }
    const int accuracyChange = in.accuracy - in.previousAccuracy;
    // An unchanged speed counts as not faster.
    const bool faster = in.speed - in.previousSpeed > 0;
    const int band = AccuracyBand(in.accuracy);
    if (in.accuracy == 100) return faster ? kIdsAdvicePerfectAndFaster : kIdsAdvicePerfect;
    if (accuracyChange > 0) return faster ? kIdsAdviceBothUp : kIdsAdviceAccuracyUp;
    if (accuracyChange == 0) {
        // Adding the band needs the three texts of each family to have consecutive ids, the best
        // band first.
        return (faster ? kIdsAdviceFasterSteadyFirst : kIdsAdviceSteadyFirst) + band;
    }
    // Gains and ties have returned above, so this takes a loss of one or two points; a larger loss
    // gets one text whatever the speed.
    if (accuracyChange >= -2) {
        return (faster ? kIdsAdviceFasterSlippedFirst : kIdsAdviceSlippedFirst) + band;
    }
    return kIdsAdviceAccuracyDropped;
}

// A pass counts like 96 per cent or more, but only a pass below the last level sends the learner
// onward.
int ChooseAdvice(const SkillCheckAdviceInputs& in, bool lastLevel) {
    const bool onward = !lastLevel && in.passCode > 0;
    if (in.accuracy == 100)
        return onward ? kIdsAdviceNextLessonPerfect : kIdsAdviceKeepBuildingPerfect;
    if (in.accuracy >= 96 || in.passCode > 0) {
        return onward ? kIdsAdviceNextLesson : kIdsAdviceKeepBuilding;
    }
    // Only failed checks below 96 per cent get here, so this covers 93 to 95.
    if (in.accuracy >= 93) return kIdsAdviceContinueLevel;
    // Strictly more than half of the errors of one kind.
    if (in.extra * 2 > in.totalErrors) return kIdsAdviceExtraKeys;
    // Doubling avoids the rounding of an integer division: of 9 errors, 5 missed keys suffice (10
    // > 9) and 4 do not.
    if (in.missed * 2 > in.totalErrors) return kIdsAdviceMissedKeys;
    if (in.wrong * 2 > in.totalErrors) return kIdsAdviceWrongKeys;
    // Also reached when all counts are zero, since 0 > 0 is false.
    return kIdsAdviceNoKindOfError;
}

int ChooseSpacingNote(const SkillCheckAdviceInputs& in) {
    constexpr std::string_view kTwoBlanks = "  ";
    if (in.spaces == 0) {
        return in.typed.find(kTwoBlanks) != std::string::npos ? kIdsAdviceOneSpace : 0;
    }
    // The passage is cut to the typed length, so a learner who stopped early is not blamed for
    // blanks in the part not reached.
    const std::string_view prefix =
        std::string_view(in.passage).substr(0, std::min(in.passage.size(), in.typed.size()));
    return CountOccurrences(in.typed, kTwoBlanks) < CountOccurrences(prefix, kTwoBlanks)
               ? kIdsAdviceTwoSpaces
               : 0;
}

// The text with "^0" to "^3" replaced by their values, left to right.
std::string Filled(std::string text, const Values& values) {
    for (size_t at = text.find('^'); at != std::string::npos; at = text.find('^', at)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next < '0' || next > '3') {
            // Step over a caret that is no placeholder, or the search would find it again forever.
            ++at;
            continue;
        }
        const std::string& value = values[static_cast<size_t>(next - '0')];
        text.replace(at, 2, value);
        // Continue behind the inserted value, so carets inside it are not expanded.
        at += value.size();
    }
    return text;
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

std::optional<SkillCheckAdviceInputs> AdviceInputsOfRecord(const records::CDravimoxDoc& record,
                                                           const records::CConfigDoc& settings) {
    const int level = record.m_lastSkillCheck.level;
    const int count = record.GetSkillCheckCount(level);
    // Leave before the conversion to size_t and before results.back(), which needs at least one
    // element.
    if (count <= 0) return std::nullopt;
    std::vector<records::CResultRec> results(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        record.GetSkillCheck(level, i, &results[static_cast<size_t>(i)]);
    const records::CResultRec& latest = results.back();
    const records::SkillCheckTrend trend = records::ComputeTrend(results, settings);

    SkillCheckAdviceInputs in;
    in.level = level;
    in.accuracy = latest.m_accuracy;
    in.speed = records::ResultWpm(latest, settings);
    in.previousAccuracy = trend.previousAccuracy;
    in.previousSpeed = trend.previousSpeed;
    in.passCode = trend.passCode;
    in.previousPassState = trend.previousPassState;
    in.wrong = latest.m_replaceErrors;
    in.missed = latest.m_deleteErrors;
    in.extra = latest.m_insertErrors;
    in.totalErrors = latest.m_totalErrors;
    in.spaces = settings.m_values.spaces[0];
    in.passage = record.m_lastSkillCheck.passageText;
    in.typed = record.m_lastSkillCheck.typedText;
    return in;
}

SkillCheckAdvice MakeSkillCheckAdvice(const SkillCheckAdviceInputs& in, const TextSource& texts) {
    // The level count is kept as a text; one without a leading number reads as 0, which makes
    // level 0 and up count as the last.
    const int levelCount =
        static_cast<int>(std::strtol(texts(kIdsLevelCount).c_str(), nullptr, 10));
    // Levels count from 0: with 12 levels, level 11 is the last.
    const bool lastLevel = in.level + 1 >= levelCount;
    auto label = [&texts](int level) { return texts(kIdsLevelLabelFirst + level); };

    SkillCheckAdvice advice;
    advice.headlineId = ChooseHeadline(in);
    advice.adviceId = ChooseAdvice(in, lastLevel);
    advice.spacingNoteId = ChooseSpacingNote(in);
    advice.headlineValues = {Number(std::abs(in.speed - in.previousSpeed)),
                             Number(std::abs(in.accuracy - in.previousAccuracy)), Number(in.speed),
                             Number(in.accuracy)};
    // The spacing reminder goes in as a value, so placeholders of its own would stay unfilled.
    advice.adviceValues = {label(in.level), label(lastLevel ? 0 : in.level + 1), label(in.level),
                           advice.spacingNoteId != 0 ? texts(advice.spacingNoteId) : ""};
    advice.headline = Filled(texts(advice.headlineId), advice.headlineValues);
    advice.advice = Filled(texts(advice.adviceId), advice.adviceValues);
    return advice;
}

// A passCode of 2 gets the same note as a failed check; only 1 selects the passed note.
int PairsNoteId(int level, int firstNumberLevel, bool hasTroubleChains, int passCode) {
    if (level <= 0 || level >= firstNumberLevel) return 0;
    if (!hasTroubleChains) return kIdsPairsNoteNone;
    return passCode == 1 ? kIdsPairsNotePassed : kIdsPairsNoteNextScreen;
}

std::string FormatLevelCriteria(const records::ChallengeLevel& level, const TextSource& texts) {
    std::string criteria;
    if (level.speedRequired) criteria = Number(level.speed) + texts(kIdsCriteriaSpeed);
    if (level.accuracyRequired) criteria += Number(level.accuracy) + texts(kIdsCriteriaAccuracy);
    return Filled(texts(kIdsCriteriaFrame), {criteria, "", "", ""});
}

std::string FormatLevelCriteriaShort(const records::ChallengeLevel& level,
                                     const TextSource& texts) {
    std::string criteria;
    if (level.speedRequired) criteria = Number(level.speed) + " wpm";
    if (level.accuracyRequired) {
        // The blank separates two parts only, so accuracy alone gives "95%" without a leading
        // blank.
        if (!criteria.empty()) criteria += ' ';
        criteria += Number(level.accuracy) + "%";
    }
    return Filled(texts(kIdsCriteriaFrame), {criteria, "", "", ""});
}

}  // namespace drills
