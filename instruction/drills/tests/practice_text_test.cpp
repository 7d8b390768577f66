/*
 * Checks how practice texts are made from keys, word lists and seeds, and how they are put into
 * words for speech. Fixed results are compared exactly, including the blanks in spoken text.
 * Random picks take a range built from a seed, so those tests run over many seeds and assert only
 * what must hold for each draw: how many words come, which list they come from and which
 * characters they use. Empty and damaged inputs are tried beside the normal ones and must give
 * empty results.
 */
#include "instruction/drills/practice_text.h"

#include <gtest/gtest.h>

#include <set>

#include "instruction/drills/finger_tables.h"
#include "instruction/drills/tests/drills_test_support.h"

namespace drills {
namespace {

TEST(PracticeTextTest, WarmUpLengthByPracticeAmountAndPhase) {
    struct Row {
        int amount;
        int phase0;
        int phase1;
    };
    // Amounts 0 to 2 scale the length: 27 times amount + 1 in phase 0 and 40 times amount + 1 in
    // phase 1, so amount 1 gives 54 and 80. Amounts outside that range, 3 and -1, give 120 in both
    // phases.
    const Row kRows[] = {{0, 27, 40}, {1, 54, 80}, {2, 81, 120}, {3, 120, 120}, {-1, 120, 120}};
    for (const Row& row : kRows) {
        EXPECT_EQ(WarmUpLength(row.amount, 0), row.phase0) << row.amount;
        EXPECT_EQ(WarmUpLength(row.amount, 1), row.phase1) << row.amount;
    }
}

TEST(PracticeTextTest, NextWarmUpKeyNamesItsCellAndWhatIsSpokenAgain) {
    // Each entry is an index into the keys of the row. In "ASDF JKL;" 4 is the space and 8 the
    // semicolon; 9 is one past the end, and -1 lies before the start.
    const std::vector<int> drill{4, 8, 2, 9, -1};
    struct Row {
        int position;
        std::string_view keys;
        char key;
        // The cell belongs to the key and not to its index in the string: the full stop is index 2
        // of "IT." but cell 7, and the comma is index 4 of "ASDF," but cell 6.
        int cell;
        const char* cellText;
        // Differs from cellText where a sign has a name to be spoken: the cell shows "." while the
        // repeat says "period". The semicolon keeps its sign in both.
        const char* repeatText;
    };
    const Row kRows[] = {
        {0, "ASDF JKL;", ' ', 4, "Space", "space"},
        {1, "ASDF JKL;", ';', 8, ";", ";"},
        {2, "ASDF JKL;", 'D', 2, "D", "D"},
        {3, "ASDF JKL;", 'A', 0, "A", "A"},  // a symbol beyond the keys takes the first key
        {4, "ASDF JKL;", 'A', 0, "A", "A"},  // so does a negative one
        {9, "ASDF JKL;", 'A', 0, "A", "A"},  // and a position beyond the drill
        {2, "IT.", '.', 7, ".", "period"},
        {0, "ASDF,", ',', 6, ",", "comma"},
        {1, "?", '?', kNoFingerCell, "?", "?"},  // no cell shows it
    };
    for (const Row& row : kRows) {
        const std::optional<WarmUpKey> next = NextWarmUpKey(drill, row.position, row.keys);
        // Must stop the test here, because the lines below read through the optional.
        ASSERT_TRUE(next) << row.position;
        EXPECT_EQ(next->key, row.key) << row.position;
        EXPECT_EQ(next->cell, row.cell) << row.position;
        EXPECT_EQ(next->cellText, row.cellText) << row.position;
        EXPECT_EQ(next->repeatText, row.repeatText) << row.position;
    }
    // Index 1 of "GY," is Y and index 2 is the comma, which is again given by its name.
    EXPECT_EQ(NextWarmUpKey(std::vector<int>{1, 0}, 0, "GY,")->repeatText, "Y");
    EXPECT_EQ(NextWarmUpKey(std::vector<int>{2}, 0, "GY,")->repeatText, "comma");
    // Without keys there is no first key to fall back on, so the result is empty even for a valid
    // position.
    EXPECT_FALSE(NextWarmUpKey(drill, 0, ""));
}

TEST(PracticeTextTest, DescribeNextKeysSpeaksKeysByName) {
    struct Row {
        char next;
        // No value means that no key follows, and only the next key is spoken.
        std::optional<char> after;
        const char* spoken;
    };
    const Row kRows[] = {
        {'a', std::nullopt, "eh"},      {'a', 's', "eh S"},
        {' ', std::nullopt, " space "}, {'d', ' ', "D space "},
        {' ', 'k', " space K"},         {',', 'g', " comma  G"},
        {'-', '2', " hyphen  2"},       {'.', std::nullopt, " period "},
        {';', 'a', " semi-colon  eh"},  {'Q', 'z', "Q Z"},
    };
    for (const Row& row : kRows) {
        // The blanks are part of the result. A comma before G leaves two blanks between them, but
        // a space before K only one. The letter A is written "eh" in either position, and capitals
        // and small letters are spoken alike.
        EXPECT_EQ(DescribeNextKeys(row.next, row.after), row.spoken) << row.next;
    }
}

TEST(PracticeTextTest, SpellWordNamesCapitalsOnceShiftIsTaught) {
    // The text starts with one blank and each letter is followed by a comma and a blank, the last
    // one too.
    EXPECT_EQ(SpellWord("dog", false), " D, O, G, ");
    EXPECT_EQ(SpellWord("Sad", false), " S, eh, D, ");
    // With the flag set, a capital is announced before its letter and brings a blank of its own,
    // hence two blanks at the start. Without it, the S of "Sad" is spoken like any other letter.
    EXPECT_EQ(SpellWord("Sad", true), "  capital S, eh, D, ");
    EXPECT_EQ(SpellWord("Amy", true), "  capital eh, M, Y, ");
    // An empty word still gives the leading blank, so the result is not empty.
    EXPECT_EQ(SpellWord("", true), " ");
}

TEST(PracticeTextTest, PracticeWordsAndChainItemsDrawFromTheirItems) {
    const std::vector<std::string> names{"Tad Sid Lisa", "Kit Jill"};
    const std::set<std::string> allNames{"Tad", "Sid", "Lisa", "Kit", "Jill"};
    // Two hundred seeds, since a rule such as "neighbours differ" could hold by chance in a single
    // draw.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const std::vector<std::string> words = PickPracticeWords(names, testing::SeededRange(seed));
        // Stops on a wrong count, because the lines below index the words.
        ASSERT_EQ(words.size(), 3u);
        for (const std::string& word : words) EXPECT_TRUE(allNames.count(word)) << word;
        // Only neighbours are required to differ; the first and third word may be the same name.
        EXPECT_NE(words[0], words[1]);
        EXPECT_NE(words[1], words[2]);

        const std::vector<std::string> items =
            PickChainItems("if is ai", testing::SeededRange(seed));
        // Four items drawn from three must repeat at least one, so no rule against repeats is
        // checked here.
        ASSERT_EQ(items.size(), 4u);
        for (const std::string& item : items)
            EXPECT_TRUE(item == "if" || item == "is" || item == "ai");
    }
    // A damaged list: no names, no items, nothing drawn.
    EXPECT_TRUE(PickPracticeWords({}, testing::SeededRange(1)).empty());
    // Lines are present but hold no names; the picker has to give up rather than look for a word
    // that is not there.
    EXPECT_TRUE(
        PickPracticeWords(std::vector<std::string>{"", " "}, testing::SeededRange(1)).empty());
    EXPECT_TRUE(PickChainItems("", testing::SeededRange(1)).empty());
}

TEST(PracticeTextTest, DrillLinesAlternateTheItemWithTheKeyAndItsHomeKey) {
    const std::array<DrillLine, 6> lines = SetDrillLines("IF", 'I');
    // Even lines hold the item and odd lines the key with its home key, so the step of two checks
    // three such pairs. The display is in small letters, while the spoken form names each letter
    // as a capital.
    for (size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i].display, "if");
        EXPECT_EQ(lines[i].spoken, "I F");
        EXPECT_EQ(lines[i + 1].display, "ik");
        EXPECT_EQ(lines[i + 1].spoken, "I K");
    }
    // The comma's home key is K, so the second line reads ",k", with the new key first.
    const std::array<DrillLine, 6> comma = SetDrillLines("k,", ',');
    EXPECT_EQ(comma[0].spoken, "K  comma ");
    EXPECT_EQ(comma[1].display, ",k");
    // A is a home key itself and is paired with itself.
    EXPECT_EQ(KeyWithHomeKey('A'), "aa");
    EXPECT_EQ(HomeKeyPair('k', 'i'), "ik");
    EXPECT_EQ(HomeKeyPair('i', 'k'), "ik");
}

