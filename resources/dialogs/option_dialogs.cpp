/*
 * Lays out the option pages and two related dialogs as compile-time data and registers them.
 * Helpers such as Text, Check, Radio and Number turn a position and a few defaults into one
 * control on a common grid; NoYes, LevelValues and LengthPage combine them into blocks used by
 * several pages. Part and Join assemble the blocks into named control lists, and Form gives a list
 * the common page size. RegisterOptionDialogs passes the finished table to the dialog registry.
 * Several blocks number their controls upwards from a first id, so the id headers must keep those
 * runs unbroken.
 */
#include "resources/dialogs/option_dialogs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/modal.h"
#include "resources/dialogs/template_parts.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"

namespace resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

constexpr const char* kFace = "MS Sans Serif";
// The pages, the probe and the two dialogs all use this size, and kLine assumes it. A larger font
// would need a larger line height, and the fixed y positions would have to move with it.
constexpr int kPoints = 9;
// Every option page is a form of 196 x 164 units; the blank form the window is measured by is
// eight units taller.
constexpr int kFormWidth = 196;
// The lowest control on a form is "Allow user control", which ends at 148 + 10 = 158 and leaves 6
// units free.
constexpr int kFormHeight = 164;
constexpr int kProbeHeight = 172;

// The page grid: texts run from the left margin across the form; boxes and buttons are 10
// units high, edit boxes 12; "Allow user control" sits at the foot of every preference page.
constexpr int kLeft = 6;
// From kLeft this reaches 6 + 184 = 190, which leaves a right margin of 6 to match the left one.
constexpr int kWidth = 184;
// Boxes and buttons under a question start here, 8 units in from the question's own text.
constexpr int kIndent = 14;
constexpr int kLine = 9;  // one line of text
// This is the height of a box with a one-line label. Each further line adds kLine, so a two-line
// label gives 10 + 9 = 19.
constexpr int kBoxHeight = 10;
// Edit boxes are 2 units taller than check boxes, so a field beside a check box starts 1 unit
// higher to share its centre line.
constexpr int kEditHeight = 12;
// This limits the number of characters typed, not the value.
constexpr int kNumberLimit = 6;

// The caller states how many lines the text will wrap to, and the height follows: 3 lines give 27
// units. A count that is too low cuts off the end of the text, so recount after rewording. The
// arguments run y, lines, x, width, not in the template's x, y order.
constexpr ControlTemplate Text(int id, std::string_view text, int y, int lines, int x = kLeft,
                               int width = kWidth) {
    return {ControlKind::kStatic, id, text, x, y, width, lines * kLine};
}
// The default width is 184 - 14 + 6 = 176, so a box at the default indent ends at 190, level with
// the texts. A caller that moves x without giving a width moves the right edge as well: from kLeft
// it ends at 182.
constexpr ControlTemplate Check(int id, std::string_view text, int y, int x = kIndent,
                                int width = kWidth - kIndent + kLeft, int lines = 1) {
    return {ControlKind::kCheckBox, id, text, x, y, width, kBoxHeight + (lines - 1) * kLine};
}
// The style comes before the line count, so a two-line button that does not start a group must
// still pass 0 for it, as kIdcContestRules does. In the same way, the first button of a group has
// to spell out x and width just to reach the style.
constexpr ControlTemplate Radio(int id, std::string_view text, int y, int x = kIndent,
                                int width = kWidth - kIndent + kLeft, unsigned style = 0,
                                int lines = 1) {
    return {ControlKind::kRadioButton,        id,   text, x, y, width,
            kBoxHeight + (lines - 1) * kLine, style};
}
// Here x comes before y, the reverse of Text, Check and Radio. The style is 0, so the digits-only
// style is not requested.
constexpr ControlTemplate Number(int id, int x, int y, int width = 24) {
    return {ControlKind::kEdit, id, "", x, y, width, kEditHeight, 0, kNumberLimit};
}
// One constant serves all the preference pages, so the box has the same id and place on each and
// can be handled by common code. Page content has to end above y = 148.
constexpr ControlTemplate kAllowUserControl =
    Check(kIdcAllowUserControl, "Allow user control", 148, kLeft, 120);

