/*
 * Builds the six lines about a student from the open record and the settings in force, shows them
 * and words them for the voice. StudentSummaryTexts makes the lines, SetTexts hands them to the
 * dialog, and DoDataExchange moves them into the controls. SpokenText then reads the controls, so
 * it needs the exchange to have run first.
 */
#include "management/student/student_summary.h"

#include "management/options/level_choice.h"
#include "platform/ui/data_exchange.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr int kLineIds[] = {kIdcText1, kIdcText2, kIdcText3, kIdcText4, kIdcText5, kIdcText6};
constexpr const char* kChallengeLevelLine = "Challenge Level:";
constexpr int kDateStyleShort = 0;

}  // namespace

SummaryTexts StudentSummaryTexts(const records::CDravimoxDoc& doc,
                                 const records::CConfigDoc& inForce) {
    SummaryTexts texts;
    texts[0] = doc.m_firstName + " " + doc.m_lastName;
    texts[1] = doc.m_className;
    texts[2] = kChallengeLevelLine;
    // An index outside the level list leaves the level's name and pass lines empty; the heading
    // line is still shown.
    const int index = inForce.m_currentLevel;
    if (index >= 0 && index < static_cast<int>(inForce.m_values.levels.size())) {
        const records::ChallengeLevel& level = inForce.m_values.levels[static_cast<size_t>(index)];
        texts[3] = level.name;
        std::string pass;
        // A criterion that is not required is left out. With both required, the line break and
        // indent put the accuracy under the speed; with neither, the pass text is empty.
        if (level.speedRequired != 0) {
            pass += shell::NumberToText(level.speed) + shell::LoadPlainString(kIdsCriteriaSpeed) +
                    "\r\n    ";
        }
        if (level.accuracyRequired != 0) {
            pass +=
                shell::NumberToText(level.accuracy) + shell::LoadPlainString(kIdsCriteriaAccuracy);
        }
        // Stored before the block is filled, since FillPlaceholders takes its values from here.
        shell::SetPlaceholders(pass, PracticeName(level.practice, kIdsPracticeLight));
        texts[4] = shell::LoadPlainString(kIdsSummaryPassBlock);
        shell::FillPlaceholders(texts[4]);
    }
    if (doc.m_checkedOut > 0) {
        std::string date;
        texts[5] = shell::LoadPlainString(kIdsCheckedOutOn) +
                   shell::FormatDate(doc.m_checkOutStamp, kDateStyleShort, date);
    }
    return texts;
}

CStudentSummary::CStudentSummary(QWidget* parent) : CTalkingDialog(kIddStudentSummary, parent) {
    // Gives the heading line its text even when SetTexts is not called; SetTexts replaces all six
    // lines.
    m_texts[2] = kChallengeLevelLine;
}

void CStudentSummary::DoDataExchange(platform::DataExchange& exchange) {
    // kLineIds runs parallel to m_texts: entry 0 belongs to kIdcText1, entry 5 to kIdcText6. A new
    // line needs an entry in both.
    for (size_t line = 0; line < m_texts.size(); ++line)
        exchange.Text(kLineIds[line], m_texts[line]);
}

std::string CStudentSummary::SpokenText() const {
    std::string text = shell::LoadPlainString(kIdsSummaryNameSpoken) + ItemText(kIdcText1) +
                       shell::LoadPlainString(kIdsSummaryClassSpoken) + ItemText(kIdcText2) + ". " +
                       ItemText(kIdcText3) + ", " + ItemText(kIdcText4) + ", " +
                       ItemText(kIdcText5) + ", " + ItemText(kIdcText6);
    // A pause after the accuracy, which the voice otherwise runs into the practice amount.
    constexpr std::string_view kWord = "accuracy";
    // The comma goes in behind the word and the search resumes one character after the word's
    // start, so no occurrence is found twice and the loop ends.
    for (size_t at = text.find(kWord); at != std::string::npos; at = text.find(kWord, at + 1)) {
        text.insert(at + kWord.size(), ",");
    }
    return text;
}

}  // namespace management
