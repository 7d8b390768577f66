// What the management tests share: the real program started in process on a fresh program
// folder with class management and the management screens registered, stand-in roster screens for
// 5113, 5114 and 5116 (whose screens live elsewhere), the class and record files of a fixture
// management folder, and readers for what is on disk.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "management/manage/manage_commands.h"
#include "management/startup/management_setup.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "records/retry_file.h"
#include "records/room_doc.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/screens/screen_item.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/tvc_screen.h"

namespace management::testing {

namespace fs = std::filesystem;

// Every wait is for an event of the program; the bound only ends a failed test.
inline constexpr int kWaitMs = 60'000;

// The class roster screens as far as these tests need them: the name button and the screen
// ID they were made for.
class StandInRoster final : public shell::CTVCScreen {
  public:
    explicit StandInRoster(int screenId) : m_screenId(screenId) {}
    int ScreenId() const { return m_screenId; }

  protected:
    void OnCreate() override {
        static constexpr shell::ScreenItem kRows[] = {
            {0, 0, 294, 26, 0, shell::kKindBitmapButton, 0, 0, 0, kCmdStudentInfo, "", 0, 0, 1,
             "IDB_STUDENTINFOC"},
        };
        BuildScreenItems(shell::ScreenTable(kRows), nullptr);
    }

  private:
    int m_screenId;
};

inline void RegisterStandInRosters() {
    for (const int id : {kScreenManageClass, kScreenGeneralRecords, kScreenManageClassGeneral}) {
        shell::RegisterScreenFactory(
            id, id, [](int screenId) { return std::make_unique<StandInRoster>(screenId); });
    }
}

// Watches what modals the program shows (a message box's default button among it) and
// passes them on to the hook installed before it (the test's script).
class ModalSpy final : public platform::ModalHook {
  public:
    ModalSpy() : m_previous(platform::InstallModalHook(this)) {}
    ~ModalSpy() override { platform::InstallModalHook(m_previous); }
    ModalSpy(const ModalSpy&) = delete;
    ModalSpy& operator=(const ModalSpy&) = delete;

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        if (auto* box = qobject_cast<QMessageBox*>(request.widget)) {
            const QPushButton* button = box->defaultButton();
            defaults.push_back(button ? button->text().remove('&').toStdString() : "");
        }
        return m_previous->Answer(request);
    }

    // The default button of each message box, in order.
    std::vector<std::string> defaults;

  private:
    platform::ModalHook* m_previous;
};

// Acts on each showing of one dialog as a user would (through the function, which may look
// at it, click and type); every other modal goes on to the hook installed before it.
class DialogUser final : public platform::ModalHook {
  public:
    DialogUser(int dialogId, std::function<void(QDialog&)> act)
        : m_dialogId(dialogId),
          m_act(std::move(act)),
          m_previous(platform::InstallModalHook(this)) {}
    ~DialogUser() override { platform::InstallModalHook(m_previous); }
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        auto* dialog = qobject_cast<QDialog*>(request.widget);
        if (request.dialogId != m_dialogId || !dialog) return m_previous->Answer(request);
        ++shows;
        int result = platform::kIdCancel;
        bool ended = false;
        const auto connection = QObject::connect(dialog, &QDialog::finished, dialog, [&](int r) {
            result = r;
            ended = true;
        });
        dialog->show();
        m_act(*dialog);
        QObject::disconnect(connection);
        if (!ended) {
            ADD_FAILURE() << "dialog " << m_dialogId << " is still open after its user";
            dialog->done(platform::kIdCancel);
        }
        return {result, {}};
    }

    int shows = 0;

  private:
    int m_dialogId;
    std::function<void(QDialog&)> m_act;
    platform::ModalHook* m_previous;
};

// Clicks the dialog's control, as the user does.
inline void ClickIn(QDialog& dialog, int id) {
    QWidget* control = platform::FindItemById(&dialog, id);
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->isEnabled()) << id << " is disabled";
    QTest::mouseClick(control, Qt::LeftButton);
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file below the folder, as relative paths, sorted.
inline std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files.push_back(fs::relative(entry.path(), folder).string() +
                        (entry.is_directory() ? "/" : ""));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The tagged line of a key in a data file, without the key: "<NAME>Room 5" gives "Room 5".