// A question answered "No" or "Yes", the two buttons side by side under it.
constexpr std::array<ControlTemplate, 3> NoYes(int textId, std::string_view question, int y,
                                               int lines, int firstId) {
    // The buttons go 2 units below the last line of the question. A two-line question at y = 6
    // puts them at 6 + 18 + 2 = 26.
    const int buttons = y + lines * kLine + 2;
    // The id of Yes is taken as firstId + 1, so the two ids must be neighbours with No first. Only
    // No carries the group style: it opens a new group, which keeps several questions on one page
    // from clearing each other's answers.
    return {Text(textId, question, y, lines),
            Radio(firstId, "No", buttons, kIndent, 40, platform::kStyleGroup),
            Radio(firstId + 1, "Yes", buttons, kIndent + 50, 40)};
}


// Text pages -------------------------------------------------------------------------------

constexpr auto kHelp = Part(
    Text(kIdcText1, "Options control the user's experience within Dravimox.", 8, 1),
    Text(kIdcText2,
         "User preference options determine the default user settings and whether the user "
         "has access.",
         24, 2),
    Text(kIdcText3, "Program options control the general functioning of Dravimox.", 48, 2),
    Text(kIdcText4,
         "Options set in General Management determine default settings for general records and "
         "classes.",
         72, 2),
    Text(kIdcText5,
         "Options set in Class Management determine preference and program settings for records "
         "created in the particular class.",
         96, 3));

// The text quotes the label of kAllowUserControl, so rename the two together.
constexpr auto kUserPrefs = Part(
    Text(kIdcText1,
         "'User preferences' are available on the Edit menu when users operate Dravimox.", 8, 2),
    Text(kIdcText2, "The user preference options determine the default settings for new records.",
         34, 2),
    Text(kIdcText3,
         "When the \"Allow user control\" box is checked, users can change the setting using "
         "the Edit menu.",
         60, 3));

// The second text is given 4 lines, 36 units from y = 34, so it ends at 70.
constexpr auto kProgOptions = Part(
    Text(kIdcText1, "'Program options' determine how Dravimox works and what the user experiences.",
         8, 2),
    Text(kIdcText2,
         "Options set in the General Management area affect overall operation. Options set "
         "within a class only affect the students in the particular class.",
         34, 4));

// User preference pages ----------------------------------------------------------------------

constexpr auto kSound = Part(Text(kIdcText1, "What sounds should play during instruction?", 8, 1),
                             Check(kIdcMusicalSoundsOn, "Musical sounds", 26),
                             Check(kIdcKeyClickSound, "Key click on correct keystroke", 40),
                             Check(kIdcBellSoundOn, "Bell sound on incorrect keystroke", 54),
                             Check(kIdcButtonClickSounds, "Button clicks", 68), kAllowUserControl);

// The three radio buttons form one group, from no speech to automatic speech. The two check boxes
// below are indented and begin with dots because they continue the "Automatically speak" choice.
// The text at 110 has 3 lines and ends at 137, above the user-control box.
constexpr auto kSpeech =
    Part(Text(kIdcText1,
              "If the computer can generate speech, Dravimox reads text when the user clicks the "
              "speak button or right-clicks the text. Choose a setting:",
              6, 4),
         Radio(kIdcNoSpeech, "No speech", 44, kLeft, kWidth, platform::kStyleGroup),
         Radio(kIdcSpeechOnRequest, "Read only when speak button or text is clicked", 56, kLeft),
         Radio(kIdcSpeechAutomatic, "Automatically speak throughout program...", 68, kLeft),
         Check(kIdcSpeakDuringLogin, "... and speak during login", 80),
         Check(kIdcSpellWordsInLessons, "... and spell words during lessons", 92),
         Text(kIdcText2, "", 110, 3), kAllowUserControl);

// Four separate questions, each a group of its own. The first takes two lines, so its buttons run
// from 26 to 36 and the next question starts at 42; the one-line questions follow 26 units apart.
// The last pair ends at 115. Join takes lists, so the single user-control box is wrapped in Part.
constexpr auto kKeyboardDisplay =
    Join(NoYes(kIdcText1, "Should the names of the keys be displayed on the keyboard?", 6, 2,
               kIdcKeyNamesNo),
         NoYes(kIdcText2, "Should the keyboard be colour coded?", 42, 1, kIdcColourCodedNo),
         NoYes(kIdcText3, "Should the keys be framed during animation?", 68, 1, kIdcKeysFramedNo),
         NoYes(kIdcText4, "Should hands be displayed and animated during instruction?", 94, 1,
               kIdcHandsShownNo),
         Part(kAllowUserControl));

