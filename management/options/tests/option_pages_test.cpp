// The option pages as a manager uses them in the options window over General Management: what
// each page writes for what it read and what was done on it, into the settings in force and
// DRAVIMOX.DXC; the pages with behaviour of their own (Skin Tone, Speech, Screen Font, level
// names).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <fstream>
#include <functional>
#include <sstream>
#include <type_traits>
#include <vector>

#include "management/options/tests/options_test_support.h"
#include "management/options/user_preference_pages.h"
#include "platform/ui/controls.h"
#include "resources/ids/controls.h"
#include "resources/ids/option_controls.h"
#include "resources/pictures/pictures.h"
#include "shell/panels/skin_tone_dialog.h"
#include "shell/speech/speaker.h"

namespace management {
namespace {

using V = records::SettingsValues;
using L = records::ChallengeLevel;

// One stored value as an int, whatever its type.
struct Field {
    void (*set)(V& values, int value);
    int (*get)(const V& values);
};
template <auto Member, size_t Index>
constexpr Field At() {
    // The lambdas capture nothing, as Member and Index are template arguments; that is what lets
    // them convert to function pointers. Index counts from 0, while the position in the file
    // counts from 1, so index 2 of sound is position 3 of SOUND.
    return {[](V& v, int x) {
                using T = std::remove_reference_t<decltype((v.*Member)[Index])>;
                (v.*Member)[Index] = static_cast<T>(x);
            },
            [](const V& v) { return static_cast<int>((v.*Member)[Index]); }};
}
template <auto Member>
constexpr Field Scalar() {
    // decltype gives a reference here, and a cast to it would not convert the int, so the
    // reference is stripped first.
    return {[](V& v, int x) {
                using T = std::remove_reference_t<decltype(v.*Member)>;
                v.*Member = static_cast<T>(x);
            },
            [](const V& v) { return static_cast<int>(v.*Member); }};
}
template <size_t Level, auto Member>
constexpr Field OfLevel() {
    // Level counts from 0 but the keys in the file from 1, so level index 2 is the line LEVELS3.
    return {[](V& v, int x) { v.levels[Level].*Member = x; },
            [](const V& v) { return v.levels[Level].*Member; }};
}

// What the manager does on the page: types into a field (after clicking into it), or clicks
// a control.
struct Step {
    // A kType step also clicks the field first, so it sets off the same interlocks as a kClick on
    // it.
    enum Kind { kType, kClick } kind;
    int control;
    const char* text = "";
};
Step Type(int control, const char* text) { return {Step::kType, control, text}; }
Step Click(int control) { return {Step::kClick, control}; }

// Page numbers as Choose takes them; pages used once below, such as 3 for Speech and 6 for Screen
// Font, are given as plain numbers.
enum Page {
    kSounds = 2,
    kSkinTone = 5,
    kChallengeLevels = 11,
    kLevel2 = 13,
    kLevel3 = 14,
    kSpacing = 16,
    kShiftKey = 17,
    kSequence = 18,
    kSkillLength = 19,
    kTestLength = 20,
    kSpeedCalc = 22,
    kWhatsBetter = 23,
    kResultSaved = 24,
    kPasswords = 25,
};

class OptionPagesTest : public testing::OptionsWindowTest {
  protected:
    // Value position (from 1) of the key's line in DRAVIMOX.DXC; -1000 when there is none.
    int SavedValue(const std::string& key, int position) {
        std::ifstream file(ManagementFolder() + records::kSettingsFileName, std::ios::binary);
        // The closing bracket belongs to the tag, so a key that is the beginning of a longer one
        // doesn't match it.
        const std::string tag = "<" + key + ">";
        for (std::string line; std::getline(file, line);) {
            if (line.rfind(tag, 0) != 0) continue;
            // A LEVELS3 line whose values are 1,1,1,97,30 gives 97 for position 4. A line with too
            // few values is passed over and the search goes on to the end of the file.
            std::istringstream values(line.substr(tag.size()));
            std::string value;
            for (int at = 1; std::getline(values, value, ','); ++at) {
                if (at == position) return std::stoi(value);
            }
        }
        // No row of the table expects this value, so a lost line or value fails the comparison.
        return -1000;
    }