inline std::string KeyValue(const std::string& bytes, const std::string& key) {
    const std::string tag = "<" + key + ">";
    const size_t at = bytes.find(tag);
    if (at == std::string::npos) return "(none)";
    const size_t start = at + tag.size();
    return bytes.substr(start, bytes.find_first_of("\r\n", start) - start);
}

class ManageAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::testing::ResetProgramState();
        records::CurrentClass().Reset();
    }
    void TearDown() override {
        if (m_app) Stop();
        records::SetFreeSpaceProbe({});
        shell::testing::ResetProgramState();
        records::CurrentClass().Reset();
    }

    // Starts the program; a first run shows its notice.
    void Start() {
        bool firstRun = false;
        for (const char* file : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"})
            firstRun |= !fs::exists(Management() / file);
        if (firstRun) m_script.OnText("is being run for the first").Press(1);
        m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
        RegisterManagement();
        RegisterManageScreens();
        RegisterStandInRosters();
        ASSERT_EQ(m_app->InitInstance(), 1);
    }
    void Stop() {
        m_app->ExitInstance();
        m_app.reset();
    }

    shell::CDravimoxView& View() { return *m_app->MainFrame()->View(); }
    shell::CTVCScreen* Screen() { return View().CurrentScreen(); }
    int ScreenId() { return View().CurrentScreenId(); }
    std::string ManagementFolder() const { return m_folder.ManagementFolder(); }
    fs::path Management() const { return fs::path(ManagementFolder()); }

    // Switches at once, as the view does for a posted navigation command.
    void Show(int screenId) { ASSERT_TRUE(View().CreateScreen(screenId)) << screenId; }
    bool WaitForScreen(int screenId) {
        return QTest::qWaitFor([&] { return ScreenId() == screenId; }, kWaitMs);
    }
    // Runs what was posted before (a navigation among it): a marker posted now arrives after it.
    void Settle() {
        bool arrived = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&arrived] { arrived = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&arrived] { return arrived; }, kWaitMs));
    }

    QWidget* Item(int id) { return Screen()->FindItemById(id, Screen()); }
    void Click(int id) {
        QWidget* element = Item(id);
        ASSERT_NE(element, nullptr) << id;
        QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
    }
    bool Enabled(int command) {
        platform::CommandState state;
        state.id = command;
        View().OnUpdateCommand(state);
        return !state.enableSet || state.enabled;
    }
    // A menu command as the user chooses it: it must be enabled.
    void Choose(int command) {
        ASSERT_TRUE(Enabled(command)) << command << " is greyed";
        platform::SendCommand(&View(), command);
    }
    // A key pressed and released on the view.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&View(), key, modifiers);
    }

    // A class file (and, unless told not to, its folder) in the management folder.
    void MakeClass(const std::string& fileName, const std::string& name,
                   const std::string& password = {}, bool folder = true) {
        records::CRoomDoc room;
        room.m_name = name;
        room.m_password = password;
        room.m_noPassword = password.empty() ? 1 : 0;
        room.Settings();
        std::string file = fileName;
        fs::create_directories(Management());
        ASSERT_EQ(room.Save(ManagementFolder(), file), 0);
        if (folder) fs::create_directories(Management() / fileName.substr(0, fileName.size() - 4));
    }
    // A student record in the folder.
    void MakeRecord(const fs::path& folder, const std::string& fileName, const std::string& first,
                    const std::string& last, const std::string& password = {}) {
        records::CDravimoxDoc doc;
        doc.m_firstName = first;
        doc.m_lastName = last;
        doc.m_password = password;
        doc.m_noPassword = password.empty() ? 1 : 0;
        fs::create_directories(folder);
        ASSERT_EQ(doc.SaveRecord((folder / fileName).string()), 0);
    }

    shell::testing::ProgramFolder m_folder;
    shell::testing::FakeMediaBackend m_media;
    platform::testing::ModalScript m_script;
    std::unique_ptr<shell::CDravimoxApp> m_app;
};

}  // namespace management::testing
