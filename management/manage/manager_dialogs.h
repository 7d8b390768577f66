// The name and password dialogs of the general manager and of a class, and the management
// access key's two dialogs. Each is centred on the screen and shows its prompt, entry and
// buttons in the dialog font; OK follows the entry's rule as the user types.
#pragma once

#include <QFont>
#include <string>

#include "platform/ui/template_dialog.h"

namespace management {

// The dialog font of the settings in force (the "SYSTEM" face, cell height 14).
QFont ManagementDialogFont();

// A dialog with one entry (a name or a password): it starts with the entry's text selected,
// and OK follows the entry's rule as the user types.
class CEntryDialog : public platform::TemplateDialog {
  public:
    CEntryDialog(int templateId, int entryId, QWidget* parent);

    // The entry's text, given before the dialog opens and taken back on OK.
    std::string m_text;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    // Whether OK may be pressed; the default allows it always.
    virtual bool OkAllowed(const std::string& text) const;
    // After each change of the entry, before OK is set again.
    virtual void OnEntryChanged() {}
    void UpdateOk();
    int EntryId() const { return m_entryId; }

  private:
    int m_entryId;
};

// The name entry: 1 to 27 characters, not beginning with a blank.
class CNameEntryDialog : public CEntryDialog {
  public:
    CNameEntryDialog(int templateId, QWidget* parent);

  protected:
    bool OkAllowed(const std::string& text) const override;
    // An empty or blank-led name shows 7101 and returns to the entry.
    void OnOK() override;
};

// The general manager's name (24528) and a class's name (24545).
class CManagerEntry final : public CNameEntryDialog {
  public:
    explicit CManagerEntry(QWidget* parent = nullptr);
};
class CTeacherEntry final : public CNameEntryDialog {
  public:
    explicit CTeacherEntry(QWidget* parent = nullptr);
};

// The manager's password at the entry of General Management (24536), typed once: the prompt
// names the manager.
class CManagerPassword final : public CEntryDialog {
  public:
    explicit CManagerPassword(const std::string& managerName, QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;

  private:
    std::string m_managerName;
};
// A class's password when it is opened (24546), typed once.
class CClassPassword final : public CEntryDialog {
  public:
    explicit CClassPassword(QWidget* parent = nullptr);
};

// A new password of 4 to 8 characters, or none ("Don't require password."). Typing clears
// the check; checking it empties the entry.
class CNewPasswordDialog : public CEntryDialog {
  public:
    CNewPasswordDialog(int templateId, QWidget* parent);

    int m_noPassword = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    bool OnCommand(int id, int notification) override;
    bool OkAllowed(const std::string& text) const override;
    void OnEntryChanged() override;

  private:
    bool m_emptying = false;
};
class CManagerNewPassword final : public CNewPasswordDialog {
  public:
    explicit CManagerNewPassword(QWidget* parent = nullptr);
};
class CClassNewPassword final : public CNewPasswordDialog {
  public:
    explicit CClassNewPassword(QWidget* parent = nullptr);
};

// The new password typed again: OK once it has 2 characters and does not begin with a blank.
class CPasswordVerifyDialog : public CEntryDialog {
  public:
    CPasswordVerifyDialog(int templateId, QWidget* parent);

  protected:
    bool OkAllowed(const std::string& text) const override;
};
class CManagerPasswordVerify final : public CPasswordVerifyDialog {
  public:
    explicit CManagerPasswordVerify(QWidget* parent = nullptr);
};
class CClassPasswordVerify final : public CPasswordVerifyDialog {
  public:
    explicit CClassPasswordVerify(QWidget* parent = nullptr);
};

// The access key as it is shown: "Shift - Control - M".
std::string AccessKeyText(int shift, int ctrl, int alt, int letter);

// "Management Access Key" (24529): shows the stored key; Change sets and saves a new one.
class CAccessKey final : public platform::TemplateDialog {
  public:
    explicit CAccessKey(QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void ShowKey();
    void Change();
};

// "Set Management Access Key" (24530): a capital letter and one of three modifier choices.
class CSetAccessKey final : public platform::TemplateDialog {
  public:
    explicit CSetAccessKey(QWidget* parent = nullptr);

    std::string m_key;
    int m_choice = 0;  // 0 SHIFT-CTRL, 1 SHIFT-CTRL-ALT, 2 CTRL-ALT
    int m_shift = 0;
    int m_ctrl = 0;
    int m_alt = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void UpdateOk();
};

}  // namespace management
