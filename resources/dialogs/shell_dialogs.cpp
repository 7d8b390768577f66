/*
 * Describes the program's general windows and registers them: message boxes, splash and progress
 * notices, the about box, and the skin tone and voice choices. Message forms leave kIdcText1 empty
 * for the text of the moment, so one form serves many messages, and the answer is read from the
 * button's id. The notices have no buttons at all, which leaves closing them to the code that
 * opened them. RegisterShellDialogs passes the kTemplates entries to the dialog registry.
 */
#include "resources/dialogs/shell_dialogs.h"

#include "platform/ui/dialog_template.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"

namespace resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

constexpr const char* kFace = "MS Sans Serif";

// The talking message dialogs share one frame: the text above, the buttons in one row below.
// The text area holds the longest messages in the program's 19-pixel display font.
constexpr ControlTemplate kMessageOk[] = {
    {ControlKind::kStatic, kIdcText1, "", 16, 10, 268, 126},
    {ControlKind::kDefPushButton, platform::kIdOk, "OK", 120, 144, 60, 18},
};
// The pair is centred like the single OK button: it runs from 76 to 164 + 60 = 224, whose middle
// is 150, half of the form's width of 300.
constexpr ControlTemplate kMessageOkCancel[] = {
    {ControlKind::kStatic, kIdcText1, "", 16, 10, 268, 126},
    {ControlKind::kDefPushButton, platform::kIdOk, "OK", 76, 144, 60, 18},
    {ControlKind::kPushButton, platform::kIdCancel, "Cancel", 164, 144, 60, 18},
};
// Answers come back as kIdYes and kIdNo, so a caller that tests for kIdOk would miss a "Yes". The
// ampersands make Y and N the keyboard shortcuts.
constexpr ControlTemplate kMessageYesNo[] = {
    {ControlKind::kStatic, kIdcText1, "", 16, 10, 268, 126},
    {ControlKind::kDefPushButton, platform::kIdYes, "&Yes", 76, 144, 60, 18},
    {ControlKind::kPushButton, platform::kIdNo, "&No", 164, 144, 60, 18},
};
// Neither button is the default and both have ids of their own, so leaving the program takes a
// deliberate choice.
constexpr ControlTemplate kGoBackExit[] = {
    {ControlKind::kStatic, kIdcText1, "", 20, 10, 173, 96},
    {ControlKind::kPushButton, kIdcGoBack, "Go back", 40, 104, 55, 18},
    {ControlKind::kPushButton, kIdcExit, "Exit", 118, 104, 55, 18},
};
// The text is inset by 36 on both sides (36 + 228 = 264 of 300) and starts lower than in the other
// messages, but still ends at 26 + 110 = 136, clear of the button at 144.
constexpr ControlTemplate kBestScore[] = {
    {ControlKind::kStatic, kIdcText1, "", 36, 26, 228, 110, platform::kStyleCenter},
    {ControlKind::kDefPushButton, platform::kIdOk, "OK", 120, 144, 60, 18},
};

constexpr ControlTemplate kSplash[] = {
    {ControlKind::kStatic, kIdcProgramIcon, "", 12, 12, 24, 24},
    {ControlKind::kStatic, kIdcText1, "Loading Dravimox...", 46, 14, 140, 10},
    {ControlKind::kStatic, kIdcText2, "One moment please...", 46, 30, 140, 10},
};
// Cancelling is offered by the Escape key alone. With no kIdCancel button on the form, the code
// running the wait has to watch for the key.
constexpr ControlTemplate kDelay[] = {
    {ControlKind::kStatic, kIdcText1, "Getting information...", 12, 10, 226, 20},
    {ControlKind::kStatic, kIdcText2, "Strike Escape key to cancel.", 12, 34, 226, 20},
};
// The second line starts empty and is there to name the item being worked on.
constexpr ControlTemplate kProcessing[] = {
    {ControlKind::kStatic, kIdcText1, "Processing:", 12, 10, 196, 10},
    {ControlKind::kStatic, kIdcText2, "", 12, 26, 196, 20},
};
// There is no OK button; as the last line tells the user, a click or a key closes the box, which
// the dialog's code has to provide. The two picture buttons mirror each other, 14 units from
// either edge of the 260-wide form.
constexpr ControlTemplate kAbout[] = {
    {ControlKind::kPushButton, kIdcAboutPictureLeft, "", 14, 14, 40, 40},
    {ControlKind::kPushButton, kIdcAboutPictureRight, "", 206, 14, 40, 40},
    {ControlKind::kStatic, kIdcText1, "Dravimox 4.0", 60, 22, 140, 18, platform::kStyleCenter},
    {ControlKind::kStatic, 25003, "A touch-typing tutor for the classroom and the home.", 30, 64,
     200, 10, platform::kStyleCenter},
    {ControlKind::kStatic, 25004, "Made by the Dravimox developers.", 30, 78, 200, 10,
     platform::kStyleCenter},
    {ControlKind::kStatic, 25005, "[Click this dialog or strike a key to put away.]", 30, 156, 200,
     10, platform::kStyleCenter},
};

