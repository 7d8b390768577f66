// The layout tables of the lesson screens: the sub-screens of the lesson screen (the keyboard
// fills the lower part of the view, so their panel is short), the lesson menu, the step choice
// and the practice sentences. Each for the 640 x 480 display and for larger ones.
#pragma once

#include "resources/ids/controls.h"
#include "shell/screens/screen_item.h"

namespace instruction {

// Controls of the lesson screens besides the shared ones.
inline constexpr int kIdcText2 = 26207;
inline constexpr int kIdcText3 = 26208;
inline constexpr int kIdcText4 = 26209;
inline constexpr int kIdcShiftPicture = 26224;
inline constexpr int kIdcKeyLine = 26226;  // the slide bar naming the key to strike
inline constexpr int kIdcHiddenItem = 26260;
inline constexpr int kDrillLineCount = 6;   // word lines side by side on a key drill
inline constexpr int kWordLineCount = 3;    // on the words and the Shift introduction
inline constexpr int kFingerCellCount = 9;  // the warm-up's cells, 26227 to 26235
inline constexpr int kMenuItemCount = 12;
inline constexpr int kStepItemCount = 7;
inline constexpr int kSentenceLineCount = 3;

// The sub-screens of the lesson screen.
inline constexpr int kSubGetReady = 5141;
inline constexpr int kSubWarmUp = 5142;
inline constexpr int kSubLetterIntroduction = 5143;
inline constexpr int kSubShiftIntroduction = 5144;
inline constexpr int kSubNewKey = 5145;
inline constexpr int kSubStretchBreak = 5146;
inline constexpr int kSubPracticeWords = 5147;
inline constexpr int kSubStepFinished = 5148;
inline constexpr int kSubRemedial = 5149;
inline constexpr int kSubCheckDrillEnd = 5150;

// The table of a sub-screen for the display in use (the get-ready table for an ID that is
// none of them).
shell::ScreenTable LessonLayout(int subScreen);
shell::ScreenTable LessonMenuLayout();
shell::ScreenTable LessonStepLayout();
shell::ScreenTable SentencesLayout();

}  // namespace instruction
