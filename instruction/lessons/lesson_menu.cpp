/*
 * Builds two choice screens, the lesson menu and the step choice, and passes what was picked on to
 * the lesson screen through shared globals. On each screen StartScreen gathers the record's
 * progress and the sequence settings, lets a planning function in drills decide what is open and
 * what is preselected, and then fills the menu items. Clicks and keys end in SelectLesson or
 * SelectStep, which write g_currentLesson or g_currentStep. CLessonMenu::OnNext derives
 * g_lessonKeys and g_learnedKeys from the chosen lesson, and the step titles are built from
 * g_lessonKeys, so the menu's Next comes before the step choice.
 */
#include "instruction/lessons/lesson_menu.h"

#include <algorithm>
#include <functional>

#include "instruction/drills/lesson_choice.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/screen_registry.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {

namespace {

constexpr const char* kMenuInfoPage = "MLessons.htm";
constexpr const char* kStepInfoPage = "mlessons.htm";
constexpr const char* kTipsPage = "ILessons.htm";
// Stands for the learned keys of lesson 0 in OnNext, where no earlier lesson supplies any. It is a
// single byte, so the resulting string has length 1.
constexpr char kEnterMark = '\xB6';
constexpr const char* kCurrentlySelected = " is currently selected.";
constexpr const char* kRightClickHint = " Right-click on any menu item to hear it red aloud.";

// Limits the count to the item controls of the layout: a vocabulary of 14 lessons would show 12,
// and a negative count gives an empty menu. The loops and range checks of the lesson menu go
// through this function, so an index that passes them has a control ID in the item range.
int MenuLessonCount() { return std::clamp(shell::LessonCount(), 0, kMenuItemCount); }

// Items carry consecutive control IDs, so item 3 is kIdcInstrItem + 3. The result can be null, and
// both fill loops skip such an item.
shell::CMenuItem* ItemOf(const shell::CTVCScreen& screen, int index) {
    return screen.FindMenuItem(kIdcInstrItem + index);
}

// What a key on a choice screen does: select (and speak) an item, go on, or go back.
void ApplyChoice(const drills::ChoiceKey& choice, const std::function<void(int)>& select,
                 const std::function<void()>& next, const std::function<void()>& back) {
    switch (choice.action) {
        case drills::ChoiceAction::kSelect:
            select(choice.item);
            break;
        case drills::ChoiceAction::kNext:
            next();
            break;
        case drills::ChoiceAction::kBack:
            back();
            break;
        case drills::ChoiceAction::kNone:
            break;
    }
}

}  // namespace

// The lesson menu --------------------------------------------------------------------------------

CLessonMenu::CLessonMenu() {
    BindCommand(kIdcInstrMoreInfo,
                [this](const platform::Command&) { ShowHelpPage(kMenuInfoPage); });
    BindCommand(kIdcInstrMovie, [this](const platform::Command&) { PlayScreenMovie(); });
    BindCommand(kIdcInstrBack, [this](const platform::Command&) { GoToScreen(kScreenMainMenu); });
    BindCommand(kIdcInstrNext, [this](const platform::Command&) { OnNext(); });
    BindCommand(kIdcInstrTips, [this](const platform::Command&) { ShowHelpPage(kTipsPage); });
    // The range includes its last ID, hence the minus one. Subtracting the base ID turns the
    // command into a zero-based lesson, and the high part of the command tells a double click from
    // a single one.
    BindCommandRange(kIdcInstrItem, kIdcInstrItem + kMenuItemCount - 1,
                     [this](const platform::Command& command) {
                         OnItem(command.id - kIdcInstrItem,
                                command.high == shell::kNotifyMenuItemDoubleClick);
                     });
}

void CLessonMenu::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsLessonsCaption));
    BuildScreenItems(LessonMenuLayout(), nullptr);
    shell::FlushInput();
}

