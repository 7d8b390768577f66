// What the lesson screens share: the record of the view they live in, the challenge level in
// force, automatic speech, filled texts, the texts and random draws the drill rules take, the
// screen timer and the trace a driving script waits on.
#pragma once

#include <QWidget>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "instruction/drills/lesson_vocabulary.h"
#include "records/config_doc.h"

namespace records {
class CDravimoxDoc;
}
namespace shell {
class CTVCScreen;
}

namespace instruction {

// The screens' one timer: it waits for running speech, then reveals what was held back.
inline constexpr int kScreenTimer = 100;
// Its period: a second under automatic speech (the instruction is read first), else at once.
int ScreenTimerPeriod();

// The open student record of the view the screen lives in; null when there is none.
records::CDravimoxDoc* RecordOf(const QWidget* screen);

// The challenge level in force, and its practice amount (0 light, 1 medium, 2 heavy).
const records::ChallengeLevel& LevelInForce();
int PracticeAmount();

// Speech is available and automatic.
bool IsAutomaticSpeech();

// The text of the string (without its light markup) with "^0" to "^2" filled.
std::string FilledText(int stringId, const std::string& first = {}, const std::string& second = {},
                       const std::string& third = {});

// The string table as the drill rules read it.
drills::TextSource LessonTexts();
// The random draws of the drills: the program's generator; tests may put a seeded one here.
drills::RandomRange& LessonRandom();

// The keys of every lesson, by lesson index.
std::vector<std::string> AllLessonKeys();
// The title of a step of the current lesson.
std::string StepTitle(int step);

// The choice screens' items: every one of count items from firstId deselected, the chosen one
// selected. Returns what the chosen one speaks (empty when there is none).
std::string SelectMenuItem(const QWidget& panel, int firstId, int count, int chosen);
// The text of a menu item; empty when there is none.
std::string MenuItemText(const QWidget& panel, int id);

// Backspace, Tab, End and the arrows: the lines of words and sentences take none of them.
bool IsEditingKey(int key);

// Speaks the text through the screen's first talking label, under automatic speech only.
void SpeakThroughFirstLabel(const shell::CTVCScreen& screen, const std::string& text);

// One line of the trace a driving script waits on: the kind and the values, blank-separated.
void Trace(std::string_view kind, std::initializer_list<int> values);

}  // namespace instruction
