/*
 * Reads lesson and level texts from the string table by adding a 0-based index to the first id of
 * a range, and counts and positions by parsing a string as a number. The index is not checked
 * here, so callers must keep it below the matching count.
 */
#include "shell/utility/vocabulary.h"

#include "records/records_globals.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace shell {

namespace {

// An id without text gives 0, since TextToLong finds no digits in the empty string.
int NumberIn(int stringId) { return static_cast<int>(TextToLong(LoadPlainString(stringId))); }

}  // namespace

int LessonCount() { return NumberIn(kIdsLessonCount); }
std::string LessonKeys(int index) { return LoadPlainString(kIdsLessonKeysFirst + index); }
std::string LessonName(int index) { return LoadPlainString(kIdsLessonNameFirst + index); }
std::string LessonLabel(int index) { return LoadPlainString(kIdsLessonLabelFirst + index); }
int LevelCount() { return NumberIn(kIdsLevelCount); }
std::string LevelKeys(int index) { return LoadPlainString(kIdsLevelKeysFirst + index); }
std::string LevelName(int index) { return LoadPlainString(kIdsLevelNameFirst + index); }
std::string LevelLabel(int index) { return LoadPlainString(kIdsLevelLabelFirst + index); }
std::string ActivityName(int index) { return LoadPlainString(kIdsActivityNameFirst + index); }
// Stored 1-based: "5" gives index 4, and a missing string gives -1.
int FirstNumberLevel() { return NumberIn(kIdsFirstNumberLevel) - 1; }
bool IsLevelCount(int index) { return index == LevelCount(); }
int FirstNumberLesson() { return NumberIn(kIdsFirstNumberLesson) - 1; }
int EndOfNumberLessons() { return NumberIn(kIdsEndOfNumberLessons) - 1; }
// The settings store the Shift lesson 1-based ("With what lesson should the Shift key be
// taught?").
int ShiftLessonIndex() { return records::CurrentSettings().m_values.caseOption[1] - 1; }

}  // namespace shell
