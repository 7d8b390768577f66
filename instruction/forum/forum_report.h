// The report of the Riziza Duvov (one screen, three pages switched in place): the typing
// test's result with its counts and the marked text (5189), the record's typing tests as a
// chart (5190) and the Free Typing result (5191); each page can print, start the activity
// again or move on.
#pragma once

#include <QPointer>
#include <array>

#include "instruction/analysis/typing_analysis.h"
#include "instruction/forum/forum_layout.h"
#include "records/dravimox_doc.h"
#include "records/result_rec.h"
#include "reports/charts/marked_text_overlay.h"
#include "reports/charts/results_chart.h"
#include "resources/ids/strings.h"
#include "shell/elements/talk_label.h"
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

// The four counts' slide bars, coloured like the highlights of their kind.
constexpr ScreenItem ResultCount(int left, int top, int right, int bottom, int index) {
    constexpr int kColours[4] = {shell::Rgb(248, 208, 184), shell::Rgb(184, 248, 176),
                                 shell::Rgb(248, 248, 176), shell::Rgb(184, 208, 248)};
    return {left,
            top,
            right,
            bottom,
            0,
            shell::kKindSlideBar,
            0,
            0,
            0,
            kIdcCountFirst + index,
            "",
            1,
            shell::kSlideFilledFirst,
            kColours[index],
            ""};
}

// The rows of a result page: the title (of the faces given), the headline, the two headings,
// the four counts, print, tips, again (with its tip) and next.
constexpr std::array<ScreenItem, 19> ResultRows(bool large, int againTipId, const char* titleFaces,
                                                const char* titleSecondFaces) {
    ScreenItem title = Title(false, 1);
    title.bitmapName = titleFaces;
    ScreenItem second = Title(true);
    second.bitmapName = titleSecondFaces;
    // clang-format off
    if (!large) {
        return {Panel(kSmallWidth, kSmallHeight), title, second,
            Label(262, 14, 516, 56, kIdcText1, 0, 0, 1),
            Label(20, 62, 506, 84, kIdcText2, kIdsShouldHaveTyped, 0, 1),
            Label(20, 186, 506, 208, kIdcText3, 0, 0, 1),
            SmallLabel(20, 318, 96, 338, kIdcText4, kIdsWrongKeys, 1), ResultCount(96, 314, 134, 338, 0),
            SmallLabel(142, 318, 224, 338, kIdcText5, kIdsWrongKeys + 1, 1), ResultCount(224, 314, 262, 338, 1),
            SmallLabel(270, 318, 346, 338, kIdcText6, kIdsWrongKeys + 2, 1), ResultCount(346, 314, 384, 338, 2),
            SmallLabel(392, 318, 476, 338, kIdcText7, kIdsWrongKeys + 3, 1), ResultCount(476, 314, 514, 338, 3),
            Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
            Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
            Button(408, kSmallButtonTop, kIdcAgain, againTipId, kAgainFaces, 1),
            Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1)};
    }
    return {Panel(kLargeWidth, kLargeHeight), title, second,
        Label(272, 14, 586, 60, kIdcText1, 0, 0, 1),
        Label(27, 66, 572, 90, kIdcText2, kIdsShouldHaveTyped, 0, 1),
        Label(27, 236, 572, 260, kIdcText3, 0, 0, 1),
        SmallLabel(27, 404, 113, 426, kIdcText4, kIdsWrongKeys, 1), ResultCount(113, 400, 157, 428, 0),
        SmallLabel(165, 404, 255, 426, kIdcText5, kIdsWrongKeys + 1, 1), ResultCount(255, 400, 299, 428, 1),
        SmallLabel(307, 404, 393, 426, kIdcText6, kIdsWrongKeys + 2, 1), ResultCount(393, 400, 437, 428, 2),
        SmallLabel(445, 404, 535, 426, kIdcText7, kIdsWrongKeys + 3, 1), ResultCount(535, 400, 579, 428, 3),
        Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
        Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
        Button(478, kLargeButtonTop, kIdcAgain, againTipId, kAgainFaces, 1),
        Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1)};
    // clang-format on
}