// The preview holds one 171 x 158 pixel picture at the page's font.
constexpr auto kSkinTone = Part(
    Text(kIdcText1,
         "Hands can have different skin tone and translucency. Choose a default hand display:", 6,
         2),
    ControlTemplate{ControlKind::kStatic, kIdcTonePreview, "", 42, 26, 112, 96},
    ControlTemplate{ControlKind::kScrollBar, kIdcToneScroll, "", 42, 126, 112, 10},
    kAllowUserControl);

// The two samples have ids of their own so that each can show its font. They are written out as
// templates because their heights of 18 and 20 are not whole multiples of kLine, which is all that
// Text can give.
constexpr auto kScreenFont = Part(
    Text(kIdcText1,
         "Users can set the display font to suit their needs. What display font should be used "
         "as a default?",
         6, 3),
    Radio(kIdcStandardScreenFont, "Standard", 36, kIndent, kWidth - kIndent, platform::kStyleGroup),
    Radio(kIdcLargeScreenFont, "Large [Not available in 640X480]", 50),
    ControlTemplate{ControlKind::kStatic, kIdcText5, "Example", kIndent, 70, 70, 18},
    ControlTemplate{ControlKind::kStatic, kIdcText6, "Example", 90, 70, 90, 20}, kAllowUserControl);

// The question takes two lines from y = 8, so NoYes places its buttons at 8 + 18 + 2 = 28.
constexpr auto kTimeBar = Join(
    NoYes(kIdcText1, "Should the time bar be shown during skill checks and timed typing tests?", 8,
          2, kIdcTimeBarNo),
    Part(kAllowUserControl));

// Same shape as kTimeBar, with its own pair of ids starting at kIdcEditingNo.
constexpr auto kEditing = Join(NoYes(kIdcText1,
                                     "Should users be allowed to correct errors during skill "
                                     "checks and typing tests?",
                                     8, 2, kIdcEditingNo),
                               Part(kAllowUserControl));

// The choices are named settings rather than No and Yes, so they are stacked with full-width
// labels instead of going through NoYes. The question ends at 6 + 27 = 33, 5 units above the first
// button.
constexpr auto kAutoSave = Part(
    Text(kIdcText1,
         "Should Dravimox automatically save records as activities are completed or wait until "
         "the user closes his or her record?",
         6, 3),
    Radio(kIdcSaveOnClosing, "Save only on closing", 38, kIndent, kWidth - kIndent,
          platform::kStyleGroup),
    Radio(kIdcSaveAutomatically, "Automatically save", 52), kAllowUserControl);

// Challenge level pages ----------------------------------------------------------------------

constexpr int kNameLimit = 30;
// The field starts at x = 70, just past the level check boxes, which end at 14 + 54 = 68. The
// caller passes a y one less than that of the check box: 45 + 6 and 46 + 5 both give a centre at
// 51.
constexpr ControlTemplate LevelName(int id, int y) {
    return {ControlKind::kEdit, id, "", 70, y, 118, kEditHeight, 0, kNameLimit};
}

// "Set your own" has no name field beside it, so its box may be wider than the other three. The
// rule that at least one level stays selected appears here only as text; check boxes are
// independent and do not enforce it.
constexpr auto kChalWhichLevels =
    Part(Text(kIdcText1,
              "Indicate the challenge levels that should be offered to users. At least one must be "
              "selected. You can also change the names of the levels.",
              6, 4),
         Check(kIdcOfferLevel1, "Level 1", 46, kIndent, 54), LevelName(kIdcLevelName1, 45),
         Check(kIdcOfferLevel2, "Level 2", 62, kIndent, 54), LevelName(kIdcLevelName2, 61),
         Check(kIdcOfferLevel3, "Level 3", 78, kIndent, 54), LevelName(kIdcLevelName3, 77),
         Check(kIdcOfferOwnLevel, "Set your own", 94, kIndent, 80),
         Text(kIdcText2,
              "Challenge levels can be selected by the user or set and locked within the class "
              "management area.",
              116, 3));

