/*
 * Turns numbered texts into the word lists, hints and step titles of the lessons, and holds the
 * small string helpers the drills share. LessonBlockId maps a lesson and an offset to a string ID,
 * and the list readers fetch through the caller's TextSource with it. Counted lists go through
 * ReadCountedList, which bounds the count before it reads an entry. Anchor hints start from ID
 * bases of their own and join a code string to a template text.
 */
#include "instruction/drills/lesson_vocabulary.h"

#include <algorithm>
#include <cstdlib>

#include "resources/ids/strings.h"

namespace drills {

namespace {

// Sentences may fill the block from +651 up to its end.
constexpr int kMaxSentences = kLessonBlockSize - kBlockSentences - 1;
// A word list has its count at +30 and its lines from +31 to +79, so 49 lines fit before the next
// list's count at +80.
constexpr int kMaxWordLines = kBlockWordListStep - 1;

// The decimal count at the start of an entry (0 when it holds none).
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// A code string holds two characters per key, a template digit and the key to name. With codes
// "1f3j" and keyIndex 1, at is 2, so template templateBase + 3 is read and its first "#" becomes
// "j".
std::string Hint(const TextSource& texts, int codesId, int templateBase, int keyIndex) {
    if (keyIndex < 0) return {};
    const std::string codes = texts(codesId);
    const size_t at = static_cast<size_t>(keyIndex) * 2;
    // Testing at + 1 also rejects a digit at the end of the string that has no key after it.
    if (at + 1 >= codes.size() || codes[at] < '0' || codes[at] > '9') return {};
    std::string hint = texts(templateBase + (codes[at] - '0'));
    const char key = codes[at + 1];
    if (key == '#') return hint;
    const size_t mark = hint.find('#');
    if (mark != std::string::npos) hint.replace(mark, 1, 1, key);
    return hint;
}

}  // namespace

int LessonBlockId(int lesson, int offset) {
    return kIdsLessonBlockFirst + kLessonBlockSize * lesson + offset;
}

// Step 1 reads +11 and +12, step 4 +23 and +24. Step 5 would reach +27 and +28, the entries
// LetterPairList reads for the whole lesson.
int StepChainsId(int lesson, int step) { return LessonBlockId(lesson, 7 + 4 * step); }
int StepPairsId(int lesson, int step) { return LessonBlockId(lesson, 8 + 4 * step); }

std::vector<std::string> ReadCountedList(const TextSource& texts, int countId, int maxCount) {
    // Text without a leading number counts as 0 and gives an empty list.
    const long count = std::clamp(LeadingNumber(texts(countId)), 0L, long{maxCount});
    std::vector<std::string> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) entries.push_back(texts(countId + i));
    return entries;
}

std::vector<std::vector<std::string>> ReadWordLists(const TextSource& texts, int lesson) {
    std::vector<std::vector<std::string>> lists;
    for (int i = 0; i < kBlockWordLists; ++i) {
        lists.push_back(ReadCountedList(
            texts, LessonBlockId(lesson, kBlockWords + kBlockWordListStep * i), kMaxWordLines));
    }
    return lists;
}

std::vector<std::string> ReadSentences(const TextSource& texts, int lesson) {
    return ReadCountedList(texts, LessonBlockId(lesson, kBlockSentences), kMaxSentences);
}

std::string LetterPairList(const TextSource& texts, int lesson) {
    return texts(LessonBlockId(lesson, kBlockAllChains)) + " " +
           texts(LessonBlockId(lesson, kBlockAllPairs));
}

std::vector<std::string> SplitItems(std::string_view text) {
    std::vector<std::string> items;
    size_t at = 0;
    while (at < text.size()) {
        // The last item has no space after it, so npos is cut to the text's length; at then passes
        // the end and the loop stops. In a run of spaces end equals at, and nothing is added.
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) items.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return items;
}

int CountOccurrences(std::string_view text, std::string_view part) {
    // An empty part would match at every position without moving at, and the loop would not end.
    if (part.empty()) return 0;
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains from cannot be
    // replaced again without end.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string AnchorHint(const TextSource& texts, int lesson, int keyIndex) {
    return Hint(texts, kIdsAnchorCodesFirst + lesson, kIdsAnchorTemplateBase, keyIndex);
}

std::string AnchorHint2(const TextSource& texts, int lesson, int keyIndex) {
    return Hint(texts, kIdsAnchorCodes2First + lesson, kIdsAnchorTemplate2Base, keyIndex);
}

std::vector<std::string> BuildStepTitles(const TextSource& texts, int lesson,
                                         std::string_view lessonKeys, int firstNumberLesson) {
    // The index in this list is the step number: with two new keys, step 0 is the warm-up, 1 and 2
    // the keys, 3 the words or numbers and 4 the sentences.
    std::vector<std::string> titles;
    titles.push_back(texts(lesson == 0 ? kIdsStepLetterIntroduction : kIdsStepWarmUp));
    const std::string learn = texts(kIdsStepLearnKey);
    for (char key : lessonKeys) {
        std::string title = learn;
        const size_t mark = title.find("^0");
        if (mark != std::string::npos) title.replace(mark, 2, 1, key);
        titles.push_back(std::move(title));
    }
    titles.push_back(
        texts(lesson < firstNumberLesson ? kIdsStepPracticeWords : kIdsStepPracticeNumbers));
    titles.push_back(texts(kIdsStepPracticeSentences));
    return titles;
}

std::string BuildStepTitle(const TextSource& texts, int lesson, std::string_view lessonKeys,
                           int firstNumberLesson, int step) {
    const std::vector<std::string> titles =
        BuildStepTitles(texts, lesson, lessonKeys, firstNumberLesson);
    if (step < 0 || static_cast<size_t>(step) >= titles.size()) return {};
    return titles[static_cast<size_t>(step)];
}

}  // namespace drills
