// Edit > Voice... from the main view with the real Change Voice dialog and real speech: a
// student's choice goes into the record file, a manager's becomes the voice the first screen
// selects again each time it is shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <fstream>
#include <sstream>

#include "platform/speech/speech_service.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/dialogs/tests/acting_hook.h"
#include "shell/dialogs/voice_dialogs.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"

namespace shell {
namespace {

using platform::SpeechService;
using testing::ActingHook;
using testing::FixtureScreen;
using testing::FixtureTable;

// These ids decide the role the tests run under: the main menu gives a student and general
// management a manager, as the role assertions below confirm.
constexpr int kFirstScreen = 5105;
constexpr int kGeneralManagement = 5111;
constexpr int kMainMenu = 5119;

// Chooses the voice in the Change Voice dialog and clicks OK, as the user does.
ActingHook ChoosingVoice(const std::string& voice) {
    // The name is captured by value because the hook outlives this function's parameter. The
    // ASSERT inside leaves only the lambda, not the calling test.
    return ActingHook([voice](QDialog& dialog) {
        auto* list = qobject_cast<QListWidget*>(platform::FindItemById(&dialog, kIdcVoiceList));
        ASSERT_NE(list, nullptr);
        for (int line = 0; line < platform::ListCount(list); ++line) {
            // A name that matches no line leaves the current row as it was, and OK is still
            // clicked, so a missing voice shows up in the caller's later checks.
            if (platform::ListText(list, line) == voice) list->setCurrentRow(line);
        }
        qobject_cast<QAbstractButton*>(platform::FindItemById(&dialog, platform::kIdOk))->click();
    });
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps the saved bytes as they are. A file that can't be opened gives an empty
    // string, so a search in it fails.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class VoiceCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::ResetProgramState();
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        InstallVoiceDialogs();
        for (int id : {kFirstScreen, kGeneralManagement, kMainMenu}) {
            // Each id is registered with a fixture screen, so CreateScreen runs without the real
            // screens' content.
            RegisterScreenFactory(id, id, [](int screenId) {
                return std::make_unique<FixtureScreen>(screenId, FixtureTable(false),
                                                       FixtureTable(true));
            });
        }
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_EQ(ChooseSpeechEngine(), 1) << "no voice on this computer";
        records::CurrentSettings().m_speechAvailable = 1;
        records::CurrentSettings().m_values.speech[0] = kSpeechModeOnRequest;
        m_record.OnNewDocument();
        m_frame.Create();
        // The frame has to exist before View() is used, and the view gets its record before its
        // first update.
        m_frame.View()->SetDocument(&m_record);
        m_frame.View()->OnInitialUpdate();
    }
    void TearDown() override {
        {
            // The inner scope destroys the speaker before the dialogs and program state are reset.
            CSpeaker closer;
            closer.Close();
        }
        SetVoiceDialogs({});
        testing::ResetProgramState();
    }

    CDravimoxView& View() { return *m_frame.View(); }
    const std::string& VoiceHeard() const { return SpeechService::Shared().VoiceName(); }

    testing::ProgramFolder m_folder;
    // Declared before the frame so that it is destroyed after it: the view is given this record's
    // address.
    records::CDravimoxDoc m_record;
    CMainFrameSDI m_frame;
};

TEST_F(VoiceCommandTest, AStudentsVoiceIsSavedInTheRecord) {
    ASSERT_TRUE(View().CreateScreen(kMainMenu));
    ASSERT_EQ(UserRole(), kRoleStudent);
    {
        ActingHook user = ChoosingVoice("German");
        ASSERT_TRUE(platform::SendCommand(&View(), kCmdVoice));
        ASSERT_EQ(user.requests.size(), 1u);
    }
    EXPECT_EQ(VoiceHeard(), "German");
    EXPECT_EQ(m_record.m_voiceName, "German");
    EXPECT_TRUE(m_record.IsModified());

    // The name is joined by plain concatenation, so Path() has to end in a separator.
    const std::string path = m_folder.Path() + "FILE1000.DX4";
    ASSERT_TRUE(m_record.OnSaveDocument(path));
    EXPECT_NE(ReadText(path).find("<WINVOICE>German"), std::string::npos) << ReadText(path);
}

TEST_F(VoiceCommandTest, AManagersVoiceIsSelectedAgainOnEachReturnToTheFirstScreen) {
    ASSERT_TRUE(View().CreateScreen(kGeneralManagement));
    ASSERT_EQ(UserRole(), kRoleGeneralManager);
    {
        // The hook lives only in this block, so it is gone before the screens change.
        ActingHook user = ChoosingVoice("German");
        ASSERT_TRUE(platform::SendCommand(&View(), kCmdVoice));
    }
    EXPECT_EQ(SavedVoiceName(), "German");
    EXPECT_FALSE(m_record.IsModified()) << "no student's record takes a manager's voice";

    // A student's own voice is heard while the student works, and the manager's again on
    // every return to the first screen.
    m_record.m_voiceName = SpeechService::DefaultVoiceName();
    // Round 0 may find German still selected from the dialog. Round 1 starts from the default
    // voice that the main menu selected, so it passes only if the first screen selects the
    // manager's voice anew.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(View().CreateScreen(kFirstScreen));
        EXPECT_EQ(VoiceHeard(), "German") << round;
        ASSERT_TRUE(View().CreateScreen(kMainMenu));
        EXPECT_EQ(VoiceHeard(), SpeechService::DefaultVoiceName()) << round;
    }
}

}  // namespace
}  // namespace shell
