// The rules the start-up screens and the main menu follow as tables: moving through a list,
// the type-ahead of each list, and the main menu's guidance by state and speech.
#include <gtest/gtest.h>

#include "management/startup/choice_keys.h"
#include "management/startup/main_menu_guidance.h"

namespace management {
namespace {

TEST(ChoiceKeys, NextAndPreviousStopAtTheEnds) {
    EXPECT_EQ(NextEntry(0, 3), 1);
    EXPECT_EQ(NextEntry(2, 3), 2);
    EXPECT_EQ(NextEntry(-1, 0), -1);
    EXPECT_EQ(PreviousEntry(2, 3), 1);
    EXPECT_EQ(PreviousEntry(0, 3), 0);
    EXPECT_EQ(PreviousEntry(-1, 0), -1);
}

TEST(ChoiceKeys, TypeAheadFindsTheNextInitialWrappingRound) {
    // The student list by student name: last name first.
    const std::vector<std::string> names = {"Adams, Zoe", "Smith, Bo", "Stone, Al", "Young, Sam"};
    const struct Case {
        int selected;
        char typed;
        int found;
    } kCases[] = {
        {0, 'S', 1}, {1, 's', 2},  {2, 'S', 1},  // after the selection, wrapping to the top
        {3, 'a', 0}, {0, 'A', 0},                // the selection itself, last
        {1, 'B', 1}, {-1, 'y', 3},               // none: unchanged; no selection: from the top
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(TypeAhead(names, c.selected, c.typed), c.found) << c.selected << c.typed;
    }
    EXPECT_EQ(TypeAhead({}, -1, 'a'), -1);
}

TEST(MainMenuGuidance, TheTextsFollowTheStateAndSpeech) {
    const struct Case {
        int state;
        bool available;
        int mode;
        std::vector<int> shown;
        int automaticNote;
    } kCases[] = {
        {0, false, 2, {26206, 26207, 26208}, 0},
        {0, true, 0, {26206, 26207, 26208}, 0},
        {0, true, 1, {26206, 26207, 26208, 26214}, 0},
        {0, true, 2, {26206, 26207, 26208, 26214}, 26214},
        {1, false, 0, {26209, 26210}, 0},
        {1, true, 2, {26209, 26210}, 26210},
        {2, true, 2, {26211, 26212, 26213}, 0},
    };
    for (const Case& c : kCases) {
        const MainMenuGuidance guidance = GuidanceFor(c.state, c.available, c.mode);
        EXPECT_EQ(guidance.shown, c.shown) << c.state << c.available << c.mode;
        EXPECT_EQ(guidance.automaticSpeechNote, c.automaticNote)
            << c.state << c.available << c.mode;
    }
}

TEST(MainMenuGuidance, TheStateComesFromTheRecordOnlyWhileItIs0) {
    records::CDravimoxDoc doc;
    int state = 0;
    EXPECT_EQ(GuidanceStateOf(0, doc), 0);
    doc.StampPostureDate(&state, 1000);
    EXPECT_EQ(GuidanceStateOf(0, doc), 1);
    doc.StampFingerDate(&state, 2000);
    EXPECT_EQ(GuidanceStateOf(0, doc), 2);
    records::CDravimoxDoc fresh;
    EXPECT_EQ(GuidanceStateOf(2, fresh), 2) << "a state raised during the run is kept";
}

}  // namespace
}  // namespace management
