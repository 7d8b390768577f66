/*
 * Implements the program option pages, most of which are just a form and a table binding its
 * controls to settings. Values go from the working copy into a page's members in OnInitialUpdate,
 * between members and controls in DoDataExchange, and back to the working copy in DestroyWindow.
 * Pages with extra rules hook into these steps or clamp the members in Rules. Overrides that
 * extend a bound page also call the base version, which handles the bound controls.
 */
#include "management/options/program_option_pages.h"

#include <QEvent>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"

namespace management {
namespace {

using Kind = OptionBinding::Kind;
using V = records::SettingsValues;

// The page refers to its bindings through a span, so these tables must live as long as any page;
// at namespace scope they last for the whole program.
constexpr OptionBinding kSpaces[] = {{Kind::kRadio, kIdcOneSpace, &Setting<&V::spaces, 0>}};

// Binds only caseOption[0]. The lesson in caseOption[1] differs from its combo box line by an
// offset, so COptionShiftKey converts it itself.
constexpr OptionBinding kShiftKey[] = {{Kind::kRadio, kIdcMixedCase, &Setting<&V::caseOption, 0>}};

// Flag n belongs to control kIdcFirstSequenceRule + n, so the seven control IDs must stay
// consecutive.
constexpr OptionBinding kSequence[] = {
    {Kind::kCheck, kIdcFirstSequenceRule, &Setting<&V::seqFlags, 0>},
    {Kind::kCheck, kIdcFirstSequenceRule + 1, &Setting<&V::seqFlags, 1>},
    {Kind::kCheck, kIdcFirstSequenceRule + 2, &Setting<&V::seqFlags, 2>},
    {Kind::kCheck, kIdcFirstSequenceRule + 3, &Setting<&V::seqFlags, 3>},
    {Kind::kCheck, kIdcFirstSequenceRule + 4, &Setting<&V::seqFlags, 4>},
    {Kind::kCheck, kIdcFirstSequenceRule + 5, &Setting<&V::seqFlags, 5>},
    {Kind::kCheck, kIdcFirstSequenceRule + 6, &Setting<&V::seqFlags, 6>},
};

// In the order of the members the speed rules read.
constexpr OptionBinding kSpeedCalc[] = {
    {Kind::kRadio, kIdcGrossSpeed, &Setting<&V::speedCalc, 0>},
    {Kind::kNumber, kIdcKeystrokesPerWord, &Setting<&V::speedCalc, 1>},
    {Kind::kNumber, kIdcWordsPerError, &Setting<&V::speedCalc, 2>},
    {Kind::kNumber, kIdcWpmPerError, &Setting<&V::speedCalc, 3>},
    {Kind::kRadio, kIdcPenaltyWords, &Setting<&V::speedCalc, 4>},
};

// Rules addresses the members by position in this table: 0 is the speed drop, 1 the high accuracy.
// Reordering the lines would swap their limits.
constexpr OptionBinding kWhatsBetter[] = {
    {Kind::kNumber, kIdcSpeedDrop, &Setting<&V::whatsBetter, 0>},
    {Kind::kNumber, kIdcHighAccuracy, &Setting<&V::whatsBetter, 1>},
};

// resultSaved is a single value, not a list, so Setting cannot index it and the binding needs its
// own accessor.
int& ResultSaved(V& values) { return values.resultSaved; }
constexpr OptionBinding kResultSaved[] = {{Kind::kRadio, kIdcLastResult, &ResultSaved}};

constexpr OptionBinding kPasswords[] = {
    {Kind::kRadio, kIdcPasswordsNo, &Setting<&V::passwords, 0>}};

constexpr OptionBinding kWebAccess[] = {
    {Kind::kRadio, kIdcWebAccessNo, &Setting<&V::webAccess, 0>}};

// The second argument is the position in fileIo, not the line in this table. Position 2 has no box
// here, hence the step from 1 to 3.
constexpr OptionBinding kStudentFileIO[] = {
    {Kind::kCheck, kIdcCheckOutAllowed, &Setting<&V::fileIo, 0>},
    {Kind::kCheck, kIdcImportAllowed, &Setting<&V::fileIo, 1>},
    {Kind::kCheck, kIdcResetLessonsAllowed, &Setting<&V::fileIo, 3>},
    {Kind::kCheck, kIdcResetForumAllowed, &Setting<&V::fileIo, 4>},
    {Kind::kCheck, kIdcResetSkillChecksAllowed, &Setting<&V::fileIo, 5>},
};

// The Shift key is taught in one of lessons 2 to 6, the combo box's five lines.
constexpr int kFirstShiftLesson = 2;
constexpr int kLastShiftLesson = 6;

}  // namespace

// Has no bindings and inherits the empty DestroyWindow, so leaving this page writes nothing.
COptionProgOptions::COptionProgOptions() : COptionPage(kIddOptionProgOptions) {}

COptionSpaces::COptionSpaces() : CBoundOptionPage(kIddOptionSpaces, kSpaces) {}

// Shift Key Usage ----------------------------------------------------------------------------

COptionShiftKey::COptionShiftKey() : CBoundOptionPage(kIddOptionShiftKey, kShiftKey) {
    // The lines are added on construction because the later exchange selects one by index and
    // needs them in place.
    QWidget* lessons = Item(kIdcShiftLesson);
    for (int lesson = kFirstShiftLesson; lesson <= kLastShiftLesson; ++lesson)
        platform::ListAdd(lessons, "Lesson " + std::to_string(lesson));
}

void COptionShiftKey::OnInitialUpdate() {
    int lesson = WorkingCopy().m_values.caseOption[1];
    if (lesson < kFirstShiftLesson || lesson > kLastShiftLesson) lesson = kLastShiftLesson;
    m_lessonItem = lesson - kFirstShiftLesson;
    CBoundOptionPage::OnInitialUpdate();
}

void COptionShiftKey::DoDataExchange(platform::DataExchange& exchange) {
    CBoundOptionPage::DoDataExchange(exchange);
    exchange.ListIndex(kIdcShiftLesson, m_lessonItem);
}

void COptionShiftKey::DestroyWindow() {
    CBoundOptionPage::DestroyWindow();
    const int last = kLastShiftLesson - kFirstShiftLesson;
    const int item = m_lessonItem >= 0 && m_lessonItem <= last ? m_lessonItem : last;
    WorkingCopy().m_values.caseOption[1] = item + kFirstShiftLesson;
}

COptionSequence::COptionSequence() : CBoundOptionPage(kIddOptionSequence, kSequence) {}

// The length pages ---------------------------------------------------------------------------

COptionLength::COptionLength(int formId, Lengths records::SettingsValues::*lengths)
    : COptionPage(formId), m_lengths(lengths) {}

// The member pointer picks which of the three length lists this page edits, so one class serves
// all three pages. A stored 2 shows unticked and is written back as 0.
void COptionLength::OnInitialUpdate() {
    const Lengths& lengths = WorkingCopy().m_values.*m_lengths;
    // Only a stored 1 shows ticked.
    for (size_t i = 0; i < lengths.size(); ++i) m_ticked[i] = lengths[i] == 1 ? 1 : 0;
    COptionPage::OnInitialUpdate();
}

// Box i has control ID kIdcFirstLength + i, so all three forms must use the same nine consecutive
// IDs.
void COptionLength::DoDataExchange(platform::DataExchange& exchange) {
    for (size_t i = 0; i < m_ticked.size(); ++i)
        exchange.Check(kIdcFirstLength + static_cast<int>(i), m_ticked[i]);
}

// Relies on the exchange having already brought the boxes' state into m_ticked.
void COptionLength::DestroyWindow() {
    Lengths& lengths = WorkingCopy().m_values.*m_lengths;
    for (size_t i = 0; i < lengths.size(); ++i) lengths[i] = m_ticked[i] != 0 ? 1 : 0;
    // With nothing ticked, one paragraph is offered.
    if (std::none_of(lengths.begin(), lengths.end(), [](uint8_t on) { return on != 0; }))
        lengths[0] = 1;
}

COptionLengthSkill::COptionLengthSkill()
    : COptionLength(kIddOptionLengthSkill, &records::SettingsValues::skillLengths) {}
COptionLengthTest::COptionLengthTest()
    : COptionLength(kIddOptionLengthTest, &records::SettingsValues::testLengths) {}
COptionLengthFree::COptionLengthFree()
    : COptionLength(kIddOptionLengthFree, &records::SettingsValues::freeLengths) {}

// Speed Calculation --------------------------------------------------------------------------

COptionSpeedCalc::COptionSpeedCalc() : CBoundOptionPage(kIddOptionSpeedCalc, kSpeedCalc) {
    // Focus events go to the edit fields themselves, so the page needs a filter on each to notice
    // them.
    for (const int field : {kIdcKeystrokesPerWord, kIdcWordsPerError, kIdcWpmPerError}) {
        if (QWidget* edit = Item(field)) edit->installEventFilter(this);
    }
}

// Passing 0 selects the custom method and leaves the penalty choice alone.
void COptionSpeedCalc::ChooseCustom(int penaltyButton) {
    platform::SetControlChecked(Item(kIdcCustomSpeed), true);
    if (penaltyButton != 0) platform::SetControlChecked(Item(penaltyButton), true);
}

// Entering a penalty field also selects the matching penalty button; keystrokes per word belongs
// to neither penalty, so it passes 0. The event still goes on to the base class.
bool COptionSpeedCalc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == Item(kIdcKeystrokesPerWord)) ChooseCustom(0);
        if (watched == Item(kIdcWordsPerError)) ChooseCustom(kIdcPenaltyWords);
        if (watched == Item(kIdcWpmPerError)) ChooseCustom(kIdcPenaltyWpm);
    }
    return CBoundOptionPage::eventFilter(watched, event);
}