TEST(PracticeTextTest, PracticeLinesOfThreeWordLinesGiveFourWordsFromTheListsInTurn) {
    const std::vector<std::vector<std::string>> lists{
        {"as ask asks", "ad add adds"}, {"sit sat set"}, {"nod not nor", "rod rot"}};
    for (unsigned seed = 1; seed <= 500; ++seed) {
        const std::vector<std::string> words = MakePracticeLines(lists, testing::SeededRange(seed));
        // Stops on a wrong count before the four words are indexed. The lists are taken in turn,
        // so the words come from lists one, two, three and one again.
        ASSERT_EQ(words.size(), 4u) << seed;
        EXPECT_TRUE(words[0] == "as" || words[0] == "ask" || words[0] == "asks" ||
                    words[0] == "ad" || words[0] == "add" || words[0] == "adds")
            << words[0];
        EXPECT_TRUE(words[1] == "sit" || words[1] == "sat" || words[1] == "set") << words[1];
        // The letter o appears in each word of the third list and in no word of the other two, so
        // it is enough to tell the list.
        EXPECT_NE(words[2].find('o'), std::string::npos) << words[2];  // the third list
        EXPECT_NE(words[3].find('a'), std::string::npos) << words[3];  // the first again
    }
}

TEST(PracticeTextTest, PracticeLinesSkipMissingListsAndEndOnAnyLists) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> lists;
        // Expected number of words. It depends on how long the lines are: lines of three words
        // give four, a line of ten gives one, and lines of one or two give seven.
        size_t words;
    };
    const Case kCases[] = {
        // The home-row lesson has only its first list: every word comes from it.
        {"first list only", {{"a sad lad", "all lads fall"}, {}, {}}, 4},
        {"no list", {{}, {}, {}}, 0},
        {"empty lines", {{"", " "}, {}, {" "}}, 0},
        // One-word lines pass over no word: seven words are drawn, no more.
        {"one-word lines", {{"dad"}, {"lad"}, {}}, 7},
        {"two-word lines", {{"a lad"}, {"a dad"}, {"as ad"}}, 7},
        {"long line", {{"a b c d e f g h i j"}, {}, {}}, 1},
    };
    for (const Case& c : kCases) {
        const std::vector<std::string> words = MakePracticeLines(c.lists, testing::SeededRange(7));
        EXPECT_EQ(words.size(), c.words) << c.name;
        // An empty word would mean that a blank line or an empty list was drawn from.
        for (const std::string& word : words) EXPECT_FALSE(word.empty()) << c.name;
    }
    for (unsigned seed = 1; seed <= 100; ++seed) {
        // With two of the three lists empty, each pick has to come from the first, whatever the
        // seed.
        for (const std::string& word :
             MakePracticeLines(kCases[0].lists, testing::SeededRange(seed))) {
            EXPECT_TRUE(word == "a" || word == "sad" || word == "lad" || word == "all" ||
                        word == "lads" || word == "fall")
                << word;
        }
    }
}

