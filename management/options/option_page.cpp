#include "management/options/option_page.h"

#include "platform/ui/data_exchange.h"
#include "shell/app/dravimox_app.h"

namespace management {

records::CConfigDoc& WorkingCopy() {
    // Without an application object (a page shown on its own) the pages edit a copy of their
    // own, so that nothing they do reaches the settings of a run.
    static records::CConfigDoc withoutApplication;
    shell::CDravimoxApp* app = shell::TheApp();
    return app ? app->m_optionSettings : withoutApplication;
}

platform::LogicalFont LogicalFontOf(const records::FontSpec& spec) {
    return {spec.face, spec.height, spec.weight, spec.italic, spec.underline, spec.strikeOut};
}

QFont QtFontOf(const records::FontSpec& spec) { return platform::MakeFont(LogicalFontOf(spec)); }

COptionPage::COptionPage(int formId) : platform::TemplateDialog(formId) {
    // A form inside the options window, not a window of its own.
    setWindowFlags(Qt::Widget);
}

void COptionPage::OnInitialUpdate() { UpdateData(false); }

CBoundOptionPage::CBoundOptionPage(int formId, std::span<const OptionBinding> bindings)
    : COptionPage(formId), m_bindings(bindings), m_members(bindings.size(), 0) {}

void CBoundOptionPage::OnInitialUpdate() {
    records::SettingsValues& values = WorkingCopy().m_values;
    for (size_t i = 0; i < m_bindings.size(); ++i) m_members[i] = m_bindings[i].setting(values);
    m_read = m_members;
    COptionPage::OnInitialUpdate();
}

void CBoundOptionPage::DoDataExchange(platform::DataExchange& exchange) {
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const OptionBinding& binding = m_bindings[i];
        switch (binding.kind) {
            case OptionBinding::Kind::kCheck:
                exchange.Check(binding.controlId, m_members[i]);
                break;
            case OptionBinding::Kind::kRadio:
                exchange.Radio(binding.controlId, m_members[i]);
                break;
            case OptionBinding::Kind::kNumber:
                exchange.Number(binding.controlId, m_members[i]);
                break;
        }
    }
}

void CBoundOptionPage::DestroyWindow() {
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        // No button chosen: the stored value matched none, and it stays.
        if (m_bindings[i].kind == OptionBinding::Kind::kRadio && m_members[i] < 0)
            m_members[i] = m_read[i];
    }
    Rules(m_members);
    records::SettingsValues& values = WorkingCopy().m_values;
    for (size_t i = 0; i < m_bindings.size(); ++i) m_bindings[i].setting(values) = m_members[i];
}

}  // namespace management
