// A modal hook for tests that acts on the shown dialog as a user would (keys, clicks) and
// reports the result the dialog ended with; it keeps what each request showed.
#pragma once

#include <QDialog>
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/modal.h"

namespace shell::testing {

class ActingHook final : public platform::ModalHook {
  public:
    // The result reported for a dialog that the action left open.
    static constexpr int kStillOpen = -100;

    explicit ActingHook(std::function<void(QDialog&)> act)
        : m_act(std::move(act)), m_previous(platform::InstallModalHook(this)) {}
    ~ActingHook() override { platform::InstallModalHook(m_previous); }
    ActingHook(const ActingHook&) = delete;
    ActingHook& operator=(const ActingHook&) = delete;

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        requests.push_back(request);
        auto* dialog = qobject_cast<QDialog*>(request.widget);
        if (!dialog) return {platform::kIdCancel, {}};
        std::optional<int> ended;
        const auto connection = QObject::connect(dialog, &QDialog::finished, dialog,
                                                 [&ended](int result) { ended = result; });
        dialog->show();
        m_act(*dialog);
        QObject::disconnect(connection);
        if (!ended) dialog->done(platform::kIdCancel);
        return {ended.value_or(kStillOpen), {}};
    }

    std::vector<platform::ModalRequest> requests;

  private:
    std::function<void(QDialog&)> m_act;
    platform::ModalHook* m_previous;
};

}  // namespace shell::testing
