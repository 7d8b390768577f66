/*
 * Builds the main menu from one of two item tables and shows the guidance that fits the student's
 * progress. Creation lays out the items and sets the caption; starting the screen then works out
 * the guidance state, hides the whole run of texts and shows the chosen ones. The state is kept in
 * an instruction global, so it outlasts this screen object. The movie and info buttons work
 * through commands bound by control id.
 */
#include "management/startup/menu_screen.h"

#include "instruction/state/activity_state.h"
#include "management/startup/main_menu_guidance.h"
#include "management/startup/startup_art.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/screens/screen_item.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speaker.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using shell::ScreenItem;

constexpr int kIdcPanel = 26205;
constexpr int kIdcMovieButton = 26201;
constexpr int kIdcInfoButton = 26204;
// The guidance texts must keep one unbroken run of ids, because StartScreenWithId hides them by
// counting from the first to the last. A text with an id outside the run would stay visible in
// every state.
constexpr int kFirstText = 26206;
constexpr int kLastText = 26214;
constexpr const char* kIntroductionMovie = "General.mov";
constexpr const char* kInfoPage = "IGeneral.htm";

using shell::kKindBitmapButton;
using shell::kKindContainer;
using shell::kKindMovieButton;
using shell::kKindPictButton;
using shell::kKindSpeakText;

// clang-format off
constexpr ScreenItem kSmall[] = {
    {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, kIdcPanel, "", 0, 0, 0, ""},
    {74, 15, 452, 110, 0, kKindPictButton, kPictureMenuTitle, 0, 0, 0, "", 0, 0, 0, ""},
    {25, 150, 501, 190, 0, kKindSpeakText, kIdsMenuMovieNote, kIdsRightClickReads, 0, 26206, "", 0, 0, 0, ""},
    {25, 200, 501, 230, 0, kKindSpeakText, kIdsMenuBeginWithPosture, kIdsRightClickReads, 0, 26207, "", 0, 0, 0, ""},
    {25, 235, 501, 285, 0, kKindSpeakText, kIdsMenuInfoNote, kIdsRightClickReads, 0, 26208, "", 0, 0, 0, ""},
    {25, 150, 501, 235, 0, kKindSpeakText, kIdsMenuPostureDone, kIdsRightClickReads, 0, 26209, "", 0, 0, 0, ""},
    {25, 245, 501, 300, 0, kKindSpeakText, kIdsMenuSpeakNote, kIdsRightClickReads, kIdsMenuSpeakNoteSpoken, 26210, "", 0, 0, 0, ""},
    {25, 150, 501, 196, 0, kKindSpeakText, kIdsMenuAllDone, kIdsRightClickReads, 0, 26211, "", 0, 0, 0, ""},
    {25, 206, 501, 236, 0, kKindSpeakText, kIdsMenuSkillCheckNote, kIdsRightClickReads, kIdsMenuSkillCheckNoteSpoken, 26212, "", 0, 0, 0, ""},
    {25, 243, 501, 273, 0, kKindSpeakText, kIdsMenuForumNote, kIdsRightClickReads, 0, 26213, "", 0, 0, 0, ""},
    {25, 290, 501, 335, 0, kKindSpeakText, kIdsMenuSpeakNote, kIdsRightClickReads, kIdsMenuSpeakNoteSpoken, 26214, "", 0, 0, 0, ""},
    {15, 360, 206, 385, 0, kKindMovieButton, 0, kIdsPlaysIntroductionMovie, kIdsIntroductionMovie, kIdcMovieButton, kIntroductionMovie, 0, 0, 3, kMovieButtonFaces},
    {491, 361, 519, 385, 0, kKindBitmapButton, 0, kIdsInfoButtonTip, 0, kIdcInfoButton, "", 0, 0, 0, kInfoButtonFaces},
};
// Same items and ids as the small table, so the rest of the class need not know which one is in
// use. The first four numbers are left, top, right and bottom: the title spans 46 to 550 and 30 to
// 156, which is the 504 by 126 of its picture. Texts 26206, 26209 and 26211 all start at y 210 and
// are alternatives; showing two of them together would draw one over the other.
constexpr ScreenItem kLarge[] = {
    {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, kIdcPanel, "", 0, 0, 0, ""},
    {46, 30, 550, 156, 0, kKindPictButton, kPictureMenuTitleLarge, 0, 0, 0, "", 0, 0, 0, ""},
    {88, 210, 523, 262, 0, kKindSpeakText, kIdsMenuMovieNote, kIdsRightClickReads, 0, 26206, "", 0, 0, 0, ""},
    {88, 270, 523, 300, 0, kKindSpeakText, kIdsMenuBeginWithPosture, kIdsRightClickReads, 0, 26207, "", 0, 0, 0, ""},
    {88, 310, 523, 365, 0, kKindSpeakText, kIdsMenuInfoNote, kIdsRightClickReads, 0, 26208, "", 0, 0, 0, ""},
    {88, 210, 523, 320, 0, kKindSpeakText, kIdsMenuPostureDone, kIdsRightClickReads, 0, 26209, "", 0, 0, 0, ""},
    {88, 330, 523, 385, 0, kKindSpeakText, kIdsMenuSpeakNote, kIdsRightClickReads, kIdsMenuSpeakNoteSpoken, 26210, "", 0, 0, 0, ""},
    {88, 210, 523, 269, 0, kKindSpeakText, kIdsMenuAllDone, kIdsRightClickReads, 0, 26211, "", 0, 0, 0, ""},
    {88, 274, 523, 324, 0, kKindSpeakText, kIdsMenuSkillCheckNote, kIdsRightClickReads, kIdsMenuSkillCheckNoteSpoken, 26212, "", 0, 0, 0, ""},
    {88, 334, 523, 359, 0, kKindSpeakText, kIdsMenuForumNote, kIdsRightClickReads, 0, 26213, "", 0, 0, 0, ""},
    {88, 375, 523, 435, 0, kKindSpeakText, kIdsMenuSpeakNote, kIdsRightClickReads, kIdsMenuSpeakNoteSpoken, 26214, "", 0, 0, 0, ""},
    {15, 461, 224, 484, 0, kKindMovieButton, 0, kIdsPlaysIntroductionMovie, kIdsIntroductionMovie, kIdcMovieButton, kIntroductionMovie, 0, 0, 3, kMovieButtonFaces},
    {563, 462, 591, 486, 0, kKindBitmapButton, 0, kIdsInfoButtonTip, 0, kIdcInfoButton, "", 0, 0, 0, kInfoButtonFaces},
};
// clang-format on

