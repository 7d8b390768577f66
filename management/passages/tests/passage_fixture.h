// The fixture of the passage library and editor tests: a program folder of the test's own
// whose management directory holds the passage folders, the scripted user, and the dialog
// driver.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "management/directory/tests/command_fixture.h"
#include "management/passages/passage_editor.h"
#include "management/passages/passage_library.h"
#include "management/passages/passages_setup.h"
#include "platform/ui/window.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/elements/talk_lists.h"
#include "shell/utility/data_folders.h"

namespace management::testing {

// Sets up program-wide state such as the role and the class lookup, which the destructor puts back
// for the next test.
class PassageFixture : public CommandFixture {
  protected:
    PassageFixture() : m_folder(Folder("program")) {
        RegisterPassageCommands();
        records::SetIndexServices({[] { return shell::UserRole(); },
                                   [](int kind) { return shell::GetDirectoryPath(kind); },
                                   [this](const std::string& path, int result) {
                                       // Keeps a report as file name and result, such as
                                       // "skill101.dsc 5", so that a test can see that a failure
                                       // was reported.
                                       m_reported.push_back(platform::FileNameOf(path) + " " +
                                                            std::to_string(result));
                                   }});
        shell::UserRole() = shell::kRoleGeneralManager;
        // Reads m_class at the time of the call, so the class set later by UseClassA takes effect.
        shell::SetCurrentClassLookup([this] { return m_class; });
        platform::CreateDirectories(Checks());
        platform::CreateDirectories(Tests());
        // Both kinds start with an index that has no entries; a test that needs stored marks
        // writes its own.
        AddIndex(m_folder, PassageKind::kSkillCheck, {});
        AddIndex(m_folder, PassageKind::kTypingTest, {});
    }
    ~PassageFixture() override {
        // The lookup holds a pointer to this fixture, so it must be gone before the fixture is.
        shell::SetCurrentClassLookup({});
        shell::UserRole() = 0;
    }

    std::string Checks() const { return m_folder + "CHECKS/"; }
    std::string Tests() const { return m_folder + "TESTS/"; }

    // Uses class A (class100.dxm) as a class manager would.
    void UseClassA() {
        // The class gets its own folder with two empty indexes, while the passages stay in the
        // shared folders. Call it before opening the library that is to run for the class.
        AddClass(m_folder, "class100.dxm", "Class A");
        platform::CreateDirectories(m_folder + "class100");
        AddIndex(m_folder + "class100", PassageKind::kSkillCheck, {});
        AddIndex(m_folder + "class100", PassageKind::kTypingTest, {});
        shell::UserRole() = shell::kRoleClassManager;
        m_class = {"Class A", "class100.dxm", false};
    }

    static std::unique_ptr<records::PassageDoc> Read(const std::string& path, PassageKind kind) {
        std::unique_ptr<records::PassageDoc> passage = records::MakePassageDoc(kind);
        // Loads into a new document, so the test sees what is on disk. A failed load is recorded,
        // and the document is still returned.
        EXPECT_EQ(passage->Load(path), 0) << path;
        return passage;
    }

    std::string m_folder;
    shell::CurrentClassNames m_class;
    DialogDriver m_driver;
};

}  // namespace management::testing
