// The two list dialogs of General Management: the classes of the management folder
// (CClassList: delete a class, show a class's password, choose a class) and the records of a
// class folder (CStudentList: delete records, show a record's password, view a record's
// report). The action button acts on the selected line; the dialog stays open for further
// actions unless the action ends it.
#pragma once

#include <string>

#include "platform/ui/template_dialog.h"
#include "records/room_index.h"
#include "records/roster_index.h"

namespace management {

class CClassList final : public platform::TemplateDialog {
  public:
    enum Mode : int { kDeleteClass = 0, kClassPassword = 1, kChooseClass = 2 };

    explicit CClassList(int mode, QWidget* parent = nullptr);

    // After OK in kChooseClass: the chosen class's folder (ending in "/") and its line.
    const std::string& ChosenFolder() const { return m_folder; }
    const std::string& ChosenText() const { return m_text; }

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;

  private:
    void FillList();
    void DeleteSelectedClass(const std::string& fileName);
    // Loads the class of the file into the class in use; false (reported) when it cannot.
    bool LoadClass(const std::string& path);

    int m_mode;
    records::CRoomIndex m_index;
    std::string m_folder;
    std::string m_text;
    bool m_dead = false;  // a class that could not be loaded leaves only Cancel working
};

class CStudentList final : public platform::TemplateDialog {
  public:
    enum Mode : int { kDeleteRecords = 0, kRecordPassword = 1, kViewReport = 2 };
    // The dialog result of Back.
    static constexpr int kBack = 25016;

    CStudentList(int mode, std::string folder, std::string classText, QWidget* parent = nullptr);

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;

  private:
    void FillList();
    void UpdateAction();
    void DeleteSelectedRecords();
    std::string RecordPath(int line) const;

    int m_mode;
    std::string m_folder;
    std::string m_classText;
    records::CRosterIndex m_roster;
};

// The management menu's class and record commands of General Management.
void GetClassPassword();
void DeleteClass();
void DeleteStudentRecord();
void GetStudentPassword();
void ViewStudentReport();

}  // namespace management
