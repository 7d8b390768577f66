// The lesson and level vocabulary lists, read from fixed ranges of the string table (an
// index counts from 0; every text without its light markup).
#pragma once

#include <string>

namespace shell {

int LessonCount();
std::string LessonKeys(int index);
std::string LessonName(int index);
std::string LessonLabel(int index);
int LevelCount();
std::string LevelKeys(int index);
std::string LevelName(int index);
std::string LevelLabel(int index);
// 0 "Typing Tests", 1 "Free Typing".
std::string ActivityName(int index);
// The index of the first number level.
int FirstNumberLevel();
bool IsLevelCount(int index);
// The index of the first number lesson, and one past the last number lesson.
int FirstNumberLesson();
int EndOfNumberLessons();
// The index of the lesson that teaches the Shift key, from the settings in force; lessons
// and levels below it are typed without regard to letter case.
int ShiftLessonIndex();

}  // namespace shell
