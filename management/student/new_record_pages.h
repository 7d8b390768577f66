// The new-record wizard's level and finish pages (its name page is CNameEntry, its password
// page CRecordNewPassword in the wizard form) and the empty backdrop shown behind the pages.
// Each page ends with 1 (Next or Finish), 25016 (Back) or 2 (Cancel) and keeps its values
// between runs. All of them sit over the backdrop, in the middle of the main window.
#pragma once

#include <string>

#include "management/dialogs/talking_dialog.h"
#include "management/options/level_choice.h"

namespace management {

// Page 3 (dialog 24502): the challenge level.
class CNewRecordLevel : public CLevelChoiceDialog {
  public:
    explicit CNewRecordLevel(QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
};

// Page 4 (dialog 24503): the record's name and the class it will be saved in.
class CNewRecordFinish : public CTalkingDialog {
  public:
    explicit CNewRecordFinish(QWidget* parent = nullptr);

    void SetTexts(const std::string& recordName, const std::string& className) {
        m_recordName = recordName;
        m_className = className;
    }

    std::string SpokenText() const override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    std::string m_recordName;
    std::string m_className;
};

// Dialog 24549: an empty panel centred behind the pages while the wizard runs.
class CNewRecordBackdrop : public platform::TemplateDialog {
  public:
    explicit CNewRecordBackdrop(QWidget* parent = nullptr);
    void Show();
};

}  // namespace management