// The values of a level: the criteria with their values, then the practice amount.
constexpr auto LevelValues(int top) {
    // Every y is an offset from top, so the block can move as a whole; it ends at top + 82. With
    // top = 22 the accuracy row has its check box at 46, field at 45 and texts at 47, and the
    // practice buttons are at 94. Numbering starts at kIdcText2 because the level pages put their
    // heading in kIdcText1. Light alone opens the group, so the three practice buttons exclude one
    // another.
    return Part(
        Text(kIdcText2,
             "What is required to pass a skill check? Check the items and enter the values. ", top,
             2),
        Check(kIdcAccuracyRequired, "Accuracy:", top + 24, kIndent, 52),
        Number(kIdcAccuracy, 68, top + 23), Text(kIdcText3, "%", top + 25, 1, 95, 10),
        Text(kIdcText4, "(From 80 to 100)", top + 25, 1, 108, 80),
        Check(kIdcSpeedRequired, "Speed:", top + 40, kIndent, 52), Number(kIdcSpeed, 68, top + 39),
        Text(kIdcText5, "wpm", top + 41, 1, 95, 30),
        Text(kIdcText6, "How much practice should be provided in Lessons?", top + 60, 1),
        Radio(kIdcPracticeLight, "Light", top + 72, kIndent, 46, platform::kStyleGroup),
        Radio(kIdcPracticeMedium, "Medium", top + 72, 66, 54),
        Radio(kIdcPracticeHeavy, "Heavy", top + 72, 126, 54));
}

// The heading ends at 15 and the values run from 22 to 104. The control ids equal those of
// kChalUser, so both pages can be loaded and read in the same way.
constexpr auto kChalLevel =
    Join(Part(Text(kIdcText1, "What settings should this level have?", 6, 1)), LevelValues(22));
// Differs from kChalLevel in its heading only, since these values are the starting point for a
// user's own level.
constexpr auto kChalUser =
    Join(Part(Text(kIdcText1, "What default settings should 'Set your own' have?", 6, 1)),
         LevelValues(22));

// Program option pages -----------------------------------------------------------------------

constexpr auto kSpaces = Part(
    Text(kIdcText1,
         "How many spaces should separate sentences during skill checks and typing tests?", 8, 2),
    Radio(kIdcOneSpace, "One space", 30, kIndent, kWidth - kIndent, platform::kStyleGroup),
    Radio(kIdcTwoSpaces, "Two spaces", 44));

// The two radio buttons come first in the list so that they form one group; their examples
// follow.
constexpr auto kShiftKey =
    Part(Radio(kIdcMixedCase, "Upper and lowercase", 64, kIndent, kWidth - kIndent,
               platform::kStyleGroup),
         Radio(kIdcAllUpperCase, "All uppercase", 90),
         Text(kIdcText1, "With what lesson should the Shift key be taught?", 6, 1),
         ControlTemplate{ControlKind::kComboBox, kIdcShiftLesson, "", kIndent, 18, 70, 70,
                         platform::kStyleDropDownList},
         Text(kIdcText2, "Until the Shift key is taught, how should text be presented?", 42, 2),
         Text(kIdcText3, "Example: Pat let Phillip hide.", 75, 1, 28, 160),
         Text(kIdcText4, "Example: PAT LET PHILLIP HIDE.", 101, 1, 28, 160),
         Text(kIdcText5,
              "Regardless of the option, case errors are ignored until the Shift key is taught.",
              120, 2));

// The seven rules use ids counted up from kIdcFirstSequenceRule, so a rule's index is its id minus
// the first; inserting one in the middle renumbers those after it. Two-line labels break at an
// explicit \n and must pass 2 as the line count. Rows are 2 units apart: a one-line box at 55 ends
// at 65 and the next starts at 67, while a two-line box at 79 ends at 98 and the next starts at
// 100.
constexpr auto kSequence = Part(
    Text(kIdcText1,
         "Users can be required to complete and pass activities in their presented order. What "
         "should happen?",
         6, 3),
    Check(kIdcFirstSequenceRule, "Require Posture and Fingers before Lessons\nand Skill Checks", 34,
          kLeft, kWidth, 2),
    Check(kIdcFirstSequenceRule + 1, "Lessons and skill checks must be done in order", 55, kLeft,
          kWidth),
    Check(kIdcFirstSequenceRule + 2, "Lesson steps must be done in order", 67, kLeft, kWidth),
    Check(kIdcFirstSequenceRule + 3,
          "Each skill check must be passed before next\nlesson is available", 79, kLeft, kWidth, 2),
    Check(kIdcFirstSequenceRule + 4,
          "Skill Check 9 must be passed before Challengers\nare available", 100, kLeft, kWidth, 2),
    Check(kIdcFirstSequenceRule + 5,
          "All skill checks must be passed before Typing\nForum is available", 121, kLeft, kWidth,
          2),
    Check(kIdcFirstSequenceRule + 6, "Free Typing unavailable", 142, kLeft, kWidth));