// The controls of a result page (the typing test's and the skill check's): the passage with
// its line ends marked, the typed text out of sight (it decides where the marked text's lines
// break), the scroll bar and the marked-text overlay over the visible area; and the page's
// start: headline by the errors, the marked text, the four counts and the heading.
class ResultPageControls {
  public:
    void Create(QWidget* panel, const analysis::TypingTexts& texts);
    void Start(shell::CTVCScreen& screen, const analysis::TypingTexts& texts,
               const records::LatestResult& latest, int level);
    // The marked text scrolled as the scroll code asks.
    void Scroll(int action);
    void Delete();

    QPointer<shell::CDisplayEdit> passage;
    QPointer<shell::CTypingEdit> textBox;
    QPointer<QWidget> scrollBar;
    QPointer<reports::CMarkedTextOverlay> overlay;
};

// What the reports of typing tests and skill checks share: one screen whose pages (firstPage
// to lastPage) switch in place, the result page's controls made with the result page, the
// page's caption and table from the report, and the charts made once per page.
class CReportPages : public shell::CTVCScreen {
  public:
    ~CReportPages() override;

    void StartScreenWithId(int screenId) override;
    // The report's own pages switch in place; any other screen is the view's.
    bool GoToScreen(int screenId) override;

    int Page() const { return m_page; }
    reports::CMarkedTextOverlay* Overlay() const { return m_result.overlay; }

  protected:
    CReportPages(int page, int firstPage, int lastPage, int resultPage);

    void OnCreate() override;
    virtual shell::ScreenTable PageTable(int page) const = 0;
    virtual std::string PageCaption(int page) const = 0;
    // Makes the page's own controls beyond the result page's (none by default).
    virtual void CreatePageControls(int page);
    // Shows the current page's items, paced.
    virtual void StartPageItems() = 0;

    // The result page's start: its buttons, the counts and the marked text of the record's
    // result given (the latest typing test or skill check) at the level; false without a
    // record or texts.
    bool StartResultPage(records::LatestResult records::CDravimoxDoc::*latest, int level);
    // The open record and the run's texts, or null without a view.
    records::CDravimoxDoc* Record() const;
    analysis::TypingTexts* Texts() const;
    // The page's chart, made in the panel as the display element with the record, when it is
    // not there yet.
    template <typename Chart>
    void MakeChart(QPointer<Chart>& chart, const QRect& place) {
        if (chart) return;
        chart = new Chart;
        InstallChart(chart, place);
        chart->SetRecord(Record());
    }

    int m_page;
    ResultPageControls m_result;

  private:
    void SwitchPage(int page);
    void StartPage();
    void CreateControls(int page);
    void InstallChart(platform::Window* chart, const QRect& place);

    int m_firstPage;
    int m_lastPage;
    int m_resultPage;
};

class CForumReport : public CReportPages {
  public:
    explicit CForumReport(int page);
    ~CForumReport() override;

    int OnScreenKey(int keyCode, int repeat, int flags) override;

    reports::CTestResultsChart* Chart() const { return m_chart; }
    shell::CDisplayEdit* PassageDisplay() const { return m_result.passage; }
    shell::CTypingEdit* TextBox() const { return m_result.textBox ? m_result.textBox : m_textBox; }
    QScrollBar* ScrollBar() const;

  protected:
    shell::ScreenTable PageTable(int page) const override;
    std::string PageCaption(int page) const override;
    void CreatePageControls(int page) override;
    void StartPageItems() override;

  private:
    void BindReportCommands();
    void StartTestResult();
    void StartTestChart();
    void StartFreeTypingResult();
    void DeletePageControls();
    void OnNextOrExit();
    void OnBack();
    void OnPrint();
    void OnAgain();

    QPointer<shell::CTypingEdit> m_textBox;  // the Free Typing page's typed text
    QPointer<reports::CTestResultsChart> m_chart;
};

}  // namespace instruction::forum
