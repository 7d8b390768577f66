// The fixture of the passage library and editor tests: a program folder of the test's own
// whose management directory holds the passage folders, the scripted user, and a driver that
// works a dialog by code (clicks, checks, reads) before the script answers the rest.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// Runs the code given for a dialog ID on the dialog when it is shown (the code ends it);
// every other modal goes to the hook installed before.
class DialogDriver final : public platform::ModalHook {
  public:
    DialogDriver() : m_previous(platform::InstallModalHook(this)) {}
    ~DialogDriver() override { platform::InstallModalHook(m_previous); }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The codes given run for the showings of the dialog in turn; the last one given goes on
    // answering until another is given.
    void On(int dialogId, std::function<void(QDialog&)> code) {
        std::vector<Code>& queue = m_code[dialogId];
        if (queue.size() == 1 && queue.front().used) queue.clear();
        queue.push_back({std::move(code), false});
    }

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        auto found = m_code.find(request.dialogId);
        auto* dialog = qobject_cast<QDialog*>(request.widget);
        if (request.kind != platform::ModalKind::kDialog || found == m_code.end() || !dialog) {
            return m_previous->Answer(request);
        }
        std::vector<Code>& queue = found->second;
        const std::function<void(QDialog&)> code = queue.front().run;
        queue.front().used = true;
        if (queue.size() > 1) queue.erase(queue.begin());
        int result = -1;
        const auto connection = QObject::connect(dialog, &QDialog::finished, dialog,
                                                 [&result](int ended) { result = ended; });
        dialog->show();
        code(*dialog);
        QObject::disconnect(connection);
        if (result == -1) {
            ADD_FAILURE() << "dialog " << request.dialogId << " is still open after its code";
            dialog->done(platform::kIdCancel);
            result = platform::kIdCancel;
        }
        return platform::ModalAnswer{result, {}};
    }

  private:
    struct Code {
        std::function<void(QDialog&)> run;
        bool used;
    };
    platform::ModalHook* m_previous;
    std::map<int, std::vector<Code>> m_code;
};

inline void Click(QDialog& dialog, int id) {
    auto* button =
        dynamic_cast<QAbstractButton*>(static_cast<platform::TemplateDialog&>(dialog).Item(id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    button->click();
}

inline std::vector<std::string> Lines(const CPassageLibrary& library) {
    std::vector<std::string> lines;
    shell::CIndexListBox* list = library.List();
    for (int i = 0; i < list->count(); ++i) {
        lines.push_back((list->item(i)->checkState() == Qt::Checked ? "[x]" : "[ ]") +
                        list->item(i)->text().toStdString());
    }
    return lines;
}

class PassageFixture : public CommandFixture {
  protected:
    PassageFixture() : m_folder(Folder("program")) {
        RegisterPassageCommands();
        records::SetIndexServices({[] { return shell::UserRole(); },
                                   [](int kind) { return shell::GetDirectoryPath(kind); },
                                   [this](const std::string& path, int result) {
                                       m_reported.push_back(platform::FileNameOf(path) + " " +
                                                            std::to_string(result));
                                   }});
        shell::UserRole() = shell::kRoleGeneralManager;
        shell::SetCurrentClassLookup([this] { return m_class; });
        platform::CreateDirectories(Checks());
        platform::CreateDirectories(Tests());
        AddIndex(m_folder, PassageKind::kSkillCheck, {});
        AddIndex(m_folder, PassageKind::kTypingTest, {});
    }
    ~PassageFixture() override {
        shell::SetCurrentClassLookup({});
        shell::UserRole() = 0;
    }

    std::string Checks() const { return m_folder + "CHECKS/"; }
    std::string Tests() const { return m_folder + "TESTS/"; }

    // Uses class A (class100.dxm) as a class manager would.
    void UseClassA() {
        AddClass(m_folder, "class100.dxm", "Class A");
        platform::CreateDirectories(m_folder + "class100");
        AddIndex(m_folder + "class100", PassageKind::kSkillCheck, {});
        AddIndex(m_folder + "class100", PassageKind::kTypingTest, {});
        shell::UserRole() = shell::kRoleClassManager;
        m_class = {"Class A", "class100.dxm", false};
    }

    static std::unique_ptr<records::PassageDoc> Read(const std::string& path, PassageKind kind) {
        std::unique_ptr<records::PassageDoc> passage = records::MakePassageDoc(kind);
        EXPECT_EQ(passage->Load(path), 0) << path;
        return passage;
    }

    std::string m_folder;
    shell::CurrentClassNames m_class;
    DialogDriver m_driver;
};

}  // namespace management::testing