    void Act(const Step& step) {
        QWidget* control = Item(step.control);
        ASSERT_NE(control, nullptr) << step.control;
        // Near the left edge at half height, where the mark of a check box or radio button is; the
        // middle of a wide control could lie beyond its text.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
        if (step.kind == Step::kType) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            ASSERT_NE(edit, nullptr) << step.control;
            // What is typed must replace the old number; without this, -3 would be added to the 5
            // already there.
            edit->selectAll();
            QTest::keyClicks(edit, step.text);
        }
    }
};

// Each row stores its read value in the managers' settings, opens the page, does the steps and
// expects the written value in two places: the file and the settings in force. Either can go wrong
// without the other, so both are checked.
TEST_F(OptionPagesTest, EveryPageWritesItsRuleThroughDoneAndTheFile) {
    // The conversions happen on the way through a page. Numbers typed out of range go to the
    // nearest limit, such as 150 keystrokes to 99 and 0 to 1. A sequence flag of 5 becomes 1,
    // while a skill length of 5 shows unticked and is written as 0. A Shift lesson of 9 becomes 6,
    // but a password choice of 7, which matches no button, stays 7.
    const struct Case {
        const char* what;
        // The page that is opened, which needn't be the one that edits the field: the SKINTONES
        // row opens Sounds and expects 17 to stay.
        int page;
        Field field;
        const char* key;  // where the value lies in the file: the key and the position
        int position;
        int read;
        // Order matters: when the four level boxes are clicked off in turn, the fourth click finds
        // no other level offered, so level 4 ends as 1 and level 1 as 0. Clicking the nine length
        // boxes in turn ends with the first at 1 and the ninth at 0.
        std::vector<Step> steps;
        int written;
    } kCases[] = {
        // Values without a control come back as they were read.
        {"SOUND 3", kSounds, At<&V::sound, 2>(), "SOUND", 3, 3, {}, 3},
        {"SPACES 2", kSpacing, At<&V::spaces, 1>(), "SPACES", 2, 2, {}, 2},
        {"CASEOPTION 3", kShiftKey, At<&V::caseOption, 2>(), "CASEOPTION", 3, 3, {}, 3},
        {"SEQUENCE 2", kSequence, Scalar<&V::sequenceExtra>(), "SEQUENCE", 2, 2, {}, 2},
        {"SPEEDCALC 6", kSpeedCalc, At<&V::speedCalc, 5>(), "SPEEDCALC", 6, 6, {}, 6},
        {"WHATSBETTER 3", kWhatsBetter, At<&V::whatsBetter, 2>(), "WHATSBETTER", 3, 3, {}, 3},
        {"PASSWORDS 2", kPasswords, At<&V::passwords, 1>(), "PASSWORDS", 2, 2, {}, 2},
        {"RESULTSAVED 2 non-zero",
         kResultSaved,
         Scalar<&V::resultSavedExtra>(),
         "RESULTSAVED",
         2,
         2,
         {},
         1},
        {"RESULTSAVED 2 zero",
         kResultSaved,
         Scalar<&V::resultSavedExtra>(),
         "RESULTSAVED",
         2,
         0,
         {},
         0},
        {"a page never shown writes nothing",
         kSounds,
         At<&V::skinTones, 0>(),
         "SKINTONES",
         1,
         17,
         {},
         17},
        // Clamps.
        {"keystrokes -3",
         kSpeedCalc,
         At<&V::speedCalc, 1>(),
         "SPEEDCALC",
         2,
         5,
         {Type(kIdcKeystrokesPerWord, "-3")},
         1},
        {"keystrokes 0",
         kSpeedCalc,
         At<&V::speedCalc, 1>(),
         "SPEEDCALC",
         2,
         5,
         {Type(kIdcKeystrokesPerWord, "0")},
         1},
        {"keystrokes 150",
         kSpeedCalc,
         At<&V::speedCalc, 1>(),
         "SPEEDCALC",
         2,
         5,
         {Type(kIdcKeystrokesPerWord, "150")},
         99},
        {"words per error -1",
         kSpeedCalc,
         At<&V::speedCalc, 2>(),
         "SPEEDCALC",
         3,
         2,
         {Type(kIdcWordsPerError, "-1")},
         0},
        {"wpm per error 100",
         kSpeedCalc,
         At<&V::speedCalc, 3>(),
         "SPEEDCALC",
         4,
         0,
         {Type(kIdcWpmPerError, "100")},
         99},
        {"high accuracy 85",
         kWhatsBetter,
         At<&V::whatsBetter, 1>(),
         "WHATSBETTER",
         2,
         98,
         {Type(kIdcHighAccuracy, "85")},
         90},
        {"speed drop 100",
         kWhatsBetter,
         At<&V::whatsBetter, 0>(),
         "WHATSBETTER",
         1,
         25,
         {Type(kIdcSpeedDrop, "100")},
         99},
        {"level 3 accuracy 75",
         kLevel3,
         OfLevel<2, &L::accuracy>(),
         "LEVELS3",
         4,
         97,
         {Type(kIdcAccuracy, "75")},
         80},
        {"level 3 speed 200",
         kLevel3,
         OfLevel<2, &L::speed>(),
         "LEVELS3",
         5,
         30,
         {Type(kIdcSpeed, "200")},
         150},
        {"level 3 speed 0",
         kLevel3,
         OfLevel<2, &L::speed>(),
         "LEVELS3",
         5,
         30,
         {Type(kIdcSpeed, "0")},
         0},
        // Interlocks.
        {"keystrokes field picks Custom",
         kSpeedCalc,
         At<&V::speedCalc, 0>(),
         "SPEEDCALC",
         1,
         0,
         {Click(kIdcKeystrokesPerWord)},
         2},
        {"wpm field picks Custom",
         kSpeedCalc,
         At<&V::speedCalc, 0>(),
         "SPEEDCALC",
         1,
         0,
         {Click(kIdcWpmPerError)},
         2},
        {"wpm field picks its penalty",
         kSpeedCalc,
         At<&V::speedCalc, 4>(),
         "SPEEDCALC",
         5,
         0,
         {Click(kIdcWpmPerError)},
         1},
        {"words field picks its penalty",
         kSpeedCalc,
         At<&V::speedCalc, 4>(),
         "SPEEDCALC",
         5,
         1,
         {Click(kIdcWordsPerError)},
         0},
        {"a penalty button picks Custom",
         kSpeedCalc,
         At<&V::speedCalc, 0>(),
         "SPEEDCALC",
         1,
         1,
         {Click(kIdcPenaltyWpm)},
         2},
        {"Speed ticked when Accuracy goes",
         kLevel2,
         OfLevel<1, &L::speedRequired>(),
         "LEVELS2",
         3,
         0,
         {Click(kIdcAccuracyRequired)},
         1},
        {"Accuracy value stays",
         kLevel2,
         OfLevel<1, &L::accuracy>(),
         "LEVELS2",
         4,
         95,
         {Click(kIdcAccuracyRequired)},
         95},
        {"the last level stays offered",
         kChallengeLevels,
         OfLevel<3, &L::offered>(),
         "LEVELS4",
         1,
         1,
         {Click(kIdcOfferLevel1), Click(kIdcOfferLevel2), Click(kIdcOfferLevel3),
          Click(kIdcOfferOwnLevel)},
         1},
        {"the others are not",
         kChallengeLevels,
         OfLevel<0, &L::offered>(),
         "LEVELS1",
         1,
         1,
         {Click(kIdcOfferLevel1), Click(kIdcOfferLevel2), Click(kIdcOfferLevel3),
          Click(kIdcOfferOwnLevel)},
         0},
        {"no length ticked: one paragraph",
         kTestLength,
         At<&V::testLengths, 0>(),
         "TESTLENGTHS",
         1,
         1,
         {Click(25144), Click(25145), Click(25146), Click(25147), Click(25148), Click(25149),
          Click(25150), Click(25151), Click(25152)},
         1},
        {"no length ticked: the others off",
         kTestLength,
         At<&V::testLengths, 8>(),
         "TESTLENGTHS",
         9,
         1,
         {Click(25144), Click(25145), Click(25146), Click(25147), Click(25148), Click(25149),
          Click(25150), Click(25151), Click(25152)},
         0},
        {"a length other than 1 shows unticked",
         kSkillLength,
         At<&V::skillLengths, 2>(),
         "SKILLLENGTHS",
         3,
         5,
         {},
         0},
        // Encodings.
        {"a sequence flag 5", kSequence, At<&V::seqFlags, 0>(), "SEQFLAGS", 1, 5, {}, 1},
        {"a Shift lesson outside 2..6",
         kShiftKey,
         At<&V::caseOption, 1>(),
         "CASEOPTION",
         2,
         9,
         {},
         6},
        {"a radio value matching no button",
         kPasswords,
         At<&V::passwords, 0>(),
         "PASSWORDS",
         1,
         7,
         {},
         7},
        {"Passwords Required",
         kPasswords,
         At<&V::passwords, 0>(),
         "PASSWORDS",
         1,
         1,
         {Click(kIdcPasswordsRequired)},
         2},
    };
    Start();
    for (const Case& c : kCases) {
        shell::testing::ResetProgramState();
        // Set after the reset, which keeps the rows apart and would wipe it, and before Open, so
        // that the page finds the value when it is shown.
        c.field.set(records::ManagementSettings().m_values, c.read);
        Open();
        Choose(c.page);
        for (const Step& step : c.steps) Act(step);
        Choose(0);  // the page is taken down, writing its values
        ClickDone();
        ASSERT_EQ(View().OptionsWindow(), nullptr) << c.what;
        EXPECT_EQ(SavedValue(c.key, c.position), c.written) << c.what;
        EXPECT_EQ(c.field.get(records::CurrentSettings().m_values), c.written) << c.what;
    }
}

TEST_F(OptionPagesTest, TheShiftLessonIsTheChosenLine) {
    Start();
    // The setting holds the lesson number, not the row of the list. The five rows stand for
    // lessons 2 to 6, so 4 shows Lesson 4 and row 0 is saved as 2.
    records::ManagementSettings().m_values.caseOption[1] = 4;
    Open();
    Choose(kShiftKey);
    auto* lessons = qobject_cast<QComboBox*>(Item(kIdcShiftLesson));
    ASSERT_EQ(lessons->count(), 5);
    EXPECT_EQ(lessons->currentText(), "Lesson 4");
    lessons->setCurrentIndex(0);
    // Done is clicked with the page still shown, so it has to write the current page by itself.
    ClickDone();
    EXPECT_EQ(SavedGeneralSettings()->m_values.caseOption[1], 2);
}

TEST_F(OptionPagesTest, EmptyLevelNamesTakeTheirDefaultsAndThirtyCharactersAreKept) {
    Start();
    std::array<L, 4>& levels = records::ManagementSettings().m_values.levels;
    levels[2].name = "Old";
    levels[3].name = "Mine";
    Open();
    Choose(kChallengeLevels);
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    // 33 characters are typed into an empty field: the 26 capitals and abcd make 30, and efg must
    // not be kept.
    QTest::keyClicks(Item(kIdcLevelName1), QString::fromStdString(thirty + "efg"));
    // An emptied name takes the default with the level's own number, so index 2 becomes Level 3.
    // Mine is left alone and stays.
    qobject_cast<QLineEdit*>(Item(kIdcLevelName3))->clear();
    ClickDone();
    const auto settings = SavedGeneralSettings();
    const std::array<L, 4>& saved = settings->m_values.levels;
    EXPECT_EQ(saved[0].name, thirty);
    EXPECT_EQ(saved[1].name, "Level 2");
    EXPECT_EQ(saved[2].name, "Level 3");
    EXPECT_EQ(saved[3].name, "Mine");
}

// A click on one of the bar's arrows, as the manager presses it.
void ClickArrow(QScrollBar& bar, QStyle::SubControl arrow) {
    // The scroll bar's own method for filling this is protected, so the fields the style needs for
    // placing the arrows are copied by hand.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
}

TEST_F(OptionPagesTest, SkinToneStepsThroughTheEightTonesAndStoresTheRowOfTheTone) {
    Start();
    Open();
    Choose(kSkinTone);
    auto* page = dynamic_cast<COptionSkinTone*>(Page());
    auto* bar = qobject_cast<QScrollBar*>(Item(kIdcToneScroll));
    ASSERT_TRUE(page && bar);
    // Eight presses for eight tones numbered 0 to 7: the bar starts at 0, reaches 7 with the
    // seventh press and must stay there with the eighth.
    for (int press = 1; press <= 8; ++press) {
        ClickArrow(*bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(bar->value(), std::min(press, 7)) << press;
        EXPECT_EQ(page->PreviewTone(), bar->value()) << press;
    }
    // The preview shows the tone's picture.
    QWidget* preview = Item(kIdcTonePreview);
    const QImage shown = preview->grab().toImage();
    const QImage picture = resources::LoadPicture(shell::kFirstTonePreview + 7);
    ASSERT_FALSE(picture.isNull());
    // One pixel in the middle stands for the picture; the same point is compared in both images.
    const QPoint probe(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(shown.pixelColor(probe), picture.pixelColor(probe));

    // Four steps back from 7 end at tone 3, the fifth value of the stored row below.
    for (int press = 0; press < 4; ++press) ClickArrow(*bar, QStyle::SC_ScrollBarSubLine);
    ClickDone();
    const std::array<int, 6> tones = SavedGeneralSettings()->m_values.skinTones;
    EXPECT_EQ(tones, (std::array<int, 6>{204, 204, 170, 153, 3, 1}));
}

TEST_F(OptionPagesTest, AStoredToneOutsideTheTableShowsTheNearestTone) {
    Start();
    // This element is the tone's number; 12 lies past the last tone, so bar and preview both stop
    // at 7.
    records::ManagementSettings().m_values.skinTones[4] = 12;
    Open();
    Choose(kSkinTone);
    EXPECT_EQ(platform::ScrollPosition(Item(kIdcToneScroll)), 7);
    EXPECT_EQ(dynamic_cast<COptionSkinTone*>(Page())->PreviewTone(), 7);
}

TEST_F(OptionPagesTest, SpeechSaysWhetherThisComputerCanSpeak) {
    // The bad engine flag is tried with speech unavailable, where it picks the text that tells
    // what to install; without it the plain text appears.
    const struct Case {
        int available;
        bool badEngine;
        const char* text;
    } kCases[] = {
        {1, false, "Speech is currently available to Dravimox on this computer."},
        {0, true,
         "For Dravimox to speak, Microsoft Text-to-Speech Engine 4.0 or later must be installed "
         "on this computer."},
        {0, false, "Speech is not currently available on this computer."},
    };
    Start();
    for (const Case& c : kCases) {
        records::CurrentSettings().m_speechAvailable = c.available;
        shell::SetBadSpeechEngine(c.badEngine);
        Open();
        Choose(3);
        EXPECT_EQ(platform::ControlText(Item(kIdcText2)), c.text);
        // Every mode can be chosen whatever the computer can do.
        EXPECT_TRUE(Item(kIdcSpeechAutomatic)->isEnabled());
        ClickDone();
    }
    // The flag is program-wide, so it is left cleared for later tests whichever row came last.
    shell::SetBadSpeechEngine(false);
}

TEST_F(OptionPagesTest, ScreenFontShowsEachExampleInItsFont) {
    Start();
    Open();
    Choose(6);
    const auto* standard = qobject_cast<QLabel*>(Item(kIdcText5));
    const auto* large = qobject_cast<QLabel*>(Item(kIdcText6));
    ASSERT_TRUE(standard && large);
    EXPECT_EQ(standard->text(), "Example");
    EXPECT_EQ(large->text(), "Example");
    // Both labels hold the same text, so the font size alone tells them apart: 19 pixels for
    // standard and 22 for large.
    EXPECT_EQ(standard->font().pixelSize(), 19);
    EXPECT_EQ(large->font().pixelSize(), 22);
}

}  // namespace
}  // namespace management
