// What the options window's tests share: a frame whose General Management (5111) and class
// roster screens (5113, 5116) are stand-ins with a container panel and a Connect to WWW
// button, a management folder of the test's own, and the window's parts as a manager reaches
// them (the page list, the page shown, the Done button).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>

#include "management/options/option_page.h"
#include "management/options/option_page_table.h"
#include "management/options/options_window.h"
#include "platform/core/filesystem.h"
#include "platform/ui/window.h"
#include "records/config_doc.h"
#include "records/records_globals.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/utility/data_folders.h"

namespace management::testing {

inline constexpr int kIdcStandInPanel = 26205;

// clang-format off
// The Connect to WWW button lies outside the container panel, as on the management screens.
inline constexpr shell::ScreenItem kStandInSmall[] = {
    {500, 440, 620, 470, 0, shell::kKindSimpleButton, 7007, 0, 0, kCmdConnectToWww, "", 0, 0, 0, ""},
    {20, 20, 616, 430, 1, shell::kKindContainer, 0, 0, 0, kIdcStandInPanel, "", 0, 0, 0, ""},
    {20, 20, 300, 60, 0, shell::kKindSpeakText, 7007, 0, 0, 26206, "", 0, 0, 0, ""},
};
inline constexpr shell::ScreenItem kStandInLarge[] = {
    {640, 550, 780, 584, 0, shell::kKindSimpleButton, 7007, 0, 0, kCmdConnectToWww, "", 0, 0, 0, ""},
    {20, 20, 780, 540, 1, shell::kKindContainer, 0, 0, 0, kIdcStandInPanel, "", 0, 0, 0, ""},
    {24, 24, 360, 70, 0, shell::kKindSpeakText, 7007, 0, 0, 26206, "", 0, 0, 0, ""},
};
// clang-format on

inline void RegisterStandInScreens() {
    shell::testing::RegisterFixturePictures();
    shell::testing::RegisterFixtureScreens();
    for (const int id : {kScreenGeneralManagement, kScreenManageClass, kScreenManageClassGeneral}) {
        shell::RegisterScreenFactory(id, id, [](int screenId) {
            return std::make_unique<shell::testing::FixtureScreen>(
                screenId, shell::ScreenTable(kStandInSmall), shell::ScreenTable(kStandInLarge));
        });
    }
}

class OptionsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::testing::ResetProgramState();
        records::CurrentClass().Reset();
        OptionsWindowOpen() = 0;
        OptionPageTable::SetCurrent(0);
        resources::RegisterShellDialogs();
        resources::RegisterManagementDialogs();
        shell::RegisterShellPictures();
        RegisterOptionsWindow();
        RegisterStandInScreens();
        ASSERT_TRUE(platform::CreateDirectories(ManagementFolder()));
    }
    void TearDown() override {
        m_frame.reset();
        OptionsWindowOpen() = 0;
        OptionPageTable::SetCurrent(0);
        records::CurrentClass().Reset();
        shell::testing::ResetProgramState();
    }

    // The frame on a display of the size ("800x600", "640x480"), shown on the screen.
    void Start(int screenId = kScreenGeneralManagement, const char* display = "800x600") {
        m_frame.reset();
        m_display.reset();
        m_display = std::make_unique<shell::testing::ScopedEnv>("DRAVIMOX_SCREEN", display);
        m_frame = std::make_unique<shell::CMainFrameSDI>();
        m_frame->Create();
        m_frame->show();
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        ASSERT_TRUE(View().CreateScreen(screenId));
    }

    shell::CDravimoxView& View() { return *m_frame->View(); }
    shell::CTVCScreen& Screen() { return *View().CurrentScreen(); }
    std::string ManagementFolder() const { return m_folder.ManagementFolder(); }

    void Send(int command) { platform::SendCommand(&View(), command); }
    void Open() { Send(kCmdGeneralOptions); }
    CSplitterView* Window() { return dynamic_cast<CSplitterView*>(View().OptionsWindow()); }
    QListWidget* List() { return Window()->Splitter()->List(); }
    COptionPage* Page() { return Window()->Splitter()->Page(); }
    QWidget* Item(int id) { return Page()->Item(id); }
    // Chooses a line of the page list as a click on it does.
    void Choose(int page) { List()->setCurrentRow(page); }
    // A left click on the Done button.
    void ClickDone() {
        QWidget* done = View().OptionsDoneButton();
        ASSERT_NE(done, nullptr);
        QTest::mouseClick(done, Qt::LeftButton, {}, done->rect().center());
    }
    // The general settings as DRAVIMOX.DXC holds them.
    std::unique_ptr<records::CConfigDoc> SavedGeneralSettings() {
        auto saved = std::make_unique<records::CConfigDoc>();
        EXPECT_EQ(saved->Load(ManagementFolder() + records::kSettingsFileName), 0);
        return saved;
    }

    shell::testing::ProgramFolder m_folder;
    std::unique_ptr<shell::testing::ScopedEnv> m_display;
    std::unique_ptr<shell::CMainFrameSDI> m_frame;
};

}  // namespace management::testing