// The label passed as whole is also quoted inside note, so a caller must keep the two wordings the
// same.
constexpr auto LengthPage(std::string_view question, std::string_view whole,
                          std::string_view note) {
    // The first row of boxes is at kTop + 4 = 38 and rows follow every 13 units, so the fifth, at
    // 90, ends at 100 and stays clear of the note at 112.
    constexpr int kTop = 34;
    constexpr int kStep = 13;
    // Nine consecutive ids cover both columns: offsets 0 to 2 are one to three paragraphs, 3 is
    // the whole text, and 4 to 8 are one to five minutes. Offset 6 therefore means 6 - 3 = 3
    // minutes. They are check boxes, so several lengths and times can be offered together.
    return Part(Text(kIdcText1, question, 6, 2),
                Text(kIdcText2, "Length (in paragraphs):", 26, 1, kLeft, 90),
                Check(kIdcFirstLength, "1 Paragraph", kTop + 4, kIndent, 82),
                Check(kIdcFirstLength + 1, "2 Paragraphs", kTop + 4 + kStep, kIndent, 82),
                Check(kIdcFirstLength + 2, "3 Paragraphs", kTop + 4 + 2 * kStep, kIndent, 82),
                Check(kIdcFirstLength + 3, whole, kTop + 4 + 3 * kStep, kIndent, 82),
                Text(kIdcText3, "Time (in minutes):", 26, 1, 104, 86),
                Check(kIdcFirstLength + 4, "1", kTop + 4, 112, 30),
                Check(kIdcFirstLength + 5, "2", kTop + 4 + kStep, 112, 30),
                Check(kIdcFirstLength + 6, "3", kTop + 4 + 2 * kStep, 112, 30),
                Check(kIdcFirstLength + 7, "4", kTop + 4 + 3 * kStep, 112, 30),
                Check(kIdcFirstLength + 8, "5", kTop + 4 + 4 * kStep, 112, 30),
                Text(kIdcText4, note, 112, 3));
}
// The three length pages share their control ids, so the dialog id is what tells skill checks,
// typing tests and free typing apart.
constexpr auto kLengthSkill =
    LengthPage("What length of material should be offered in skill checks?", "Entire Passage",
               "If the length of material conflicts with the selections, \"Entire Passage\" will "
               "be offered.");
constexpr auto kLengthTest =
    LengthPage("What length of material should be offered in typing tests?", "Entire Passage",
               "If the length of material conflicts with the selections, \"Entire Passage\" will "
               "be offered.");
// Free typing says "Entire Text" where the other two say "Entire Passage"; the label and the note
// both follow that wording.
constexpr auto kLengthFree =
    LengthPage("What length of material should be offered in free typing?", "Entire Text",
               "If the length of material conflicts with the selections, \"Entire Text\" will be "
               "offered.");

// The method buttons form one group, the penalty buttons another.
constexpr auto kSpeedCalc = Part(
    Text(kIdcText1,
         "Indicate the method to be used when calculating and reporting words per minute:", 4, 2),
    Radio(kIdcGrossSpeed, "Gross speed\n(5 keystrokes = 1 word; no penalty)", 24, kLeft, kWidth,
          platform::kStyleGroup, 2),
    Radio(kIdcContestRules,
          "Modified International Typing Contest Rules\n(5 keystrokes = 1 word; 2-word penalty "
          "per error)",
          46, kLeft, kWidth, 0, 2),
    Radio(kIdcCustomSpeed, "Custom:", 70, kLeft, 60),
    Radio(kIdcPenaltyWords, "words per error:", 114, 28, 72, platform::kStyleGroup),
    Radio(kIdcPenaltyWpm, "wpm per error:", 130, 28, 72),
    Text(kIdcText2, "Keystrokes per word:", 85, 1, 20, 80), Number(kIdcKeystrokesPerWord, 102, 83),
    Text(kIdcText3, "keystrokes = 1 word", 85, 1, 130, 62),
    Text(kIdcText4, "Penalty:", 101, 1, 20, 60), Number(kIdcWordsPerError, 102, 113),
    Text(kIdcText5, "words", 115, 1, 130, 40), Number(kIdcWpmPerError, 102, 129),
    Text(kIdcText6, "wpm", 131, 1, 130, 40));

