// Which skill-check levels the menu offers with lessons and checks in order, and where it
// starts when the remembered level is closed.
#include <gtest/gtest.h>

#include <string>

#include "instruction/skill/skill_menu.h"

namespace instruction::skill {
namespace {

// "o" offered, "-" closed, level 0 first.
std::string Pattern(const SkillMenuOffer& offer) {
    std::string text;
    for (bool on : offer.offered) text += on ? 'o' : '-';
    return text;
}

struct OfferCase {
    const char* name;
    bool inOrder;
    bool nineBeforeChallenge;
    // Both counts stand for unbroken runs starting at 0, so a row cannot describe a gap such as
    // lesson 1 done without lesson 0.
    int lessonsDone;   // lessons 0 to lessonsDone-1 complete
    int levelsPassed;  // levels 0 to levelsPassed-1 passed
    const char* pattern;
    bool lessonMissing;
};

// The rows separate the two conditions for a level. With lessons 0 to 2 done and only check 0
// passed, level 1 opens and level 2 waits for check 1. Once checks 0 to 2 are passed, level 3
// waits for its lesson instead, and only then is lessonMissing set. Level 12 ignores lessons, and
// with nineBeforeChallenge it needs levels 0 to 8 passed: eight passes keep it closed, nine open
// it.
TEST(SkillMenuRulesTest, LevelsOpenWithTheLessonsDoneAndTheChecksPassed) {
    const OfferCase cases[] = {
        {"not in order", false, true, 0, 0, "ooooooooooooo", false},
        {"no lesson done", true, false, 0, 0, "------------o", true},
        {"no lesson done, nine before the challenge", true, true, 0, 0, "-------------", true},
        {"lesson 0 done, nothing passed", true, false, 1, 0, "o-----------o", false},
        {"lessons 0-2 done, 0 passed", true, false, 3, 1, "oo----------o", false},
        {"lessons 0-2 done, 0-1 passed", true, false, 3, 2, "ooo---------o", false},
        {"lessons 0-2 done, 0-2 passed", true, false, 3, 3, "ooo---------o", true},
        {"all done, all passed", true, true, 12, 12, "ooooooooooooo", false},
        {"all done, level 8 not passed, nine before", true, true, 12, 8, "ooooooooo----", false},
        {"all done, level 9 not passed, nine before", true, true, 12, 9, "oooooooooo--o", false},
    };
    for (const OfferCase& c : cases) {
        const SkillMenuOffer offer = OfferedSkillLevels(
            c.inOrder, c.nineBeforeChallenge, [&](int lesson) { return lesson < c.lessonsDone; },
            [&](int level) { return level < c.levelsPassed; });
        EXPECT_EQ(Pattern(offer), c.pattern) << c.name;
        EXPECT_EQ(offer.lessonMissing, c.lessonMissing) << c.name;
    }
}

TEST(SkillMenuRulesTest, TheStartingLevelIsTheNearestOfferedOneAndNoneWhenNothingIsOffered) {
    SkillMenuOffer offer;
    // Every level is closed explicitly, so the expectations rest only on the levels opened below.
    offer.offered.fill(false);
    EXPECT_EQ(StartingSkillLevel(offer, 5), -1) << "nothing offered: nothing selected";
    offer.offered[2] = true;
    offer.offered[12] = true;
    EXPECT_EQ(StartingSkillLevel(offer, 5), 2) << "one lower";
    EXPECT_EQ(StartingSkillLevel(offer, 12), 12);
    EXPECT_EQ(StartingSkillLevel(offer, 40), 12) << "at most the challenge level";
    offer.offered[2] = false;
    // Level 2 had to be closed first, since it would otherwise be the nearest level above 1.
    EXPECT_EQ(StartingSkillLevel(offer, 1), 12) << "none below: the nearest above";
}

}  // namespace
}  // namespace instruction::skill
