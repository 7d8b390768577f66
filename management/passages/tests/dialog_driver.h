// Works a dialog of the passage tests by code when it is shown (clicks, checks, reads) and
// hands every other modal to the hook installed before.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "management/passages/passage_library.h"
#include "platform/ui/modal.h"
#include "platform/ui/template_dialog.h"
#include "shell/elements/talk_lists.h"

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

}  // namespace management::testing
