// The fixture of the command tests: a program folder and runtime folder of the test's own, a
// local management directory the management data was read from, the scripted user (with the
// path each directory dialog showed) and the hooks of the management screens.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "directory_fixture.h"
#include "management/directory/directory_commands.h"
#include "management/directory/directory_setup.h"
#include "management/directory/index_update.h"
#include "management/directory/merge_directory.h"
#include "platform/core/tests/test_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/template_dialog.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "shell/utility/data_folders.h"

namespace management::testing {

// Keeps the path text of every directory dialog shown and the folder each chooser opened on,
// then lets the script answer.
class ShownPaths final : public platform::ModalHook {
  public:
    ShownPaths() : m_previous(platform::InstallModalHook(this)) {}
    ~ShownPaths() override { platform::InstallModalHook(m_previous); }
    ShownPaths(const ShownPaths&) = delete;
    ShownPaths& operator=(const ShownPaths&) = delete;

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        if (request.kind == platform::ModalKind::kChooseFolder) {
            chooserStarts.push_back(request.initialPath);
        } else if (auto* dialog = dynamic_cast<platform::TemplateDialog*>(request.widget)) {
            if (dialog->Item(kIdcDirectoryPath)) {
                dialogPaths.push_back(dialog->ItemText(kIdcDirectoryPath));
            }
        }
        return m_previous->Answer(request);
    }

    std::vector<std::string> chooserStarts;
    std::vector<std::string> dialogPaths;

  private:
    platform::ModalHook* m_previous;
};

class CommandFixture : public DirectoryFixture {
  protected:
    CommandFixture()
        : m_program(m_root / "program"),
          m_home("DRAVIMOX_HOME", m_program.c_str()),
          m_runtime("XDG_RUNTIME_DIR", (m_root / "runtime").c_str()) {
        platform::CreateDirectories(m_root / "runtime");
        RegisterDirectoryCommands();
        shell::ManagementBasePath().clear();
        records::ManagementSettings().m_values = records::SettingsValues{};
        MakeAvailableChoice() = kMakeAvailable;
        MergeDuplicateCount() = 0;
        SetDirectoryHooks({[this](const std::string& manager) -> std::optional<std::string> {
                               askedManagers.push_back(manager);
                               if (passwords.empty()) return std::nullopt;
                               std::optional<std::string> typed = passwords.front();
                               passwords.pop_front();
                               return typed;
                           },
                           [this](const std::string& manager) { shownNames.push_back(manager); },
                           [this] { ++fileStatesShown; }, [this] { ++notSavedReports; }});
    }
    ~CommandFixture() override {
        SetDirectoryHooks({});
        shell::ManagementBasePath().clear();
    }

    // The local management directory as the program finds it at start-up, its manager Pat
    // with the password "secret", read into the management data.
    std::string InstallLocal() {
        const std::string local = Folder("program");
        records::CMConfigDoc& data = records::ManagementSettings();
        data.m_workstation.manager = "Pat";
        data.SetManagerPassword("secret");
        data.m_workstation.pInit = 1;
        data.m_workstation.accChar = 'Q';
        data.m_workstation.accAlt = 1;
        data.m_workstation.enrollment = 2;
        data.m_workstation.logErrors = 0;
        data.m_workstation.browser = 1;
        data.m_values.printouts = {0};
        data.SetWorkstationModified();
        EXPECT_EQ(data.SaveWorkstationFile(local + records::kWorkstationFileName), 0);
        data.SetModified();
        EXPECT_EQ(data.SaveSettingsFile(local), 0);
        data.SetManagerModified();
        EXPECT_EQ(data.SaveManagerFile(local + records::kManagerFileName), 0);
        return local;
    }

    // A management directory of its own data: manager, password flag and password.
    std::string MakeOtherDirectory(const std::string& base, const std::string& manager, int pFlag,
                                   const std::string& password) {
        const std::string folder = Folder(base);
        records::CMConfigDoc other;
        other.m_workstation.manager = manager;
        other.m_workstation.pFlag = pFlag;
        other.SetManagerPassword(password);
        other.m_workstation.enrollment = 1;
        other.m_values.sound2 = {0};
        other.SetWorkstationModified();
        EXPECT_EQ(other.SaveWorkstationFile(folder + records::kWorkstationFileName), 0);
        other.SetModified();
        EXPECT_EQ(other.SaveSettingsFile(folder), 0);
        return folder;
    }

    // The values a management folder's DRAVIMOX.DXP and the local MANAGER.DXC hold.
    static records::WorkstationValues WorkstationIn(const std::string& folder) {
        records::CMConfigDoc read;
        EXPECT_EQ(read.LoadWorkstationFile(folder + records::kWorkstationFileName), 0);
        return read.m_workstation;
    }
    records::ManagerValues LocalManagerFile() const {
        records::CMConfigDoc read;
        EXPECT_EQ(read.LoadManagerFile(m_program + "/DMOXMGMT/" + records::kManagerFileName), 0);
        return read.m_manager;
    }

    std::string m_program;
    platform::testing::ScopedEnv m_home;
    platform::testing::ScopedEnv m_runtime;
    platform::testing::ModalScript m_script;
    ShownPaths m_shown;
    std::deque<std::string> passwords;  // what the user types in turn into the password dialog
    std::vector<std::string> askedManagers;
    std::vector<std::string> shownNames;
    int fileStatesShown = 0;
    int notSavedReports = 0;
};

}  // namespace management::testing
