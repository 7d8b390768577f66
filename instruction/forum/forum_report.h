// The report of the Riziza Duvov (one screen, three pages switched in place): the typing
// test's result with its counts and the marked text (5189), the record's typing tests as a
// chart (5190) and the Free Typing result (5191); each page can print, start the activity
// again or move on.
#pragma once

#include <QPointer>

#include "reports/charts/marked_text_overlay.h"
#include "reports/charts/results_chart.h"
#include "shell/screens/tvc_screen.h"
#include "shell/typing/display_edit.h"
#include "shell/typing/typing_edit.h"

class QScrollBar;

namespace instruction::forum {

inline constexpr int kPageTestResult = 5189;
inline constexpr int kPageTestChart = 5190;
inline constexpr int kPageFreeTypingResult = 5191;

// Lines of marked text the result page shows at a time.
inline constexpr int kMarkedTextLines = 6;

class CForumReport : public shell::CTVCScreen {
  public:
    explicit CForumReport(int page);
    ~CForumReport() override;

    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;
    // The report's own pages switch in place; any other screen is the view's.
    bool GoToScreen(int screenId) override;

    int Page() const { return m_page; }
    reports::CMarkedTextOverlay* Overlay() const { return m_overlay; }
    reports::CTestResultsChart* Chart() const { return m_chart; }
    shell::CDisplayEdit* PassageDisplay() const { return m_passage; }
    shell::CTypingEdit* TextBox() const { return m_textBox; }
    QScrollBar* ScrollBar() const;

  protected:
    void OnCreate() override;

  private:
    void BindReportCommands();
    shell::ScreenTable PageTable(int page) const;
    int PageCaption(int page) const;
    void SwitchPage(int page);
    void StartPage();
    void StartTestResult();
    void StartTestChart();
    void StartFreeTypingResult();
    void CreateTestResultControls();
    void CreateFreeTypingBox();
    void DeletePageControls();
    void OnNextOrExit();
    void OnBack();
    void OnPrint();
    void OnAgain();
    // The marked text scrolled by the page's scroll bar (the scroll code of the command).
    void ScrollMarkedText(int action);

    int m_page;
    QPointer<shell::CDisplayEdit> m_passage;
    QPointer<shell::CTypingEdit> m_textBox;
    QPointer<QWidget> m_scrollBar;
    QPointer<reports::CMarkedTextOverlay> m_overlay;
    QPointer<reports::CTestResultsChart> m_chart;
};

}  // namespace instruction::forum
