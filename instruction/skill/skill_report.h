// The skill-check report (one screen, four pages switched in place): the result with its
// counts and the marked text (5164), the level's progress chart (5165), the written advice
// (5166) and the troublesome chains with their extra practice (5167). Each page can print and
// try the check again.
#pragma once

#include <QPointer>

#include "instruction/forum/forum_report.h"
#include "reports/charts/results_chart.h"
#include "reports/charts/trouble_chains_chart.h"

namespace instruction::skill {

inline constexpr int kPageSkillResult = 5164;
inline constexpr int kPageSkillProgress = 5165;
inline constexpr int kPageSkillAdvice = 5166;
inline constexpr int kPageSkillChains = 5167;

// The trend code of the latest skill check waiting for its message (0: none), taken when the
// report is made on its first page and cleared once the message has been shown.
extern int g_pendingTrendCode;

class CSkillReport : public forum::CReportPages {
  public:
    explicit CSkillReport(int page);
    ~CSkillReport() override;

    int OnScreenKey(int keyCode, int repeat, int flags) override;

    reports::CSkillResultsChart* ProgressChart() const { return m_progress; }
    reports::CTroubleChainsChart* ChainsChart() const { return m_chains; }
    // The extra practice of the chains page (26219).
    void Practise();

  protected:
    void OnCreate() override;
    shell::ScreenTable PageTable(int page) const override;
    std::string PageCaption(int page) const override;
    void StartPageItems() override;

  private:
    void BindReportCommands();
    void StartResult();
    void StartProgress();
    void StartAdvice();
    void StartChains();
    void DeletePageControls();
    // Whether the advice page leads on to the chains page.
    bool ChainsFollow() const;
    void OnNextOrExit();
    void OnBack();
    void OnPrint();
    void OnAgain();

    QPointer<reports::CSkillResultsChart> m_progress;
    QPointer<reports::CTroubleChainsChart> m_chains;
};

}  // namespace instruction::skill