// Change Skin Tone: the prompt, the preview of the hands above the tone scroll bar, and the
// buttons in one row.
constexpr ControlTemplate kSkinTone[] = {
    {ControlKind::kStatic, kIdcText1,
     "Hands can have different skin tone and translucency. Choose a hand display:", 12, 8, 172, 38},
    {ControlKind::kPushButton, kIdcTonePreview, "", 30, 50, 136, 92},
    {ControlKind::kScrollBar, kIdcToneScroll, "", 30, 148, 136, 11},
    {ControlKind::kDefPushButton, platform::kIdOk, "OK", 12, 170, 50, 16},
    {ControlKind::kPushButton, platform::kIdCancel, "Cancel", 73, 170, 50, 16},
    {ControlKind::kPushButton, kIdcSpeak, "Speak", 134, 170, 50, 16},
};

// Change Voice: the prompt, the sorted voice list below it (scrolling when it is longer) and the
// buttons in one row.
constexpr ControlTemplate kChangeVoice[] = {
    {ControlKind::kStatic, kIdcText1, "Choose a voice.", 12, 8, 172, 14},
    {ControlKind::kListBox, kIdcVoiceList, "", 12, 26, 172, 92,
     platform::kStyleSorted | platform::kStyleNotify},
    {ControlKind::kDefPushButton, platform::kIdOk, "OK", 12, 125, 50, 16},
    {ControlKind::kPushButton, platform::kIdCancel, "Cancel", 73, 125, 50, 16},
    {ControlKind::kPushButton, kIdcSpeak, "Speak", 134, 125, 50, 16},
};

// Forms with style 0 have no caption, so their titles are empty. Only the skin tone and voice
// forms have a title bar with a system menu, and they use font size 10 instead of 8. Change a
// form's size here together with its table, as the centring above depends on both.
constexpr DialogTemplate kTemplates[] = {
    {kIddMessageOk, "", kFace, 8, 300, 170, 0, kMessageOk},
    {kIddMessageOkCancel, "", kFace, 8, 300, 170, 0, kMessageOkCancel},
    {kIddMessageYesNo, "", kFace, 8, 300, 170, 0, kMessageYesNo},
    {kIddGoBackExit, "", kFace, 8, 213, 130, 0, kGoBackExit},
    {kIddBestScore, "", kFace, 8, 300, 170, 0, kBestScore},
    {kIddSplash, "", kFace, 8, 200, 50, 0, kSplash},
    {kIddDelay, "", kFace, 8, 250, 62, 0, kDelay},
    {kIddProcessing, "", kFace, 8, 220, 54, 0, kProcessing},
    {kIddAbout, "", kFace, 8, 260, 172, 0, kAbout},
    {kIddSkinTone, "Change Skin Tone", kFace, 10, 196, 196,
     platform::kDialogCaption | platform::kDialogSystemMenu, kSkinTone},
    {kIddChangeVoice, "Change Voice", kFace, 10, 196, 147,
     platform::kDialogCaption | platform::kDialogSystemMenu, kChangeVoice},
};

}  // namespace

// Has to run before the first of these windows is opened, the splash included.
void RegisterShellDialogs() {
    for (const DialogTemplate& dialog : kTemplates) platform::RegisterDialogTemplate(dialog);
}

}  // namespace resources
