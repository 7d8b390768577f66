// The dialogs of the class roster's operations: the enrolment list with its text import and
// the per-name confirmation, the choice of records to adopt from General, Student
// Information, Set Level and Lock/Unlock.
#pragma once

#include <string>
#include <vector>

#include "management/roster/level_lock.h"
#include "platform/ui/template_dialog.h"
#include "records/config_doc.h"
#include "records/roster_index.h"

namespace management {

// Files longer than this insert only their first whole lines up to this length.
inline constexpr int kMaxImportBytes = 10000;

// The text Import... inserts from a file's bytes: all of them, or when there are more than
// kMaxImportBytes, the first kMaxImportBytes cut after their last line end (a first line
// longer than that is cut at the limit). *cut tells whether anything was left out.
std::string ImportableText(const std::string& bytes, bool* cut);

// Enrol Students (24631): the names text and its layout; Import... inserts a text file at
// the caret.
class CEnrolStudents : public platform::TemplateDialog {
  public:
    explicit CEnrolStudents(QWidget* parent = nullptr);

    std::string m_text;
    int m_layout = 1;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void ImportTextFile();
};

// The confirmation of one name (24646): OK (1), OK to All (25016) or Change (2, also Escape).
class CEnrolConfirm : public platform::TemplateDialog {
  public:
    explicit CEnrolConfirm(QWidget* parent = nullptr);

    std::string m_firstName;
    std::string m_lastName;
    std::string m_password;  // shown as "none" when empty

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
};

// Adopting Students (24632): the records of General; Adopt gives the chosen lines' student and
// file names in list order.
class CAdoptStudents : public platform::TemplateDialog {
  public:
    CAdoptStudents(QWidget* parent, std::vector<std::string>* studentNames,
                   std::vector<std::string>* fileNames);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    records::CRosterIndex m_index;
    std::vector<std::string>* m_studentNames;
    std::vector<std::string>* m_fileNames;
};

// What Student Information and Set Level share: the list of the offered levels with the
// selected one's pass level and practice amount, and Change for Set Your Own.
class CLevelListDialog : public platform::TemplateDialog {
  public:
    CLevelListDialog(int templateId, QWidget* parent);

    // The level selected on opening (exact name; empty or unknown: the first offered).
    std::string m_initialLevelName;
    // After Apply: the selected level's index and the Set Your Own values.
    int m_levelIndex = -1;
    records::ChallengeLevel m_ownLevel;

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    // After the level list's selection changed (not when it is filled).
    virtual void OnLevelChosen() {}
    void Describe();

  private:
    void ChangeOwnLevel();
};

class CStudentInfo : public CLevelListDialog {
  public:
    explicit CStudentInfo(QWidget* parent = nullptr);

    std::string m_firstName;
    std::string m_lastName;
    std::string m_password;
    int m_notRequired = 0;
    int m_nameLocked = 0;
    int m_passwordLocked = 0;
    int m_levelLocked = 0;
    std::string m_checkOutText;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void EnableApply();
};

class CSetLevel : public CLevelListDialog {
  public:
    explicit CSetLevel(QWidget* parent = nullptr);

    // After Apply.
    SetLevelChoices Choices() const;

    int m_resetLevel = 0;
    int m_lock = 0;
    int m_unlock = 0;
    int m_resetLessons = 0;
    int m_resetSkillChecks = 0;
    int m_resetForum = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnLevelChosen() override;

  private:
    void EnableApply();
};

class CLockUnlock : public platform::TemplateDialog {
  public:
    explicit CLockUnlock(QWidget* parent = nullptr);

    LockChoices Choices() const;

    // The six boxes in control-ID order: name lock, unlock; password lock, unlock; level lock,
    // unlock.
    int m_boxes[6] = {};

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void EnableApply();
};

}  // namespace management
