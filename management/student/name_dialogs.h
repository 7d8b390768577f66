// The student's first and last name: the new-record wizard's first page (CNameEntry, Next,
// Back and Cancel) and Edit > Name (CChangeName, OK and Cancel). Both take names of 1 to 27
// characters that do not begin with a blank.
#pragma once

#include <string>

#include "management/dialogs/talking_dialog.h"

namespace management {

// True for a name the record takes: not empty and not beginning with a blank.
bool IsValidStudentName(const std::string& name);

class CNameDialog : public CTalkingDialog {
  public:
    void SetNames(const std::string& first, const std::string& last) {
        m_firstName = first;
        m_lastName = last;
    }
    const std::string& FirstName() const { return m_firstName; }
    const std::string& LastName() const { return m_lastName; }

  protected:
    explicit CNameDialog(int templateId, QWidget* parent);

    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    // Both names valid: the names are kept and the dialog ends with 1; otherwise 7101 in a
    // plain message box and the focus on the first name.
    void OnOK() override;

  private:
    void ApplyEnablingRule();

    std::string m_firstName;
    std::string m_lastName;
};

// Page 1 of the new-record wizard (dialog 24501): results 1 Next, 25016 Back, 2 Cancel.
class CNameEntry : public CNameDialog {
  public:
    explicit CNameEntry(QWidget* parent = nullptr);

  protected:
    bool OnCommand(int id, int notification) override;
};

// Edit > Name (dialog 24542): results 1 OK, 2 Cancel.
class CChangeName : public CNameDialog {
  public:
    explicit CChangeName(QWidget* parent = nullptr);

    // The prompt, then each name after its label.
    std::string SpokenText() const override;
};

}  // namespace management
