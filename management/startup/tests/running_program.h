// The real program in the test's own process, on a program folder of the test's own: started
// and stopped as a user does, and its current screen reached as a student reaches it (clicks
// on elements, keys, menu commands that must be enabled first).
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "management/startup/management_setup.h"
#include "platform/ui/window.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/elements/talk_label.h"
#include "shell/screens/tvc_screen.h"

namespace management::testing {

class RunningProgramTest : public ::testing::Test {
  protected:
    // Every wait is for an event of the program; the bound only ends a failed test.
    static constexpr int kWaitMs = 60'000;

    void SetUp() override { shell::testing::ResetProgramState(); }
    void TearDown() override {
        if (m_app) Stop();
        shell::testing::ResetProgramState();
    }

    // Starts the program with class management in place; a first run shows its notice.
    void Start(std::vector<std::string> arguments = {}) {
        m_app = std::make_unique<shell::CDravimoxApp>(std::move(arguments), &m_media);
        RegisterManagement();
        ASSERT_EQ(m_app->InitInstance(), 1);
    }
    void Stop() {
        m_app->ExitInstance();
        m_app.reset();
    }

    shell::CDravimoxView& View() { return *m_app->MainFrame()->View(); }
    QWidget* Item(int id) {
        return View().CurrentScreen()->FindItemById(id, View().CurrentScreen());
    }
    shell::CSpeakText* Label(int id) { return dynamic_cast<shell::CSpeakText*>(Item(id)); }
    // A left click on the element, as the student makes it.
    void Click(int id) {
        QWidget* element = Item(id);
        ASSERT_NE(element, nullptr) << id;
        QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
    }
    void Key(int code) { View().PassKeyToScreen(code, 1, 0); }
    // A menu command, as the student chooses it: it must be enabled first.
    void Choose(int command) {
        platform::CommandState state;
        state.id = command;
        View().OnUpdateCommand(state);
        ASSERT_TRUE(!state.enableSet || state.enabled) << command << " is greyed";
        platform::SendCommand(&View(), command);
    }
    bool WaitForScreen(int screenId) {
        return QTest::qWaitFor([&] { return View().CurrentScreenId() == screenId; }, kWaitMs);
    }

    shell::testing::ProgramFolder m_folder;
    shell::testing::FakeMediaBackend m_media;
    std::unique_ptr<shell::CDravimoxApp> m_app;
};

}  // namespace management::testing
