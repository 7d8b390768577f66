// The option page family: every page of the options window is a form on a dialog form of its
// own (196 x 164 units) that edits a few values of the window's working copy of the settings.
// A page reads its values from the working copy when it is shown and writes them back, after
// its own rules, only when the window takes it down.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/template_dialog.h"
#include "records/config_doc.h"

namespace management {

// The options window's working copy: the application's option settings.
records::CConfigDoc& WorkingCopy();

// A font of the settings as the user interface makes it.
platform::LogicalFont LogicalFontOf(const records::FontSpec& spec);
QFont QtFontOf(const records::FontSpec& spec);

class COptionPage : public platform::TemplateDialog {
  public:
    explicit COptionPage(int formId);

    // Reads the page's values from the working copy into its members, then shows them in the
    // controls.
    virtual void OnInitialUpdate();
    // Applies the page's rules to its members and writes them into the working copy. The
    // window calls it once, after the controls' values were exchanged into the members, just
    // before it deletes the page.
    virtual void DestroyWindow() {}

  protected:
    // A page ends nothing: Enter and Escape leave it as it is.
    void OnOK() override {}
    void OnCancel() override {}
};

// Makes a page of one class ("creatable from its run-time class").
using OptionPageFactory = std::unique_ptr<COptionPage> (*)();
template <typename Page>
std::unique_ptr<COptionPage> MakeOptionPage() {
    return std::make_unique<Page>();
}

// One control of a page and the setting it edits: a check box (0 or 1), a radio group named
// by its first button (the index of the chosen button) or a whole-number field.
struct OptionBinding {
    enum class Kind { kCheck, kRadio, kNumber };
    Kind kind;
    int controlId;
    int& (*setting)(records::SettingsValues& values);
};

// A setting as the page tables name it: value Index (0-based here) of the key's list Member.
template <auto Member, size_t Index>
int& Setting(records::SettingsValues& values) {
    return (values.*Member)[Index];
}

// A page whose controls each edit one setting and that has no rules of its own beyond those
// of Rules. A radio group left with no button chosen (a stored value outside its buttons)
// keeps the value it was given.
class CBoundOptionPage : public COptionPage {
  public:
    CBoundOptionPage(int formId, std::span<const OptionBinding> bindings);

    void OnInitialUpdate() override;
    void DestroyWindow() override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    // The members after the exchange, in binding order, before they are written back.
    virtual void Rules(std::vector<int>& members) { (void)members; }

  private:
    std::span<const OptionBinding> m_bindings;
    std::vector<int> m_members;
    std::vector<int> m_read;
};

}  // namespace management
