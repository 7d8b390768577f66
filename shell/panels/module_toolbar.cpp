/*
 * Builds and drives the main view's bitmap buttons from one table, kButtons, whose rows line up
 * with the Button values. Create picks picture and position for the display size once and leaves
 * the buttons hidden; SetState then decides what shows, from the state, the display size and the
 * current speech settings. The other setters reach single buttons through m_buttons and do nothing
 * for a button not yet created. The view owns the widgets, so the pointers kept here are good only
 * while the view lives.
 */
#include "shell/panels/module_toolbar.h"

#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/strings.h"
#include "resources/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/speech/speaker.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

// Right and bottom are exclusive here, while QRect's two-point form includes its second corner,
// hence the minus one: Box(240, 0, 516, 26) is 276 wide and 26 high.
constexpr QRect Box(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// On the small display the save box lies inside the activity box (476 to 516 within 240 to 516),
// which works because save stays hidden there. The two automatic speech buttons share one box, so
// they must not show together.
struct ToolbarButton {
    int commandId;
    const char* pictureSmall;
    const char* pictureLarge;
    const char* caption;
    int placement;
    int tipId;
    QRect small;
    QRect large;
};

// In the order of creation; indexes are CModuleToolbar::Button.
const ToolbarButton kButtons[CModuleToolbar::kButtonCount] = {
    {kCmdStudentInfo, "IDB_STUDENTINFOA", "IDB_STUDENTINFOB", "First Name", kCaptionLeft,
     kIdsStudentInfoTip, Box(0, 0, 240, 26), Box(0, 0, 300, 32)},
    {kCmdActivityInfo, "IDB_ACTIVITYINFOA", "IDB_ACTIVITYINFOB", "Activity", kCaptionInert,
     kIdsActivityTip, Box(240, 0, 516, 26), Box(300, 0, 596, 32)},
    {kCmdFileSave, "IDB_SAVEA", "IDB_SAVEB", "", kCaptionLeft, kIdsSaveTip, Box(476, 0, 516, 26),
     Box(596, 0, 646, 32)},
    {kCmdShowReport, "IDB_REPORTA", "IDB_REPORTB", "", kCaptionLeft, kIdsReportTip,
     Box(516, 0, 556, 26), Box(646, 0, 696, 32)},
    {kCmdPrintReport, "IDB_PRINTA", "IDB_PRINTB", "", kCaptionLeft, kIdsPrintTip,
     Box(556, 0, 596, 26), Box(696, 0, 746, 32)},
    {kCmdFileClose, "IDB_CLOSEA", "IDB_CLOSEB", "", kCaptionLeft, kIdsCloseTip,
     Box(596, 0, 636, 26), Box(746, 0, 796, 32)},
    {kCmdShowModulePanel, "IDB_MCONTROLLERA", "IDB_MCONTROLLERB", "", kCaptionLeft,
     kIdsModuleButtonsTip, Box(7, 33, 53, 67), Box(18, 47, 80, 97)},
    {kCmdConnectToWww, "IDB_WEBA", "IDB_WEBB", "", kCaptionLeft, kIdsWebTip, Box(590, 33, 630, 59),
     Box(719, 46, 769, 78)},
    {kCmdSpeak, "IDB_SPEAKA", "IDB_SPEAKB", "", kCaptionLeft, kIdsSpeakTip, Box(590, 66, 630, 92),
     Box(719, 83, 769, 115)},
    {kCmdAutoSpeechOn, "IDB_AUTOSPEAKONA", "IDB_AUTOSPEAKONB", "", kCaptionLeft,
     kIdsAutoSpeechOffTip, Box(590, 99, 630, 118), Box(719, 120, 769, 144)},
    {kCmdAutoSpeechOff, "IDB_AUTOSPEAKOFFA", "IDB_AUTOSPEAKOFFB", "", kCaptionLeft,
     kIdsAutoSpeechOnTip, Box(590, 99, 630, 118), Box(719, 120, 769, 144)},
};

}  // namespace

CModuleToolbar::CModuleToolbar() = default;

// The buttons are children of the view, which deletes them with itself.
CModuleToolbar::~CModuleToolbar() = default;

bool CModuleToolbar::Create(QWidget* view) {
    const bool large = IsLargeScreen();
    bool complete = true;
    for (int i = 0; i < kButtonCount; ++i) {
        const ToolbarButton& entry = kButtons[i];
        auto* button = new CBitmapTextButton(view);
        const bool shown = i != kSave || large;
        // The &= still makes the call after an earlier failure, so one failed button lowers the
        // result without stopping the others.
        complete &=
            button->CreateWithTexts(shown, large ? entry.large : entry.small, view, entry.commandId,
                                    large ? entry.pictureLarge : entry.pictureSmall, entry.caption,
                                    entry.tipId, entry.placement);
        m_buttons[i] = button;
    }
    SetState(0);
    for (int i = 0; i < kButtonCount; ++i) {
        if (i == kSave && !large) continue;
        m_buttons[i]->setToolTip(
            platform::QStringFromCp1252(resources::LoadString(kButtons[i].tipId)));
    }
    return complete;
}

// Shows or hides the buttons as a group, then corrects the speech pair from the settings. A
// changed speech mode therefore appears at the next call with state 1, which needs Create to have
// run.
void CModuleToolbar::SetState(int state) {
    m_state = state;
    const bool shown = state == 1;
    const bool large = IsLargeScreen();
    for (int i = 0; i < kButtonCount; ++i) {
        if (!m_buttons[i]) continue;
        bool visible = shown;
        if (i == kSave) visible = shown && large;
        m_buttons[i]->setVisible(visible);
    }
    if (!shown) return;
    const records::SettingsValues& values = records::CurrentSettings().m_values;
    const int mode = values.speech[0];
    const bool userControl = values.speech[1] > 0;
    // With speech in neither of these two modes, both buttons end up hidden.
    m_buttons[kAutoSpeechOn]->setVisible(mode == kSpeechModeAutomatic);
    m_buttons[kAutoSpeechOff]->setVisible(mode == kSpeechModeOnRequest);
    m_buttons[kAutoSpeechOn]->setEnabled(userControl);
    m_buttons[kAutoSpeechOff]->setEnabled(userControl);
}

// Leaves m_state alone, so the next SetState overrides this choice.
void CModuleToolbar::ShowModuleButton(bool show) {
    if (!m_buttons[kModules]) return;
    m_buttons[kModules]->setVisible(show);
    m_buttons[kModules]->repaint();
}

void CModuleToolbar::SetStudentCaption(const std::string& text) {
    if (m_buttons[kStudent]) m_buttons[kStudent]->SetCaption(text);
}

void CModuleToolbar::SetActivityCaption(const std::string& text) {
    if (m_buttons[kActivity]) m_buttons[kActivity]->SetCaption(text);
}

void CModuleToolbar::SetSavePlacement(int placement) {
    if (IsLargeScreen() && m_buttons[kSave]) m_buttons[kSave]->SetPlacement(placement);
}

}  // namespace shell