records::CDravimoxDoc* Document() {
    // Null while there is no application object or no main frame, so callers test the result.
    shell::CDravimoxApp* app = shell::TheApp();
    return app && app->MainFrame() ? app->MainFrame()->View()->GetDocument() : nullptr;
}

}  // namespace

// The bindings go by control id, so they can be made here, before OnCreate has built the buttons.
CMenuScr::CMenuScr() {
    BindCommand(kIdcMovieButton, [this](const platform::Command&) { PlayScreenMovie(); });
    BindCommand(kIdcInfoButton, [this](const platform::Command&) { ShowTopicPage(kInfoPage); });
}

// The display size is looked at here, when the items are built. StartScreenWithId only hides,
// shows and rewords those items, so this must have run first.
void CMenuScr::OnCreate() {
    BuildScreenItems(shell::LayoutFor(kSmall, kLarge, shell::IsLargeScreen()), nullptr);
    SetActivityCaption(shell::LoadPlainString(kIdsMainScreenCaption));
    shell::FlushInput();
}

void CMenuScr::StartScreenWithId(int) {
    // The result is stored back in the global: once it is not 0, later starts keep it instead of
    // asking the record again. Without a document the global is used as it stands.
    if (const records::CDravimoxDoc* doc = Document()) {
        instruction::g_guidanceState = GuidanceStateOf(instruction::g_guidanceState, *doc);
    }
    // Everything is hidden first, since an earlier start may have left texts of another state
    // showing.
    for (int id = kFirstText; id <= kLastText; ++id) HideItem(id);
    const MainMenuGuidance guidance = GuidanceFor(
        instruction::g_guidanceState, shell::IsSpeechAvailable(), shell::GetSpeechMode());
    // The wording is exchanged before the loop below shows the text, so the ordinary speech note
    // does not appear first. In both tables the speech note is item 26210 or 26214, one for each
    // place it can stand.
    if (guidance.automaticSpeechNote != 0) {
        SetItemTexts(guidance.automaticSpeechNote,
                     shell::LoadPlainString(kIdsMenuAutomaticSpeechNote),
                     shell::LoadPlainString(kIdsMenuAutomaticSpeechNoteSpoken));
    }
    for (const int id : guidance.shown) ShowItem(id);
    repaint();
}

void RegisterMenuScreen() {
    // The factory ignores the id it is handed, because this class serves the main menu alone.
    shell::RegisterScreenFactory(kScreenMainMenu, kScreenMainMenu,
                                 [](int) { return std::make_unique<CMenuScr>(); });
}

}  // namespace management
