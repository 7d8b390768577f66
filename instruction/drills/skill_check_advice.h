// The written advice after a skill check, one decision for the report page and the printed
// comment: a judgement of the result against the one before it, and what to practise next
// with a reminder about the spaces between sentences. Also the pass criteria of a challenge
// level as the reports print them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "instruction/drills/lesson_vocabulary.h"
#include "records/config_doc.h"
#include "records/dravimox_doc.h"

namespace drills {

// The values the advice is chosen from: one kept skill-check result and its trend.
struct SkillCheckAdviceInputs {
    int level = 0;
    int accuracy = 0;          // per cent
    int speed = 0;             // words per minute
    int previousAccuracy = 0;  // of the result before; both 0 when there is none
    int previousSpeed = 0;
    int passCode = 0;            // 1 a first pass, 2 a pass again that is not the best
    int previousPassState = -1;  // 1 the result before passed, 0 it did not, -1 none
    int wrong = 0;               // replaced keys
    int missed = 0;              // omitted keys
    int extra = 0;               // inserted keys
    int totalErrors = 0;
    int spaces = 0;  // spaces between sentences: 0 one, otherwise two
    std::string passage;
    std::string typed;
};

struct SkillCheckAdvice {
    int headlineId = 0;
    int adviceId = 0;
    int spacingNoteId = 0;  // 0 when no reminder applies
    // "^0" to "^3" of each paragraph; a caller that shares the program-wide placeholders
    // leaves the advice's values in them.
    std::array<std::string, 4> headlineValues;
    std::array<std::string, 4> adviceValues;
    std::string headline;
    std::string advice;
};

// The inputs from a record's own values: the latest stored result of the level of its latest
// skill check, that level's trend and the texts kept with the latest skill check, with speeds
// by the method of settings. Nothing when the level has no stored result.
std::optional<SkillCheckAdviceInputs> AdviceInputsOfRecord(const records::CDravimoxDoc& record,
                                                           const records::CConfigDoc& settings);

// Chooses both paragraphs and fills them: the headline's "^0" to "^3" are the speed and
// accuracy changes (without sign), the speed and the accuracy; the advice's are the level's
// label, the next level's (level 0's after the last level), the level's again and the
// spacing reminder.
SkillCheckAdvice MakeSkillCheckAdvice(const SkillCheckAdviceInputs& inputs,
                                      const TextSource& texts);

// The note below the advice on the report page: none outside the levels 1 up to
// firstNumberLevel, else whether chains were found and whether the check passed.
int PairsNoteId(int level, int firstNumberLevel, bool hasTroubleChains, int passCode);

// The pass criteria in parentheses, followed by two blanks: "(20 wpm  95 % accuracy)  ", or
// in the short form of the class reports "(20 wpm 95%)  ". A part the level does not require
// is left out.
std::string FormatLevelCriteria(const records::ChallengeLevel& level, const TextSource& texts);
std::string FormatLevelCriteriaShort(const records::ChallengeLevel& level, const TextSource& texts);

}  // namespace drills
