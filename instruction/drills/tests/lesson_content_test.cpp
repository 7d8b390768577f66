// The lessons' own vocabulary: every text of lesson k is typed with the keys of lessons 0 to k
// and the space bar, and every list holds enough to drill from.
#include <gtest/gtest.h>

#include <set>

#include "instruction/drills/lesson_vocabulary.h"
#include "instruction/drills/practice_text.h"
#include "instruction/drills/tests/drills_test_support.h"
#include "platform/core/text_codec.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace drills {
namespace {

// The program's own string loader, so these tests read the texts the lessons draw on and not a
// fixture; an edited string can fail them with no change in code.
const TextSource kTexts = shell::LoadPlainString;

// Longest sentence allowed, counted inclusively: 33 characters pass and 34 fail.
constexpr size_t kLessonLineLength = 33;
constexpr int kFirstShiftChoice = 1;  // the lessons the Shift option can choose
constexpr int kLastShiftChoice = 5;

class LessonContentTest : public ::testing::Test {
  protected:
    // The keys of lessons 0 to lesson and the space bar, in capitals.
    static std::set<char> KeysUpTo(int lesson) {
        // The space bar goes in first because it is allowed from lesson 0 on, whatever the key
        // strings hold.
        std::set<char> keys{' '};
        for (int i = 0; i <= lesson; ++i) {
            // Keys add up from lesson to lesson, so a text of lesson 2 may use those of 0, 1 and
            // 2; the set drops repeats.
            for (char key : shell::LessonKeys(i)) keys.insert(key);
        }
        return keys;
    }

    // Raises the text to capitals because the key set holds capitals, so "Tad" is looked up as T,
    // A and D, and a caller that cares about case must test it separately. Empty text has a check
    // of its own, since the loop would pass it without looking at anything.
    static void ExpectTypedWith(const std::string& text, const std::set<char>& keys, int lesson) {
        EXPECT_FALSE(text.empty()) << "lesson " << lesson;
        for (char c : platform::ToUpperAscii(text)) {
            EXPECT_TRUE(keys.count(c))
                << "lesson " << lesson << ": \"" << text << "\" uses '" << c << "'";
        }
    }

