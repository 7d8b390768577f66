#include "shell/utility/vocabulary.h"

#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace shell {

namespace {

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
int FirstNumberLevel() { return NumberIn(kIdsFirstNumberLevel) - 1; }
bool IsLevelCount(int index) { return index == LevelCount(); }

}  // namespace shell
