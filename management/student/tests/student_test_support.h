// What the tests of the student's dialogs and commands share: a management folder of the
// test's own (the management base points at a fresh temporary folder), the settings in force
// and the class put back as a new run has them, a record file written as a student's record,
// and readers for the tagged lines of a record file.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <csignal>
#include <string>

#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/dravimox_doc.h"
#include "records/mconfig_doc.h"
#include "records/record_prompts.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "shell/utility/data_folders.h"

namespace management::testing {

using platform::testing::ModalScript;

// The settings in force, the management data and the class as a fresh run has them: level
// names filled in, speech unavailable, the class "GENERAL", the start-up role.
inline void ResetStudentState() {
    records::CConfigDoc& inForce = records::CurrentSettings();
    inForce.m_values = records::SettingsValues{};
    const char* kNames[] = {"Level 1", "Level 2", "Level 3", "Set Your Own"};
    for (size_t i = 0; i < inForce.m_values.levels.size(); ++i) {
        inForce.m_values.levels[i].name = kNames[i];
    }
    inForce.m_currentLevel = 0;
    inForce.m_speechAvailable = 0;
    records::ManagementSettings().m_workstation = records::WorkstationValues{};
    records::CRoomDoc& room = records::CurrentClass();
    room.Reset();
    room.m_name = "GENERAL";
    room.m_fileName = "    ";
    shell::SetCurrentClassLookup([] {
        const records::CRoomDoc& current = records::CurrentClass();
        return shell::CurrentClassNames{current.m_name, current.m_fileName};
    });
    shell::UserRole() = shell::kRoleStartUp;
    records::SetPracticeMode(false);
}

// A test with its own management folder: base/DMOXMGMT/ with GENERAL/ made.
class StudentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resources::RegisterShellDialogs();
        resources::RegisterManagementDialogs();
        ResetStudentState();
        shell::ManagementBasePath() = m_base.Path() + "/";
        platform::CreateDirectories(GeneralFolder());
    }
    void TearDown() override {
        shell::ManagementBasePath().clear();
        shell::SetCurrentClassLookup(nullptr);
    }

    std::string ManagementFolder() const { return m_base.Path() + "/DMOXMGMT/"; }
    std::string GeneralFolder() const { return ManagementFolder() + "GENERAL/"; }
    std::string Scratch(const std::string& name) const { return m_base / name; }

    // Writes a student's record (no password unless given) and returns its path.
    std::string WriteRecord(const std::string& path, const std::string& first,
                            const std::string& last, const std::string& password = {}) {
        records::CDravimoxDoc doc;
        doc.m_firstName = doc.m_identityFirstName = first;
        doc.m_lastName = doc.m_identityLastName = last;
        doc.m_identityStamp = 1700000000;
        doc.m_className = "GENERAL";
        doc.m_password = password;
        doc.m_noPassword = password.empty() ? 1 : 0;
        EXPECT_EQ(doc.SaveRecord(path), 0);
        return path;
    }

  private:
    platform::testing::ScratchFolder m_base;
};

// Files cannot grow past a few bytes while the object lives, as on a full disk: a write
// beyond that fails with the disk-full code.
class ScopedFullDisk {
  public:
    ScopedFullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_saved;
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~ScopedFullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

  private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// The value of a record file's first line with the key ("<KEY>value").
inline std::string RecordValue(const std::string& path, const std::string& key) {
    const std::string text = platform::testing::ReadTextFile(path);
    const std::string tag = "<" + key + ">";
    const size_t at = text.find(tag);
    if (at == std::string::npos) return "(missing)";
    const size_t start = at + tag.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

}  // namespace management::testing
