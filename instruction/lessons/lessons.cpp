/*
 * Makes the lesson pictures, typing lines and screens known to the shell in one call, so a caller
 * needs no knowledge of the separate registrations.
 */
#include "instruction/lessons/lessons.h"

#include "instruction/lessons/lesson_art.h"
#include "instruction/lessons/lesson_menu.h"
#include "instruction/lessons/lesson_screen.h"
#include "instruction/lessons/more_practice.h"
#include "shell/typing/typing_lines.h"

namespace instruction {

void RegisterLessons() {
    RegisterLessonPictures();
    shell::RegisterTypingLines();
    RegisterLessonChoiceScreens();
    RegisterLessonScreen();
    RegisterSentencesScreen();
}

}  // namespace instruction
