/*
 * Supplies the lesson screens with the settings, texts, random draws and speech they share. Most
 * helpers are thin adapters: they read the current settings or the string table afresh on each
 * call and keep nothing themselves. The exception is the random source, a single function object
 * shared by its callers. Speech and the screen timer's period both hang on the same test for
 * automatic speech, so the two stay in step.
 */
#include "instruction/lessons/lesson_support.h"

#include <algorithm>

#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/core/trace.h"
#include "platform/ui/keys.h"
#include "records/records_globals.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {

namespace {
constexpr int kKeyTab = 9;
}  // namespace

// One millisecond rather than a full second when nothing is read aloud, so the first tick comes
// almost at once and the same timer path serves both cases.
int ScreenTimerPeriod() { return IsAutomaticSpeech() ? 1000 : 1; }

// The walk starts at the screen itself and climbs parent by parent to the nearest view. A null
// screen skips the loop and gives null.
records::CDravimoxDoc* RecordOf(const QWidget* screen) {
    for (const QWidget* widget = screen; widget; widget = widget->parentWidget()) {
        if (const auto* view = dynamic_cast<const shell::CDravimoxView*>(widget))
            return view->GetDocument();
    }
    return nullptr;
}

// An index past the end reads as the last level: with three levels, a stored 5 becomes 2.
const records::ChallengeLevel& LevelInForce() {
    const records::CConfigDoc& settings = records::CurrentSettings();
    // No level offered (-1) reads as the first level.
    const int level = std::clamp(settings.m_currentLevel, 0,
                                 static_cast<int>(settings.m_values.levels.size()) - 1);
    return settings.m_values.levels[static_cast<size_t>(level)];
}

int PracticeAmount() { return LevelInForce().practice; }

bool IsAutomaticSpeech() {
    return shell::IsSpeechAvailable() && shell::GetSpeechMode() == shell::kSpeechModeAutomatic;
}

std::string FilledText(int stringId, const std::string& first, const std::string& second,
                       const std::string& third) {
    // The values are handed over in one call and filled in by the next, so the two calls must stay
    // together and in this order.
    std::string text = shell::LoadPlainString(stringId);
    shell::SetPlaceholders(first, second, third);
    shell::FillPlaceholders(text);
    return text;
}

drills::TextSource LessonTexts() {
    return [](int id) { return shell::LoadPlainString(id); };
}

// Returned by mutable reference to a static, so a generator assigned here stays in use for later
// draws until it is replaced.
drills::RandomRange& LessonRandom() {
    static drills::RandomRange random = [](int low, int high) {
        return shell::RandomInRange(low, high);
    };
    return random;
}

std::vector<std::string> AllLessonKeys() {
    std::vector<std::string> keys;
    for (int lesson = 0; lesson < shell::LessonCount(); ++lesson)
        keys.push_back(shell::LessonKeys(lesson));
    return keys;
}

std::string StepTitle(int step) {
    return drills::BuildStepTitle(LessonTexts(), g_currentLesson, g_lessonKeys,
                                  shell::FirstNumberLesson(), step);
}

// Item IDs must run consecutively: with firstId 200 and chosen 2, item 202 is selected. An ID
// without a menu item is skipped, and a chosen index outside the range deselects everything.
std::string SelectMenuItem(const QWidget& panel, int firstId, int count, int chosen) {
    std::string spoken;
    for (int i = 0; i < count; ++i) {
        auto* item = dynamic_cast<shell::CMenuItem*>(platform::FindItemById(&panel, firstId + i));
        if (!item) continue;
        item->SetSelected(i == chosen ? 1 : 0);
        if (i == chosen) spoken = shell::CMenuItem::NamePunctuation(item->SpokenText());
    }
    return spoken;
}

std::string MenuItemText(const QWidget& panel, int id) {
    const auto* item = dynamic_cast<const shell::CMenuItem*>(platform::FindItemById(&panel, id));
    return item ? item->Caption() : std::string();
}

bool IsEditingKey(int key) {
    switch (key) {
        case platform::kKeyBackspace:
        case kKeyTab:
        case platform::kKeyEnd:
        case platform::kKeyLeft:
        case platform::kKeyRight:
        case platform::kKeyUp:
        case platform::kKeyDown:
            return true;
        default:
            return false;
    }
}

void SpeakThroughFirstLabel(const shell::CTVCScreen& screen, const std::string& text) {
    if (!IsAutomaticSpeech() || text.empty()) return;
    // Null entries are passed over and the loop ends after the first real label, so the text is
    // spoken once.
    for (QWidget* element : screen.List(shell::CTVCScreen::kListSpeakText)) {
        if (!element) continue;
        static_cast<shell::CSpeakText*>(element)->Speak(text);
        return;
    }
}

void Trace(std::string_view kind, std::initializer_list<int> values) {
    if (!platform::IsTracing()) return;
    std::string detail;
    // The blank goes before each value but the first: 3 and 4 give "3 4".
    for (int value : values) detail += (detail.empty() ? "" : " ") + std::to_string(value);
    platform::TraceLine(kind, detail);
}

}  // namespace instruction
