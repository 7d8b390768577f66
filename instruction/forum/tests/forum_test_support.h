// What the tests of the Riziza Duvov share: the real program in process on a fresh program
// folder (the starter library installed by its first run), a student's record open and saving
// itself, the run clock under the test's control, the screens reached by the view's switch,
// keys and clicks as the student makes them, and grabs saved to DRAVIMOX_GRAB_DIR.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "instruction/instruction_setup.h"
#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/elements/talk_label.h"
#include "shell/screens/tvc_screen.h"
#include "shell/typing/testing/fake_run_clock.h"
#include "shell/utility/data_folders.h"

namespace instruction::forum::testing {

// Every wait is for an event of the program; the bound only ends a failed test.
inline constexpr int kWaitMs = 60'000;

// Writes a record of the General class that needs no password at path and opens it in
// record, saving itself whenever it changes; false when that fails.
inline bool OpenStudentRecord(records::CDravimoxDoc& record, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    records::CDravimoxDoc seed;
    seed.m_firstName = "Ann";
    seed.m_lastName = "Lee";
    seed.m_noPassword = 1;
    if (seed.SaveRecord(path) != 0 || !record.OnOpenDocument(path)) return false;
    record.SetPathName(path);
    records::CurrentSettings().m_values.autoSave[0] = 1;
    return true;
}

class ForumProgram : public ::testing::Test {
  protected:
    void TearDown() override {
        Stop();
        shell::testing::ResetProgramState();
    }

    // Starts the program (640 x 480 when small) with a student's record open.
    void Start(bool small = false) {
        shell::testing::ResetProgramState();
        if (small) m_screen.emplace("DRAVIMOX_SCREEN", "640x480");
        m_script.OnText("is being run for the first").Press(platform::kIdOk);
        m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
        RegisterInstruction();
        ASSERT_EQ(m_app->InitInstance(), 1);
        OpenRecord();
        shell::UserRole() = shell::kRoleStudent;
    }
    void Stop() {
        if (!m_app) return;
        m_app->ExitInstance();
        m_app.reset();
    }

    void OpenRecord() {
        m_recordPath = m_folder.ManagementFolder() + "GENERAL/FILE1000.DX4";
        ASSERT_TRUE(OpenStudentRecord(Record(), m_recordPath));
    }

    shell::CDravimoxView& View() { return *m_app->MainFrame()->View(); }
    records::CDravimoxDoc& Record() { return *m_app->Document(); }
    shell::CTVCScreen* Screen() { return View().CurrentScreen(); }
    template <typename T>
    T* ScreenAs() {
        return dynamic_cast<T*>(Screen());
    }

    // Switches as a screen's navigation does and waits for the screen.
    void GoTo(int screenId) {
        ASSERT_TRUE(View().CreateScreen(screenId)) << screenId;
        ASSERT_TRUE(WaitForScreen(screenId));
    }
    bool WaitForScreen(int screenId) {
        return QTest::qWaitFor([&] { return View().CurrentScreenId() == screenId; }, kWaitMs);
    }
    // Delivers what the screens posted (their commands and navigation); a command from a
    // control reaches its screen through the container panel, a second posting.
    void Settle() {
        for (int hop = 0; hop < 3; ++hop) QCoreApplication::sendPostedEvents();
    }

    QWidget* Item(int id) { return Screen() ? Screen()->FindItemById(id, Screen()) : nullptr; }
    std::string Shown(int id) {
        auto* label = dynamic_cast<shell::CSpeakText*>(Item(id));
        return label ? label->GetDisplayText() : "(none)";
    }
    std::string Spoken(int id) {
        auto* label = dynamic_cast<shell::CSpeakText*>(Item(id));
        return label ? label->GetSpokenText() : "(none)";
    }
    bool IsShown(int id) {
        QWidget* item = Item(id);
        return item && item->isVisibleTo(Screen());
    }
    void Click(int id) {
        QWidget* element = Item(id);
        ASSERT_NE(element, nullptr) << id;
        QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
        Settle();
    }

    // A key as the student presses it: to the window that has the keyboard focus in the main
    // window (the view, or the typing box while a run is on), also while the offscreen
    // platform leaves the window inactive after a message.
    QWidget* FocusTarget() {
        QWidget* focus = m_app->MainFrame()->focusWidget();
        return focus ? focus : static_cast<QWidget*>(&View());
    }
    void Press(int qtKey, const QString& text = {}) {
        QWidget* target = FocusTarget();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
        Settle();
    }
    // 8-bit text key by key: "\r" is Enter, "\b" Backspace, "\x1b" Escape.
    void Type(const std::string& keys) {
        for (char c : keys) {
            switch (c) {
                case '\r':
                    Press(Qt::Key_Return, QStringLiteral("\r"));
                    break;
                case '\b':
                    Press(Qt::Key_Backspace, QStringLiteral("\b"));
                    break;
                case '\x1b':
                    Press(Qt::Key_Escape, QStringLiteral("\x1b"));
                    break;
                default: {
                    const QString text = platform::QStringFromCp1252(std::string(1, c));
                    const QChar ch = text.at(0);
                    Press(ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), text);
                }
            }
        }
    }

    // The frame's picture, saved for a look when DRAVIMOX_GRAB_DIR names a folder.
    QImage Grab(const char* name) {
        Settle();
        QApplication::processEvents();
        QImage image = m_app->MainFrame()->grab().toImage();
        if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR"))
            image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
        return image;
    }

    shell::testing::ProgramFolder m_folder;
    std::optional<shell::testing::ScopedEnv> m_screen;
    shell::testing::FakeMediaBackend m_media;
    platform::testing::ModalScript m_script;
    shell::testing::FakeRunClock m_clock;
    std::unique_ptr<shell::CDravimoxApp> m_app;
    std::string m_recordPath;
};

}  // namespace instruction::forum::testing
