/*
 * Builds the student's menus at compile time as one flat list of entries and hands it to the menu
 * registry. Nesting comes from order alone: a MenuPopup opens a level and its matching MenuEnd
 * closes it. The Edit popup opens at the end of the first array and closes far down in the third,
 * so kClipboardItems become its first entries, while kHelpMenu comes after GoTo has closed and so
 * stands at the top level. Dropping a MenuEnd would pull the later menus one level deeper.
 */
#include "resources/menus/student_menus.h"

#include "platform/ui/menu.h"
#include "resources/ids/commands.h"
#include "resources/ids/menus.h"
#include "resources/menus/menu_parts.h"

namespace resources {
namespace {

using platform::MenuEnd;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// Items whose command no window handles yet are greyed by the menu's automatic enabling; the
// update handlers of the view enable and check the others.
constexpr auto kStudentMenu = JoinMenu(
    std::array{
        MenuPopup("&File"),
        MenuItem("&New...\tCtrl+N", kCmdFileNew),
        MenuItem("&Open...\tCtrl+O", kCmdFileOpen),
        MenuItem("&Import 3.0 Record...\tCtrl+I", kCmdImportOldRecord),
        MenuItem("&Practice Mode...", kCmdPracticeMode),
        MenuItem("&Close...", kCmdFileClose),
        MenuItem("Check Out Record...", kCmdCheckOutRecord),
        MenuSeparator(),
        MenuItem("&Save\tCtrl+S", kCmdFileSave),
        MenuItem("Save &As...", kCmdFileSaveAs),
        MenuSeparator(),
        MenuItem("Print &Report...\tCtrl+P", kCmdPrintReport),
        MenuItem("&View Report...", kCmdShowReport),
        MenuItem("Page Set&up...", kCmdFilePageSetup),
        MenuSeparator(),
        MenuItem("E&xit", kCmdAppExit),
        MenuEnd(),
        MenuPopup("&Edit"),
    },
    kClipboardItems,
    std::array{
        MenuSeparator(),
        MenuItem("&Name...", kCmdEditName),
        MenuItem("Pass&word...", kCmdEditPassword),
        MenuItem("Challenge &Level...", kCmdChallengeLevel),
        MenuItem("Show Student &Information...", kCmdStudentInfo),
        MenuSeparator(),
        MenuItem("Reset Lesson Record...", kCmdResetLessons),
        MenuItem("Reset Skill Check Record...", kCmdResetSkillChecks),
        MenuItem("Reset Forum Record...", kCmdResetForum),
        MenuSeparator(),
        MenuPopup("Spee&ch"),
        MenuItem("Off", kCmdSpeechOff),
        MenuItem("Manual", kCmdSpeechManual),
        MenuItem("Auto", kCmdSpeechAuto),
        MenuSeparator(),
        MenuItem("Spell Words", kCmdSpellWords),
        MenuEnd(),
        MenuPopup("S&ound"),
        MenuItem("Key Click", kCmdKeyClick),
        MenuItem("Bell Sound", kCmdBellSound),
        MenuItem("Button Clicks", kCmdButtonClicks),
        MenuItem("Musical Sounds", kCmdMusicalSounds),
        MenuEnd(),
        MenuPopup("Display &Font"),
        MenuItem("Standard", kCmdStandardFont),
        MenuItem("Large", kCmdLargeFont),
        MenuEnd(),
        MenuPopup("&Keyboard Display"),
        MenuItem("Colour Codes", kCmdColourCodes),
        MenuItem("Labels", kCmdKeyLabels),
        MenuItem("Key Frames", kCmdKeyFrames),
        MenuItem("Show Hands", kCmdShowHands),
        MenuEnd(),
        MenuItem("Show &Time Bar", kCmdShowTimeBar),
        MenuItem("Allow &Editing", kCmdAllowEditing),
        MenuItem("S&kin Tone...", kCmdSkinTone),
        MenuItem("A&utomatic Saving", kCmdAutomaticSaving),
        MenuSeparator(),
        MenuItem("Speak\tCtrl+T", kCmdSpeak),
        MenuItem("Speak Object\tCtrl+R", kCmdSpeakObject),
        MenuItem("Spell Word\tCtrl+L", kCmdSpellWord),
        MenuItem("Voice...", kCmdVoice),
        MenuEnd(),
        MenuPopup("&GoTo"),
        MenuItem("Main Screen", kCmdGoToMainScreen),
        MenuSeparator(),
        MenuItem("Posture\tCtrl+1", kCmdGoToPosture),
        MenuItem("Posture VR", kCmdGoToPostureVr),
        MenuItem("Posture Puzzle", kCmdGoToPosturePuzzle),
        MenuSeparator(),
        MenuItem("Fingers\tCtrl+2", kCmdGoToFingers),
        MenuItem("Finger Names Practice", kCmdGoToFingerNames),
        MenuSeparator(),
        MenuItem("Lessons\tCtrl+3", kCmdGoToLessons),
        MenuItem("Skill Check\tCtrl+4", kCmdGoToSkillCheck),
        MenuItem("Riziza Duvov\tCtrl+5", kCmdGoToTypingForum),
        MenuEnd(),
    },
    kHelpMenu);

// Ties the joined entries to the ID they are registered under. Both constants have static storage,
// so a reference to either stays valid for the whole run. Speech shows how the levels close: its
// popup holds Off, Manual, Auto, a separator and Spell Words, then its MenuEnd returns to Edit,
// where Sound opens next.
constexpr platform::MenuResource kMenu{kMenuMainMenu, kStudentMenu};

}  // namespace

// The entries are already joined when the program starts, so this does no building. Each call
// passes the same constant kMenu, and the menu must be registered here before anything looks it up
// by its ID.
void RegisterStudentMenus() { platform::RegisterMenu(kMenu); }

}  // namespace resources