// Shows the introductory title and the recommendation first, then swaps the title and fills the
// items, with PaceStep between the stages. The plan has to be made before any of this, because the
// recommendation, the enabled items and the selected lesson come from it.
void CLessonMenu::StartScreen() {
    BeginScreenPacing(kScreenLessonMenu);
    ShowItem(kIdcInstrTitleFirst);
    PaceStep(20);

    const int count = MenuLessonCount();
    records::CDravimoxDoc* record = RecordOf(this);
    const records::SettingsValues& settings = records::CurrentSettings().m_values;
    drills::LessonMenuInputs inputs;
    // One entry is pushed per lesson even when there is no record; the null test then yields false
    // for both lists. The lists therefore have as many entries as the menu has lessons, and the
    // fill loop below indexes inputs.complete on that footing.
    for (int lesson = 0; lesson < count; ++lesson) {
        inputs.complete.push_back(record && record->IsLessonComplete(lesson));
        inputs.checkPassed.push_back(record && record->UpdateSkillCheckPassed(lesson));
    }
    if (record) {
        inputs.lessonMessage = record->m_lessonMessage;
        inputs.suggestedLesson = record->m_suggestedLesson;
        inputs.remedialLesson = record->m_remedialLesson;
    }
    inputs.inOrderLessons = settings.seqFlags[1] != 0;
    inputs.passedCheckOrder = settings.seqFlags[3] != 0;
    const drills::LessonMenuPlan plan = drills::PlanLessonMenu(inputs);
    m_available = plan.available;
    g_currentLesson = plan.currentLesson;
    // The suggestion is written back only when the plan asks for it, and then to both the
    // suggested and the remedial lesson, so the two agree afterwards. The step choice reads the
    // same two fields.
    if (record && plan.storesSuggestion) {
        record->m_suggestedLesson = plan.suggestion;
        record->m_remedialLesson = plan.suggestion;
    }

    // A negative textLesson means that the message names no lesson; the placeholder is then filled
    // with an empty string and LessonLabel is not called with a bad index.
    std::string text = FilledText(
        plan.textId, plan.textLesson >= 0 ? shell::LessonLabel(plan.textLesson) : std::string());
    if (plan.followingTextId != 0) text += shell::LoadPlainString(plan.followingTextId);
    // The right-click hint goes into the spoken text only; the text on the screen stays without
    // it.
    SetItemTexts(kIdcInstrText, text, text + kRightClickHint);
    ShowItem(kIdcInstrText);
    PaceStep(60);
    HideItem(kIdcInstrTitleFirst);
    ShowItem(kIdcInstrTitle);

    for (int lesson = 0; lesson < count; ++lesson) {
        shell::CMenuItem* item = ItemOf(*this, lesson);
        if (!item) continue;
        std::string name = shell::LessonName(lesson);
        if (lesson == shell::ShiftLessonIndex()) name += " Shift";
        item->SetTexts(name, name);
        item->show();
        item->SetEnabled(m_available[static_cast<size_t>(lesson)] ? 1 : 0);
        item->SetChecked(inputs.complete[static_cast<size_t>(lesson)] ? 1 : 0);
    }
    // Selected silently, since nobody has chosen anything yet. It comes after the fill loop
    // because the sentence below is put together from the item's text.
    SelectLesson(g_currentLesson, false);
    SetItemText(kIdcText4,
                MenuItemText(*this, kIdcInstrItem + g_currentLesson) + kCurrentlySelected);
    ShowItem(kIdcText4);
    EndScreenPacing();
    Trace("ready", {kScreenLessonMenu});
}

// An index outside the menu leaves the current lesson as it was. Whether the lesson is open is not
// tested here: OnItem does that for clicks, and the key path hands m_available to LessonMenuKey.
void CLessonMenu::SelectLesson(int lesson, bool speak) {
    if (lesson < 0 || lesson >= MenuLessonCount()) return;
    g_currentLesson = lesson;
    const std::string spoken = SelectMenuItem(*this, kIdcInstrItem, MenuLessonCount(), lesson);
    if (speak) Speak(spoken);
}

void CLessonMenu::Speak(const std::string& text) { SpeakThroughFirstLabel(*this, text); }