bool COptionSpeedCalc::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked &&
        (id == kIdcPenaltyWords || id == kIdcPenaltyWpm)) {
        // The click has already chosen the penalty, so only the method needs setting.
        ChooseCustom(0);
        return true;
    }
    return CBoundOptionPage::OnCommand(id, notification);
}

// Indexes follow kSpeedCalc. Members 0 and 4 are radio choices and are left alone; a typed 0 for
// keystrokes becomes 1, while a penalty of 150 becomes 99.
void COptionSpeedCalc::Rules(std::vector<int>& members) {
    // Keystrokes per word size the error words of the typing analysis: never below 1.
    members[1] = std::clamp(members[1], 1, 99);
    members[2] = std::clamp(members[2], 0, 99);
    members[3] = std::clamp(members[3], 0, 99);
}

// What's Better, Report Best or Last Results -------------------------------------------------

COptionWhatsBetter::COptionWhatsBetter() : CBoundOptionPage(kIddOptionWhatsBetter, kWhatsBetter) {}

// An accuracy of 85 is raised to 90 and one of 120 lowered to 100.
void COptionWhatsBetter::Rules(std::vector<int>& members) {
    members[0] = std::clamp(members[0], 0, 99);
    members[1] = std::clamp(members[1], 90, 100);
}

COptionResultSaved::COptionResultSaved() : CBoundOptionPage(kIddOptionResultSaved, kResultSaved) {}

// resultSavedExtra has no control on this page, so it is normalised directly in the working copy:
// a stored 7 becomes 1.
void COptionResultSaved::DestroyWindow() {
    CBoundOptionPage::DestroyWindow();
    uint8_t& second = WorkingCopy().m_values.resultSavedExtra;
    second = second != 0 ? 1 : 0;
}

COptionPasswords::COptionPasswords() : CBoundOptionPage(kIddOptionPasswords, kPasswords) {}

COptionWebAccess::COptionWebAccess() : CBoundOptionPage(kIddOptionWebAccess, kWebAccess) {}

COptionStudentFileIO::COptionStudentFileIO()
    : CBoundOptionPage(kIddOptionStudentFileIO, kStudentFileIO) {}

}  // namespace management