// Each number field starts 2 units above its label, 59 against 61 and 107 against 109, so that the
// taller box lines up with the text. The ranges 0-99 and 90-100 are only stated in the labels; the
// fields themselves limit length alone. The closing note ends at 128 + 27 = 155, so this page has
// little room left for longer texts.
constexpr auto kWhatsBetter = Part(
    Text(kIdcText1,
         "Is 95% and 35 wpm better than 92% and 40 wpm?  The answer depends on the situation and "
         "this option setting.",
         3, 3),
    Text(kIdcText2,
         "Until high accuracy is reached, a result is \"better\" if the accuracy increases and "
         "the speed drops no more than a limited amount.  By what amount can the speed drop?",
         30, 3),
    Text(kIdcText3, "Permitted speed drop (0-99)", 61, 1, kIndent, 110),
    Number(kIdcSpeedDrop, 128, 59), Text(kIdcText4, "%", 61, 1, 156, 10),
    Text(kIdcText5,
         "If the user has reached a high level of accuracy, a result is better only if the total "
         "accuracy and speed has increased.  What accuracy level should be considered "
         "\"high\"?",
         78, 3),
    Text(kIdcText6, "High accuracy (90 - 100)", 109, 1, kIndent, 110),
    Number(kIdcHighAccuracy, 128, 107), Text(kIdcText7, "%", 109, 1, 156, 10),
    Text(kIdcText8,
         "Note: A passing skill check is always better than a non-pass. High accuracy should be "
         "at least as high as passing accuracy.",
         128, 3));

// The group style on the first button makes the two results exclude each other.
constexpr auto kResultSaved =
    Part(Text(kIdcText1,
              "For each skill check and typing test, what value should be used on user and class "
              "reports?",
              8, 2),
         Radio(kIdcLastResult, "Last Result", 30, kIndent, kWidth - kIndent, platform::kStyleGroup),
         Radio(kIdcBestResult, "Best Result", 44));

// A three-way choice, so NoYes does not fit: No opens the group, and Optional and Required join it
// at steps of 14 units.
constexpr auto kPasswords =
    Part(Text(kIdcText1, "Should passwords be used to restrict access to user records?", 8, 2),
         Radio(kIdcPasswordsNo, "No", 30, kIndent, kWidth - kIndent, platform::kStyleGroup),
         Radio(kIdcPasswordsOptional, "Optional", 44), Radio(kIdcPasswordsRequired, "Required", 58),
         Text(kIdcText2, "Passwords can be set and locked in Class Management.", 78, 2));

// The buttons are stacked and have separately named ids, so unlike a NoYes pair they do not depend
// on neighbouring numbers.
constexpr auto kWebAccess =
    Part(Text(kIdcText1,
              "Managers can always reach the Dravimox support pages on the World Wide Web. Should "
              "users be able to reach them as well?",
              8, 3),
         Radio(kIdcWebAccessNo, "No", 38, kIndent, kWidth - kIndent, platform::kStyleGroup),
         Radio(kIdcWebAccessYes, "Yes", 52));

// Each permission is an independent check box with its own id, so they can be granted in any
// combination. The headings only divide file functions from edit functions; they do not group the
// boxes.
constexpr auto kStudentFileIO =
    Part(Text(kIdcText1, "Allow students access to the following file functions.", 6, 2),
         Check(kIdcCheckOutAllowed, "Check out student record", 26),
         Check(kIdcImportAllowed, "Import Dravimox 3.0 record", 40),
         Text(kIdcText2, "Allow students access to the following edit menu functions.", 60, 2),
         Check(kIdcResetLessonsAllowed, "Reset Lesson record", 80),
         Check(kIdcResetSkillChecksAllowed, "Reset Skill Check record", 94),
         Check(kIdcResetForumAllowed, "Reset Forum record", 108));