int CLessonMenu::OnScreenKey(int keyCode, int, int) {
    const drills::ChoiceKey choice = drills::LessonMenuKey(
        keyCode, g_currentLesson, m_available, shell::FirstNumberLesson(), m_numberFlag);
    ApplyChoice(
        choice, [this](int lesson) { SelectLesson(lesson, true); }, [this] { OnNext(); },
        [this] { GoToScreen(kScreenMainMenu); });
    return 0;
}

// Closed lessons are ignored. The size test also covers a click before StartScreen has filled
// m_available, when the list is still empty. A single click speaks the item; a double click
// selects it silently, because the screen is left at once.
void CLessonMenu::OnItem(int lesson, bool doubleClick) {
    if (lesson < 0 || static_cast<size_t>(lesson) >= m_available.size() ||
        !m_available[static_cast<size_t>(lesson)])
        return;
    SelectLesson(lesson, !doubleClick);
    if (doubleClick) OnNext();
}

// Sets both key strings before leaving, as the step choice and the lesson screen work from them.
// For lesson 3 the learned keys are those of lessons 0, 1 and 2 joined in order. Lesson 0 has no
// lesson keys, so CLesson::StepCount gives 0 there and step 1 is already the practice words.
void CLessonMenu::OnNext() {
    if (g_currentLesson == 0) {
        g_learnedKeys = std::string(1, kEnterMark);
        g_lessonKeys.clear();
    } else {
        g_learnedKeys.clear();
        for (int lesson = 0; lesson < g_currentLesson; ++lesson)
            g_learnedKeys += shell::LessonKeys(lesson);
        g_lessonKeys = shell::LessonKeys(g_currentLesson);
    }
    GoToScreen(kScreenLessonStep);
}

// The step choice --------------------------------------------------------------------------------

CLessonStep::CLessonStep() {
    BindCommand(kIdcInstrMoreInfo,
                [this](const platform::Command&) { ShowHelpPage(kStepInfoPage); });
    BindCommand(kIdcInstrMovie, [this](const platform::Command&) { PlayScreenMovie(); });
    BindCommand(kIdcInstrBack, [this](const platform::Command&) { GoToScreen(kScreenLessonMenu); });
    // The sub-screen IDs of the lesson screen serve as screen IDs too: CLesson::OnCreate reads its
    // own control ID to find the sub-screen to open with.
    BindCommand(kIdcInstrNext, [this](const platform::Command&) { GoToScreen(kSubGetReady); });
    BindCommand(kIdcInstrTips, [this](const platform::Command&) { ShowHelpPage(kTipsPage); });
    BindCommandRange(kIdcInstrItem, kIdcInstrItem + kStepItemCount - 1,
                     [this](const platform::Command& command) {
                         OnItem(command.id - kIdcInstrItem,
                                command.high == shell::kNotifyMenuItemDoubleClick);
                     });
}

void CLessonStep::OnCreate() {
    SetActivityCaption(FilledText(kIdsLessonCaption, shell::LessonLabel(g_currentLesson)));
    BuildScreenItems(LessonStepLayout(), nullptr);
    shell::FlushInput();
}