TEST(PracticeTextTest, NumberEntriesUseOnlyTheLessonsDigits) {
    struct Row {
        // Counted from 0 among the number lessons, not among all lessons.
        int lesson;
        std::string_view digits;
        // The sign an entry may start with: the pound sign for the first two number lessons, the
        // minus for the third.
        char lead;
    };
    const Row kRows[] = {{0, "319", '\xA3'}, {1, "3194570", '\xA3'}, {2, "3194570268", '-'}};
    for (const Row& row : kRows) {
        // Both sets collect over all thousand seeds, so that the checks after the loop can tell
        // whether the sign and each digit ever turned up.
        std::set<char> leadsSeen;
        std::set<char> digitsSeen;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            const std::vector<std::string> entries =
                MakeNumberEntries(row.lesson, testing::SeededRange(seed));
            ASSERT_EQ(entries.size(), 7u);
            for (const std::string& entry : entries) {
                // The sign is optional, so it is taken off before the digits are counted and
                // looked up.
                const bool led = entry.front() == row.lead;
                const std::string number = led ? entry.substr(1) : entry;
                if (led) leadsSeen.insert(entry.front());
                // An entry with a minus has exactly two digits; one with a pound sign or no sign
                // may have two or three.
                if (row.lead == '-' && led) {
                    EXPECT_EQ(number.size(), 2u) << entry;
                } else {
                    EXPECT_TRUE(number.size() == 2 || number.size() == 3) << entry;
                }
                for (char digit : number) {
                    EXPECT_NE(row.digits.find(digit), std::string_view::npos) << entry;
                    digitsSeen.insert(digit);
                }
                // Each lesson has one kind of sign, so the other must not appear anywhere in the
                // entry.
                EXPECT_EQ(entry.find(row.lead == '-' ? '\xA3' : '-'), std::string::npos) << entry;
            }
        }
        // Exactly one sign seen means that signed entries do occur; zero would mean they never
        // did.
        EXPECT_EQ(leadsSeen.size(), 1u) << row.lesson;
        // No digit is repeated in the strings above, so equal counts mean that each permitted
        // digit was drawn at least once.
        EXPECT_EQ(digitsSeen.size(), row.digits.size()) << row.lesson;
    }
    // Number lessons run from 0 to 2 here; one step outside on either side gives no entries.
    EXPECT_TRUE(MakeNumberEntries(3, testing::SeededRange(1)).empty());
    EXPECT_TRUE(MakeNumberEntries(-1, testing::SeededRange(1)).empty());
}

TEST(PracticeTextTest, ChainItemsForARemedialDrillRepeatTheEntry) {
    // The result is cut or filled to six items: the entry has eight, so its last two are left out.
    EXPECT_EQ(AppendChainItems("if is ai fi si di ti lt"),
              (std::vector<std::string>{"if", "is", "ai", "fi", "si", "di"}));
    // Four items are too few, so the entry starts again from its first item to reach six.
    EXPECT_EQ(AppendChainItems("ki il ji li"),
              (std::vector<std::string>{"ki", "il", "ji", "li", "ki", "il"}));
    EXPECT_EQ(AppendChainItems("ok"), std::vector<std::string>(6, "ok"));
    // With nothing to repeat the result stays empty; filling up to six would never end.
    EXPECT_TRUE(AppendChainItems("").empty());
    EXPECT_TRUE(AppendChainItems("   ").empty());
}

}  // namespace
}  // namespace drills