    // Letter lessons come before the number lessons, so a single bound tells them apart.
    static bool IsLetterLesson(int lesson) { return lesson < shell::FirstNumberLesson(); }
};

TEST_F(LessonContentTest, SentencesUseTheLessonsKeysAndFitALessonLine) {
    for (int lesson = 0; lesson < shell::LessonCount(); ++lesson) {
        const std::set<char> keys = KeysUpTo(lesson);
        const std::vector<std::string> sentences = ReadSentences(kTexts, lesson);
        EXPECT_GE(sentences.size(), 9u) << "lesson " << lesson;
        for (const std::string& sentence : sentences) {
            ExpectTypedWith(sentence, keys, lesson);
            EXPECT_LE(sentence.size(), kLessonLineLength) << sentence;
            EXPECT_NE(sentence.front(), ' ') << sentence;
            EXPECT_NE(sentence.back(), ' ') << sentence;
        }
    }
}

TEST_F(LessonContentTest, WordLinesOfTheLetterLessonsHoldThreeWordsOrMore) {
    for (int lesson = 0; lesson < shell::LessonCount(); ++lesson) {
        const std::vector<std::vector<std::string>> lists = ReadWordLists(kTexts, lesson);
        // A number lesson must have no words in its lists. The checks further down require filled
        // lists, so the loop moves on before it reaches them.
        if (!IsLetterLesson(lesson)) {
            for (const auto& list : lists) EXPECT_TRUE(list.empty()) << "lesson " << lesson;
            continue;
        }
        const std::set<char> keys = KeysUpTo(lesson);
        for (size_t i = 0; i < lists.size(); ++i) {
            EXPECT_FALSE(lists[i].empty()) << "lesson " << lesson << " list " << i;
            for (const std::string& line : lists[i]) {
                ExpectTypedWith(line, keys, lesson);
                EXPECT_GE(SplitItems(line).size(), 3u) << line;
            }
        }
        // A repetition types the first three practice words.
        for (unsigned seed = 1; seed <= 50; ++seed) {
            // The draw depends on the seed, so one draw would say little about the lists; fifty
            // seeds try different picks from the same lines.
            EXPECT_GE(MakePracticeLines(lists, testing::SeededRange(seed)).size(), 3u)
                << "lesson " << lesson;
        }
    }
}

TEST_F(LessonContentTest, EveryLessonTheShiftOptionCanChooseHasCapitalisedNames) {
    for (int lesson = kFirstShiftChoice; lesson <= kLastShiftChoice; ++lesson) {
        const std::set<char> keys = KeysUpTo(lesson);
        const std::vector<std::string> lines =
            ReadCountedList(kTexts, LessonBlockId(lesson, kBlockNames), 5);
        size_t names = 0;
        for (const std::string& line : lines) {
            ExpectTypedWith(line, keys, lesson);
            for (const std::string& name : SplitItems(line)) {
                ++names;
                // ExpectTypedWith ignores case, so the capital at the front needs this separate
                // check.
                EXPECT_TRUE(name.front() >= 'A' && name.front() <= 'Z') << name;
            }
        }
        // Names are counted over all lines of the lesson, so three lines of one name do as well as
        // one line of three.
        EXPECT_GE(names, 3u) << "lesson " << lesson;
    }
}

TEST_F(LessonContentTest, EveryNewLetterKeyHasChainsAndPairsOfItsOwn) {
    // Ends at the first number lesson, where IsLetterLesson turns false.
    for (int lesson = 1; IsLetterLesson(lesson); ++lesson) {
        const std::set<char> keys = KeysUpTo(lesson);
        const std::string newKeys = shell::LessonKeys(lesson);
        std::set<std::string> stepItems;
        // Steps count from 1 and the key string from 0, hence the step - 1 below: with new keys
        // "IT." step 3 teaches the full stop.
        for (size_t step = 1; step <= newKeys.size(); ++step) {
            // The items are in lower case while the lesson's keys are in capitals, so the key is
            // lowered before it is searched for.
            const char key = platform::ToLowerAscii(newKeys[step - 1]);
            for (int id : {StepChainsId(lesson, static_cast<int>(step)),
                           StepPairsId(lesson, static_cast<int>(step))}) {
                const std::vector<std::string> items = SplitItems(kTexts(id));
                EXPECT_GE(items.size(), 4u) << "lesson " << lesson << " string " << id;
                for (const std::string& item : items) {
                    ExpectTypedWith(item, keys, lesson);
                    EXPECT_EQ(item.size(), 2u) << item;
                    EXPECT_EQ(item, platform::ToLowerAscii(item)) << item;
                    EXPECT_NE(item.find(key), std::string::npos) << item << " for " << key;
                    stepItems.insert(item);
                }
            }
        }
        // The lesson's letter-pair list holds each step's items once, as two letters and a
        // space per item.
        const std::string pairList = LetterPairList(kTexts, lesson);
        const std::vector<std::string> listed = SplitItems(pairList);
        // Compared as sets, so the order of the items in the list is free.
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), stepItems)
            << "lesson " << lesson;
        // The sets would hide an item listed twice; equal counts rule that out.
        EXPECT_EQ(listed.size(), stepItems.size()) << "lesson " << lesson;
        // Items of two letters with one space between them take 3n - 1 characters: four items take
        // 11, and 11 + 1 = 3 * 4. A doubled, leading or trailing space breaks the equation.
        EXPECT_EQ(pairList.size() + 1, 3 * listed.size()) << "lesson " << lesson;
        EXPECT_GE(SplitItems(kTexts(LessonBlockId(lesson, kBlockAllChains))).size(), 4u);
        EXPECT_GE(SplitItems(kTexts(LessonBlockId(lesson, kBlockAllPairs))).size(), 4u);
    }
}

}  // namespace
}  // namespace drills
