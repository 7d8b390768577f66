// The dialogs of the management directory commands (show, create, change), the general
// manager's six file options and the three index updates. Each holds its values as members
// that its data exchange binds to the controls.
#pragma once

#include <string>

#include "platform/ui/template_dialog.h"

namespace management {

// "Management Directory" (24531): the folder in use, OK.
class CMgmtDirectory final : public platform::TemplateDialog {
  public:
    explicit CMgmtDirectory(QWidget* parent = nullptr);

    std::string m_path;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
};

// "Create Management Directory" (24532): the new folder, "Copy classes and records to new
// directory", and Change Directory, which ends the dialog with its own ID.
class CCreateMgmtDirectory final : public platform::TemplateDialog {
  public:
    explicit CCreateMgmtDirectory(QWidget* parent = nullptr);

    std::string m_path;
    int m_copy = 1;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
};

// "Change Management Directory" (24533): the chosen folder, "Merge contents", and Change
// Directory. Finish asks whether the user really wants what the check box says; only Yes
// ends the dialog with OK.
class CChangeMgmtDirectory final : public platform::TemplateDialog {
  public:
    explicit CChangeMgmtDirectory(QWidget* parent = nullptr);

    std::string m_path;
    int m_merge = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;
};

// The file options. Radio groups give 0 for their first button, 1 for the second and so on.

// "Enrolment" (24596): OK only; Escape ends it with Cancel.
class CEnrolment final : public platform::TemplateDialog {
  public:
    explicit CEnrolment(QWidget* parent = nullptr);

    int m_enrollment = 0;  // 0 Open All, 1 Open Classes, 2 Closed
    int m_classManagerControl = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
};

// "Filenames Control" (24620).
class CFilenamesControl final : public platform::TemplateDialog {
  public:
    explicit CFilenamesControl(QWidget* parent = nullptr);

    int m_shortNames = 0;
    int m_listNames = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
};

// The four small options with one choice, centred on the screen: "Log File Errors" (24638,
// its question naming the log's folder), "Show Filenames" (24639), "Set Help Viewer" (24648),
// and "Win NT Sound Adjustment" (24649, a check box).
class COptionChoice : public platform::TemplateDialog {
  public:
    COptionChoice(int templateId, QWidget* parent);

    int m_choice = 0;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
};
class CLogFileErrors final : public COptionChoice {
  public:
    explicit CLogFileErrors(QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
};
class CShowFilenames final : public COptionChoice {
  public:
    explicit CShowFilenames(QWidget* parent = nullptr);
};
class CHelpViewerChoice final : public COptionChoice {
  public:
    explicit CHelpViewerChoice(QWidget* parent = nullptr);
};
// m_choice is the check box: 1 when sounds are turned off under automatic speech.
class CNTSoundAdjust final : public COptionChoice {
  public:
    explicit CNTSoundAdjust(QWidget* parent = nullptr);

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
};

// The index updates: 0 "Don't make available", 1 "Make available", -1 until preset.
class CIndexUpdateDialog : public platform::TemplateDialog {
  public:
    CIndexUpdateDialog(int templateId, QWidget* parent);

    int m_choice = -1;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
};
class CUpdateSkillIndexes final : public CIndexUpdateDialog {
  public:
    explicit CUpdateSkillIndexes(QWidget* parent = nullptr);
};
class CUpdateTestIndexes final : public CIndexUpdateDialog {
  public:
    explicit CUpdateTestIndexes(QWidget* parent = nullptr);
};
class CUpdateIndexes final : public CIndexUpdateDialog {
  public:
    explicit CUpdateIndexes(QWidget* parent = nullptr);
};

}  // namespace management
