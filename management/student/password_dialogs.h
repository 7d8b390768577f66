// The record password dialogs: the owner's password when a record opens or its password is
// to be changed (CRecordPassword), a new password with "Don't require password"
// (CRecordNewPassword, in the wizard's form with Back or the OK form), and the new password
// typed a second time (CRecordPasswordVerify). A password is 4 to 8 characters without
// blanks; the dialogs take it as typed and their callers compare it ignoring letter case.
#pragma once

#include <string>

#include "management/dialogs/talking_dialog.h"

namespace management {

inline constexpr int kMinRecordPassword = 4;
inline constexpr int kMaxRecordPassword = 8;

// Dialog 24538: results 1 OK, 2 Cancel.
class CRecordPassword : public CTalkingDialog {
  public:
    explicit CRecordPassword(QWidget* parent = nullptr);

    // The prompt, with the owner's name already filled in.
    void SetPrompt(const std::string& prompt) { m_prompt = prompt; }
    const std::string& Password() const { return m_password; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;

  private:
    std::string m_prompt;
    std::string m_password;
};

// Dialog 24539: results 1 OK, 2 Cancel. OK takes an entry of at least two characters that
// does not begin with a blank.
class CRecordPasswordVerify : public CTalkingDialog {
  public:
    explicit CRecordPasswordVerify(QWidget* parent = nullptr);

    const std::string& Password() const { return m_password; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void ApplyEnablingRule();

    std::string m_password;
};

// Dialog 24537: results 1 Next or OK, 25016 Back (wizard form), 2 Cancel.
class CRecordNewPassword : public CTalkingDialog {
  public:
    // form 1: the OK form; any other value: the wizard form. passwordsSetting 2 (required)
    // hides "Don't require password".
    CRecordNewPassword(int form, int passwordsSetting, QWidget* parent = nullptr);

    // The record's password and its no-password flag, shown on opening; after Next or OK,
    // what the user chose.
    void SetValues(const std::string& password, bool noPassword) {
        m_password = password;
        m_noPassword = noPassword ? 1 : 0;
    }
    const std::string& Password() const { return m_password; }
    bool NoPassword() const { return m_noPassword != 0; }

    std::string SpokenText() const override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;

  private:
    void ApplyEnablingRule();
    void OnEntryChanged();
    void OnBoxClicked();

    int m_form;
    int m_passwordsSetting;
    std::string m_password;
    int m_noPassword = 0;
};

}  // namespace management