// Dialogs ------------------------------------------------------------------------------------

constexpr auto kFontChange =
    Part(Text(kIdcText1,
              "Managers can choose the font and size for printouts of test copy. What default font "
              "and size should Dravimox use?",
              8, 3, 10, 200),
         ControlTemplate{ControlKind::kPushButton, kIdcChangeFont, "Change...", 10, 44, 60, 16},
         ControlTemplate{ControlKind::kStatic, kIdcText5, "Example", 80, 40, 130, 40},
         ControlTemplate{ControlKind::kDefPushButton, platform::kIdOk, "OK", 96, 82, 54, 16},
         ControlTemplate{ControlKind::kPushButton, platform::kIdCancel, "Cancel", 156, 82, 54, 16});

// The managers' "Set Your Own": the student's form without its Speak button.
constexpr auto kSetYourOwnMgmt =
    Join(LevelValues(8),
         Part(ControlTemplate{ControlKind::kDefPushButton, platform::kIdOk, "OK", 80, 102, 54, 16},
              ControlTemplate{ControlKind::kPushButton, platform::kIdCancel, "Cancel", 136, 102, 54,
                              16}));

// Only the two free-standing dialogs use this; Form passes 0 for the option pages.
constexpr unsigned kCaption = platform::kDialogCaption;

// The controls arrive as a view and are not copied here, so the argument must be a list that lives
// as long as the table, such as the namespace-scope constants above. A list built inside the call
// would be gone once the table is initialised.
constexpr DialogTemplate Form(int id, std::span<const ControlTemplate> controls) {
    return {id, "", kFace, kPoints, kFormWidth, kFormHeight, 0, controls};
}

// Pages go through Form so that their size cannot drift apart. The probe is written out because
// its height differs and it has no controls, and the last two entries because they have sizes and
// titles of their own. In the managers' "Set Your Own" the buttons end at 102 + 16 = 118, inside
// its 126 units.
constexpr DialogTemplate kTemplates[] = {
    {kIddOptionsProbe, "", kFace, kPoints, kFormWidth, kProbeHeight, 0, {}},
    Form(kIddOptionHelp, kHelp),
    Form(kIddOptionUserPrefs, kUserPrefs),
    Form(kIddOptionSound, kSound),
    Form(kIddOptionSpeech, kSpeech),
    Form(kIddOptionKeyboardDisplay, kKeyboardDisplay),
    Form(kIddOptionSkinTone, kSkinTone),
    Form(kIddOptionScreenFont, kScreenFont),
    Form(kIddOptionTimeBar, kTimeBar),
    Form(kIddOptionEditing, kEditing),
    Form(kIddOptionAutoSave, kAutoSave),
    Form(kIddOptionProgOptions, kProgOptions),
    Form(kIddOptionChalWhichLevels, kChalWhichLevels),
    Form(kIddOptionChalLevel, kChalLevel),
    Form(kIddOptionChalUser, kChalUser),
    Form(kIddOptionSpaces, kSpaces),
    Form(kIddOptionShiftKey, kShiftKey),
    Form(kIddOptionSequence, kSequence),
    Form(kIddOptionLengthSkill, kLengthSkill),
    Form(kIddOptionLengthTest, kLengthTest),
    Form(kIddOptionLengthFree, kLengthFree),
    Form(kIddOptionSpeedCalc, kSpeedCalc),
    Form(kIddOptionWhatsBetter, kWhatsBetter),
    Form(kIddOptionResultSaved, kResultSaved),
    Form(kIddOptionPasswords, kPasswords),
    Form(kIddOptionWebAccess, kWebAccess),
    Form(kIddOptionStudentFileIO, kStudentFileIO),
    {kIddFontChange, "Font Change", kFace, kPoints, 220, 106, kCaption, kFontChange},
    {kIddSetYourOwnMgmt, "Set Your Own", kFace, kPoints, 196, 126, kCaption, kSetYourOwnMgmt},
};

}  // namespace

// The registry has none of these ids from this table until this has run, so call it before opening
// an option page. The entries passed are static and stay valid for the life of the program.
void RegisterOptionDialogs() {
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
