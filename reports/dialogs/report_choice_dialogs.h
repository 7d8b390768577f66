// The report choice dialogs: Print Reports and its twin View Reports (which sections of the
// student report set), Skill Checks Performance Charts (which levels the charts by level
// show) and Class Reports (print, view or save the class status reports). The first three
// take their caller's font and talk: Speak reads the current choice aloud, and a student
// under automatic speech hears it as the dialog opens.
#pragma once

#include <QFont>
#include <array>
#include <optional>
#include <string>

#include "platform/ui/template_dialog.h"
#include "shell/screens/screen_globals.h"
#include "shell/speech/speaker.h"

namespace reports {

// The boxes of the seven sections, in the order of the report choices.
inline constexpr int kSectionBoxes[shell::kReportSectionCount] = {26039, 26040, 26041, 26042,
                                                                  26043, 26044, 26038};
inline constexpr int kSkillChartsSection = 6;
inline constexpr int kLevelBoxCount = shell::kLevelChartChoiceCount;
using LevelFlags = std::array<int, kLevelBoxCount>;

// The labels of the levels chosen for the charts (choice 2), in level order and joined by
// ", " ("1, 4, N2, C"), or "none selected".
std::string LevelSummaryText(const shell::LevelChartChoices& choices);

// What a talking report dialog shares: its font, its facade and the rules of its speech.
class CTalkingReportDialog : public platform::TemplateDialog {
  public:
    CTalkingReportDialog(int templateId, QWidget* parent);

    void SetDialogFont(const QFont& font) { m_font = font; }
    // What Speak reads now.
    virtual std::string SpokenText() const = 0;
    // The last text handed to speech (empty when the dialog has not spoken).
    const std::string& LastSpokenText() const { return m_lastSpoken; }

  protected:
    // The font, then the start of its speech; call after the controls are filled.
    void StartTalking();
    bool OnCommand(int id, int notification) override;
    void OnOK() override;
    void OnCancel() override;
    void StopSpeech();
    const std::optional<QFont>& DialogFont() const { return m_font; }

  private:
    void Speak();

    std::optional<QFont> m_font;
    std::string m_lastSpoken;
    shell::CSpeaker m_speaker;
};

// Print Reports (dialog 24614) and View Reports (24613).
class CReportChoiceDialog : public CTalkingReportDialog {
  public:
    // The seven section values and their enabled flags, in the order of the report choices.
    void SetSections(const shell::ReportSectionFlags& sections) { m_sections = sections; }
    void SetEnabled(const shell::ReportSectionFlags& enabled) { m_enabled = enabled; }
    // After OK: the user's choice (a disabled section is 0).
    const shell::ReportSectionFlags& Sections() const { return m_sections; }

    std::string SpokenText() const override;

  protected:
    CReportChoiceDialog(int templateId, int introId, QWidget* parent);
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void ChooseLevels();
    void UpdateOkButton();
    void UpdateLevelSummary();

    int m_introId;
    shell::ReportSectionFlags m_sections{};
    shell::ReportSectionFlags m_enabled{1, 1, 1, 1, 1, 1, 1};
};

class CPrintReports final : public CReportChoiceDialog {
  public:
    explicit CPrintReports(QWidget* parent = nullptr);
};

class CViewReports final : public CReportChoiceDialog {
  public:
    explicit CViewReports(QWidget* parent = nullptr);
};

// Skill Checks Performance Charts (dialog 24645): one box per level.
class CPrintLevels final : public CTalkingReportDialog {
  public:
    explicit CPrintLevels(QWidget* parent = nullptr);

    void SetEnabled(const LevelFlags& enabled) { m_enabled = enabled; }
    void SetTicks(const LevelFlags& ticks) { m_ticks = ticks; }
    // Follows the boxes as they are clicked; the caller reads it after OK.
    const LevelFlags& Ticks() const { return m_ticks; }

    std::string SpokenText() const override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;

  private:
    void UpdateOkButton();

    LevelFlags m_enabled{};
    LevelFlags m_ticks{};
    LevelFlags m_exchanged{};
};

// Class Reports (dialog 24651): ends with the ID of the button chosen, Print 26103, View
// 26051 or Save 26104; Done and the close box give 2.
class CClassReportOutput final : public platform::TemplateDialog {
  public:
    explicit CClassReportOutput(QWidget* parent = nullptr);

  protected:
    bool OnCommand(int id, int notification) override;
};

}  // namespace reports