void CLessonStep::StartScreen() {
    BeginScreenPacing(kScreenLessonStep);
    const std::vector<std::string> titles = drills::BuildStepTitles(
        LessonTexts(), g_currentLesson, g_lessonKeys, shell::FirstNumberLesson());
    // Titles beyond the seventh have no item and are cut off. The same count is kept in
    // g_lessonStepCount, which CLesson::RecordStep passes on when a step is marked as done.
    m_stepCount = std::min(static_cast<int>(titles.size()), kStepItemCount);
    g_lessonStepCount = m_stepCount;

    records::CDravimoxDoc* record = RecordOf(this);
    drills::StepChoiceInputs inputs;
    inputs.lesson = g_currentLesson;
    inputs.stepCount = m_stepCount;
    inputs.inOrderSteps = records::CurrentSettings().m_values.seqFlags[2] != 0;
    // Without a record the progress fields keep the defaults of StepChoiceInputs, and the plan is
    // made from the lesson, the step count and the setting alone.
    if (record) {
        inputs.progress = record->GetLessonProgress(g_currentLesson);
        inputs.complete = record->IsLessonComplete(g_currentLesson);
        inputs.lessonMessage = record->m_lessonMessage;
        inputs.suggestedLesson = record->m_suggestedLesson;
        inputs.suggestedStep = record->m_suggestedStep;
        inputs.remedialLesson = record->m_remedialLesson;
        inputs.remedialStep = record->m_remedialStep;
    }
    const drills::StepChoicePlan plan = drills::PlanStepChoice(inputs);
    g_currentStep = plan.currentStep;
    m_available = plan.available;

    // Hidden at the start and shown again near the end for the Shift lesson only.
    HideItem(kIdcShiftPicture);
    SetItemText(kIdcInstrText, FilledText(kIdsLessonSelected, shell::LessonLabel(g_currentLesson)));
    ShowItem(kIdcInstrTitleFirst);
    ShowItem(kIdcInstrText);
    PaceStep(60);

    const bool shiftLesson = g_currentLesson == shell::ShiftLessonIndex();
    // Runs over all seven items, not just the steps in use, so that the surplus ones are hidden.
    // With five steps, items 5 and 6 get an empty title and disappear; an empty title within the
    // list hides its item as well.
    for (int step = 0; step < kStepItemCount; ++step) {
        shell::CMenuItem* item = ItemOf(*this, step);
        if (!item) continue;
        const std::string title = step < m_stepCount ? titles[static_cast<size_t>(step)] : "";
        if (title.empty()) {
            item->hide();
            continue;
        }
        const drills::StepItemText text = drills::StepItem(step, title, shiftLesson);
        item->SetTexts(text.display, text.spoken);
        item->show();
        item->SetEnabled(m_available[static_cast<size_t>(step)] ? 1 : 0);
        item->SetChecked(plan.ticked[static_cast<size_t>(step)] ? 1 : 0);
    }
    SelectStep(g_currentStep, false);
    HideItem(kIdcInstrTitleFirst);
    ShowItem(kIdcText2);
    ShowItem(kIdcInstrTitle);
    if (shiftLesson) ShowItem(kIdcShiftPicture);
    SetItemText(kIdcText3, MenuItemText(*this, kIdcInstrItem + g_currentStep) + kCurrentlySelected);
    ShowItem(kIdcText3);
    EndScreenPacing();
    Trace("ready", {kScreenLessonStep});
}

// Uses m_stepCount, so it has an effect only after StartScreen has counted the titles; until then
// every index is rejected.
void CLessonStep::SelectStep(int step, bool speak) {
    if (step < 0 || step >= m_stepCount) return;
    g_currentStep = step;
    const std::string spoken = SelectMenuItem(*this, kIdcInstrItem, m_stepCount, step);
    if (speak) Speak(spoken);
}

void CLessonStep::Speak(const std::string& text) { SpeakThroughFirstLabel(*this, text); }

int CLessonStep::OnScreenKey(int keyCode, int, int) {
    ApplyChoice(
        drills::StepChoiceKey(keyCode, g_currentStep, m_available),
        [this](int step) { SelectStep(step, true); }, [this] { GoToScreen(kSubGetReady); },
        [this] { GoToScreen(kScreenLessonMenu); });
    return 0;
}

void CLessonStep::OnItem(int step, bool doubleClick) {
    if (step < 0 || step >= m_stepCount) return;
    const bool available = m_available[static_cast<size_t>(step)];
    if (doubleClick) {
        if (!available) return;
        g_currentStep = step;
        GoToScreen(kSubGetReady);
        return;
    }
    // The first two steps may always be picked out, so a student sees where a lesson starts.
    if (available || step < 2) SelectStep(step, true);
}

void RegisterLessonChoiceScreens() {
    // First and last ID are the same, so each factory serves a single screen.
    shell::RegisterScreenFactory(kScreenLessonMenu, kScreenLessonMenu,
                                 [](int) { return std::make_unique<CLessonMenu>(); });
    shell::RegisterScreenFactory(kScreenLessonStep, kScreenLessonStep,
                                 [](int) { return std::make_unique<CLessonStep>(); });
}

}  // namespace instruction
