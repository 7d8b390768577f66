/*
 * Defines the values shared by the lesson screens and resets only the remedial count, the finished
 * flag and the warm-up offer, leaving texts and keys alone.
 */
#include "instruction/state/lesson_state.h"

namespace instruction {

std::string g_lessonKeys;
std::string g_learnedKeys;
std::string g_troubleDrill;
unsigned char g_lessonFinished = 0;
unsigned char g_offerWarmUp = 1;
int g_homeKeyIndex = 0;
std::string g_repeatText;
std::string g_spelledText;
std::string g_nextKeyText;
int g_morePracticeRepeats = 0;
int g_morePracticeMaxRepeats = 1;

void ResetLessonState() {
    g_morePracticeRepeats = 0;
    g_lessonFinished = 0;
    g_offerWarmUp = 1;
}

}  // namespace instruction
