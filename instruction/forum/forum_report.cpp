#include "instruction/forum/forum_report.h"

#include <QScrollBar>
#include <algorithm>
#include <array>

#include "instruction/forum/forum_layout.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt_text.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "reports/charts/marked_text_overlay.h"
#include "reports/charts/results_chart.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_lists.h"
#include "shell/elements/talk_panel.h"
#include "shell/screens/screen_globals.h"
#include "shell/speech/speaker.h"
#include "shell/typing/display_edit.h"
#include "shell/typing/typing_edit.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::forum {

namespace {

// The four counts, in the order the page shows them, and the colour of each kind's highlight.
constexpr int kCountColours[4] = {shell::Rgb(248, 208, 184), shell::Rgb(184, 248, 176),
                                  shell::Rgb(248, 248, 176), shell::Rgb(184, 208, 248)};
constexpr int kLandscape = 2;
constexpr int kPortrait = 1;
constexpr int kLinesPerPage = kMarkedTextLines;
constexpr int kLinesToEnd = 100;

constexpr ScreenItem Count(int left, int top, int right, int bottom, int index) {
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
            kCountColours[index],
            ""};
}

// clang-format off
constexpr ScreenItem kResultSmall[] = {
    Panel(kSmallWidth, kSmallHeight), Title(false, 1), Title(true),
    Label(262, 14, 516, 56, kIdcText1, 0, 0, 1),
    Label(20, 62, 506, 84, kIdcText2, kIdsShouldHaveTyped, 0, 1),
    Label(20, 186, 506, 208, kIdcText3, 0, 0, 1),
    SmallLabel(20, 318, 96, 338, kIdcText4, kIdsWrongKeys, 1), Count(96, 314, 134, 338, 0),
    SmallLabel(142, 318, 224, 338, kIdcText5, kIdsWrongKeys + 1, 1), Count(224, 314, 262, 338, 1),
    SmallLabel(270, 318, 346, 338, kIdcText6, kIdsWrongKeys + 2, 1), Count(346, 314, 384, 338, 2),
    SmallLabel(392, 318, 476, 338, kIdcText7, kIdsWrongKeys + 3, 1), Count(476, 314, 514, 338, 3),
    Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(408, kSmallButtonTop, kIdcAgain, kIdsTryTestAgainTip, kAgainFaces, 1),
    Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1),
};
constexpr ScreenItem kResultLarge[] = {
    Panel(kLargeWidth, kLargeHeight), Title(false, 1), Title(true),
    Label(272, 14, 586, 60, kIdcText1, 0, 0, 1),
    Label(27, 66, 572, 90, kIdcText2, kIdsShouldHaveTyped, 0, 1),
    Label(27, 236, 572, 260, kIdcText3, 0, 0, 1),
    SmallLabel(27, 404, 113, 426, kIdcText4, kIdsWrongKeys, 1), Count(113, 400, 157, 428, 0),
    SmallLabel(165, 404, 255, 426, kIdcText5, kIdsWrongKeys + 1, 1), Count(255, 400, 299, 428, 1),
    SmallLabel(307, 404, 393, 426, kIdcText6, kIdsWrongKeys + 2, 1), Count(393, 400, 437, 428, 2),
    SmallLabel(445, 404, 535, 426, kIdcText7, kIdsWrongKeys + 3, 1), Count(535, 400, 579, 428, 3),
    Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(478, kLargeButtonTop, kIdcAgain, kIdsTryTestAgainTip, kAgainFaces, 1),
    Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1),
};

constexpr ScreenItem kChartSmall[] = {
    Panel(kSmallWidth, kSmallHeight), Title(false, 1), Title(true),
    SmallLabel(262, 14, 516, 62, kIdcText1, 0, 1),
    HiddenLabel(kIdcText3, 0, 1),
    Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(408, kSmallButtonTop, kIdcAgain, kIdsTryTestAgainTip, kAgainFaces, 1),
    Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(480, kSmallButtonTop, kIdcExit, kIdsExitTypingTestTip, kExitFaces, 1),
};
constexpr ScreenItem kChartLarge[] = {
    Panel(kLargeWidth, kLargeHeight), Title(false, 1), Title(true),
    Label(272, 10, 586, 124, kIdcText1, 0, 0, 1),
    HiddenLabel(kIdcText3, 0, 1),
    Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(478, kLargeButtonTop, kIdcAgain, kIdsTryTestAgainTip, kAgainFaces, 1),
    Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(550, kLargeButtonTop, kIdcExit, kIdsExitTypingTestTip, kExitFaces, 1),
};

constexpr ScreenItem kFreeSmall[] = {
    Panel(kSmallWidth, kSmallHeight), Title(false, 1), Title(true),
    Label(262, 14, 516, 56, kIdcText1, kIdsYourResults, 0, 1),
    Label(20, 66, 506, 110, kIdcText2, 0, 0, 1),
    Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(444, kSmallButtonTop, kIdcAgain, kIdsStartFreeTypingAgainTip, kAgainFaces, 1),
    Button(480, kSmallButtonTop, kIdcExit, kIdsExitFreeTypingTip, kExitFaces, 1),
};
constexpr ScreenItem kFreeLarge[] = {
    Panel(kLargeWidth, kLargeHeight), Title(false, 1), Title(true),
    Label(272, 14, 586, 60, kIdcText1, kIdsYourResults, 0, 1),
    Label(24, 72, 572, 124, kIdcText2, 0, 0, 1),
    Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(514, kLargeButtonTop, kIdcAgain, kIdsStartFreeTypingAgainTip, kAgainFaces, 1),
    Button(550, kLargeButtonTop, kIdcExit, kIdsExitFreeTypingTip, kExitFaces, 1),
};
// clang-format on

// Where the result page's controls lie in the panel.
struct ResultPlaces {
    QRect passage;
    QRect overlay;
    QRect scrollBar;
};
constexpr QRect Box(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
const ResultPlaces kResultPlacesSmall{Box(20, 86, 506, 182), Box(20, 210, 500, 307),
                                      Box(500, 210, 516, 307)};
const ResultPlaces kResultPlacesLarge{Box(27, 94, 572, 228), Box(27, 265, 554, 388),
                                      Box(554, 265, 572, 388)};
const QRect kChartSmallPlace = Box(24, 68, 520, 348);
const QRect kChartLargePlace = Box(55, 129, 551, 439);
const QRect kFreeBoxSmall = Box(20, 116, 506, 352);
const QRect kFreeBoxLarge = Box(24, 132, 572, 450);
// The typed-text box of the result page lies this far below, out of sight.
constexpr int kOutOfSight = 2000;

records::CDravimoxDoc* Record(const QWidget* screen) {
    shell::CDravimoxView* view = HostView(screen);
    return view ? view->GetDocument() : nullptr;
}

analysis::TypingTexts* Texts(const QWidget* screen) {
    shell::CDravimoxView* view = HostView(screen);
    return view ? view->TypingTextsRecord().get() : nullptr;
}

// A text without the comparison's mark codes.
std::string WithoutMarks(const std::string& marked) {
    std::string text;
    text.reserve(marked.size());
    for (char c : marked) {
        if (c < 1 || c > 5) text += c;
    }
    return text;
}

QString BoxText(const std::string& text) {
    QString shown = platform::QStringFromCp1252(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The passage as the result page shows it: a pilcrow and a line break for every line end.
QString PassageWithMarks(const std::string& passage) {
    QString shown = platform::QStringFromCp1252(passage);
    shown.remove(u'\n');
    shown.replace(u'\r', QStringLiteral("\u00B6\n"));
    return shown;
}

std::string Filled(int id) {
    std::string text = shell::LoadPlainString(id);
    shell::FillPlaceholders(text);
    return text;
}

}  // namespace

CForumReport::CForumReport(int page) : m_page(page) { BindReportCommands(); }

CForumReport::~CForumReport() = default;

QScrollBar* CForumReport::ScrollBar() const { return qobject_cast<QScrollBar*>(m_scrollBar); }

void CForumReport::BindReportCommands() {
    BindCommand(kIdcNext, [this](const platform::Command&) { OnNextOrExit(); });
    BindCommand(kIdcExit, [this](const platform::Command&) { OnNextOrExit(); });
    BindCommand(kIdcBack, [this](const platform::Command&) { OnBack(); });
    BindCommand(kIdcPrint, [this](const platform::Command&) { OnPrint(); });
    BindCommand(kIdcAgain, [this](const platform::Command&) { OnAgain(); });
    BindCommand(kIdcTips, [this](const platform::Command&) { ShowTopicPage(kForumTipsPage); });
    BindCommand(kCmdVerticalScroll,
                [this](const platform::Command& command) { ScrollMarkedText(command.high); });
}

shell::ScreenTable CForumReport::PageTable(int page) const {
    const bool large = shell::IsLargeScreen();
    if (page == kPageTestChart) return shell::LayoutFor(kChartSmall, kChartLarge, large);
    if (page == kPageFreeTypingResult) return shell::LayoutFor(kFreeSmall, kFreeLarge, large);
    return shell::LayoutFor(kResultSmall, kResultLarge, large);
}

int CForumReport::PageCaption(int page) const {
    return page == kPageFreeTypingResult ? kIdsCaptionFreeTypingReport : kIdsCaptionTestReport;
}

void CForumReport::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(PageCaption(m_page)));
    BuildScreenItems(PageTable(m_page), nullptr);
    if (m_page == kPageTestResult) CreateTestResultControls();
    if (m_page == kPageFreeTypingResult) CreateFreeTypingBox();
    shell::FlushInput();
}

void CForumReport::StartScreenWithId(int) { StartPage(); }

bool CForumReport::GoToScreen(int screenId) {
    if (screenId < kPageTestResult || screenId > kPageFreeTypingResult)
        return shell::CTVCScreen::GoToScreen(screenId);
    SwitchPage(screenId);
    return true;
}

void CForumReport::SwitchPage(int page) {
    m_page = page;
    SetActivityCaption(shell::LoadPlainString(PageCaption(page)));
    SwitchScreenLayout(PageTable(page));
    if (page == kPageTestResult) CreateTestResultControls();
    if (page == kPageFreeTypingResult) CreateFreeTypingBox();
    shell::FlushInput();
    StartPage();
    if (QWidget* view = parentWidget()) view->setFocus(Qt::OtherFocusReason);
    if (shell::IsSpeechAvailable() && shell::GetSpeechMode() == shell::kSpeechModeAutomatic)
        ReadScreen();
}

void CForumReport::StartPage() {
    BeginPacing();
    if (m_page == kPageTestResult) StartTestResult();
    if (m_page == kPageTestChart) StartTestChart();
    if (m_page == kPageFreeTypingResult) StartFreeTypingResult();
    EndPacing();
}

// Page controls ------------------------------------------------------------------------------

void CForumReport::CreateTestResultControls() {
    QWidget* panel = GetContainerPanel();
    const analysis::TypingTexts* texts = Texts(this);
    if (!panel || !texts) return;
    const ResultPlaces& places = shell::IsLargeScreen() ? kResultPlacesLarge : kResultPlacesSmall;

    m_passage = new shell::CDisplayEdit(panel);
    platform::SetControlId(m_passage, kIdcReportText);
    m_passage->setReadOnly(true);
    m_passage->setFont(TypingFont());
    m_passage->setGeometry(places.passage);
    m_passage->setPlainText(PassageWithMarks(texts->passage));
    m_passage->m_speechAllowed = 1;
    m_passage->hide();

    // The typed text without its marks decides where the marked text's lines break: it has
    // the overlay's size, out of sight.
    m_textBox = new shell::CTypingEdit(panel);
    platform::SetControlId(m_textBox, kIdcTypingBox);
    m_textBox->setReadOnly(true);
    m_textBox->setFont(TypingFont());
    m_textBox->setGeometry(places.overlay.translated(0, kOutOfSight));
    m_textBox->setPlainText(BoxText(WithoutMarks(texts->marked)));
    m_textBox->hide();

    auto* bar = new shell::CRelayScrollBar(panel);
    platform::SetControlId(bar, kIdcScrollBar);
    bar->setGeometry(places.scrollBar);
    bar->setPageStep(kLinesPerPage);
    bar->hide();
    m_scrollBar = bar;

    m_overlay = new reports::CMarkedTextOverlay;
    m_overlay->setParent(panel);
    m_overlay->setObjectName(QStringLiteral("Display"));
    m_overlay->SetControlId(kIdcDisplay);
    m_overlay->setGeometry(places.overlay);
    m_overlay->hide();
}

void CForumReport::CreateFreeTypingBox() {
    QWidget* panel = GetContainerPanel();
    const analysis::TypingTexts* texts = Texts(this);
    if (!panel || !texts) return;
    m_textBox = new shell::CTypingEdit(panel);
    platform::SetControlId(m_textBox, kIdcReportText);
    m_textBox->setReadOnly(true);
    m_textBox->setFont(TypingFont());
    m_textBox->setGeometry(shell::IsLargeScreen() ? kFreeBoxLarge : kFreeBoxSmall);
    m_textBox->setPlainText(BoxText(WithoutMarks(texts->typed)));
    m_textBox->m_reviewMode = 1;
    m_textBox->hide();
}

void CForumReport::DeletePageControls() {
    delete m_overlay;
    delete m_chart;
    delete m_passage;
    delete m_textBox;
    delete m_scrollBar;
}

// Page starts --------------------------------------------------------------------------------

void CForumReport::StartTestResult() {
    records::CDravimoxDoc* record = Record(this);
    const analysis::TypingTexts* texts = Texts(this);
    if (!record || !texts) return;
    const records::LatestResult& latest = record->m_lastTypingTest;
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcNext, kIdcTips, kIdcAgain}) ShowItem(id);
    if (m_passage) m_passage->show();

    const std::string headline = shell::LoadPlainString(
        latest.totalErrors == 0 ? kIdsTypedPerfectly : kIdsErrorsHighlighted);
    SetItemTexts(kIdcText1, headline, headline);
    ShowItem(kIdcText1);
    if (m_textBox) m_textBox->show();
    if (QScrollBar* bar = ScrollBar()) {
        const int lines = m_textBox ? m_textBox->LineCount() : 0;
        bar->setRange(0, lines > kMarkedTextLines ? lines - kMarkedTextLines : 0);
        bar->show();
    }
    if (m_overlay) {
        m_overlay->m_markedText = texts->marked;
        m_overlay->m_textRect = QRect(QPoint(0, 0), m_overlay->size());
        m_overlay->m_visibleLines = kMarkedTextLines;
        m_overlay->m_firstVisibleLine = ScrollBar() ? ScrollBar()->value() : 0;
        m_overlay->m_showReturns = 1;
        m_overlay->SetEdit(m_textBox);
        m_overlay->show();
    }

    const int counts[4] = {latest.replaceErrors, latest.deleteErrors, latest.insertErrors,
                           latest.totalErrors};
    for (int i = 0; i < 4; ++i) {
        const std::string number = shell::NumberToText(counts[i]);
        if (auto* bar = FindSlideBar(kIdcCountFirst + i)) {
            bar->SetTexts(number, {});
            bar->repaint();
        }
        if (auto* label = FindSpeakText(kIdcText4 + i)) {
            const std::string shown = label->GetDisplayText();
            label->SetTexts(shown, shown + " " + number + ".");
        }
    }
    const bool belowShift = g_testLevel < shell::ShiftLessonIndex();
    const std::string heading =
        shell::LoadPlainString(belowShift ? kIdsWhatYouTypedShiftCorrected : kIdsWhatYouTyped);
    SetItemTexts(kIdcText3, heading, heading);
    for (int i = 0; i < 4; ++i) ShowItem(kIdcCountFirst + i);
    for (int id = kIdcText2; id <= kIdcText7; ++id) ShowItem(id);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
}

void CForumReport::StartTestChart() {
    records::CDravimoxDoc* record = Record(this);
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcExit, kIdcTips, kIdcBack}) ShowItem(id);
    ShowItem(kIdcAgain);
    const records::LatestResult empty;
    const records::LatestResult& latest = record ? record->m_lastTypingTest : empty;
    const bool withValues = latest.speed > 0;
    shell::SetPlaceholders(withValues ? shell::LoadPlainString(kIdsSpeedValue) : std::string(),
                           withValues ? shell::LoadPlainString(kIdsAccuracyValue) : std::string(),
                           shell::NumberToText(latest.speed), shell::NumberToText(latest.accuracy));
    const std::string headline =
        Filled(shell::IsLargeScreen() ? kIdsTestPerformance : kIdsTestPerformanceSmall);
    SetItemTexts(kIdcText1, headline, headline);
    ShowItem(kIdcText1);
    const std::string hint = shell::LoadPlainString(kIdsChartSpeakHint);
    SetItemTexts(kIdcText3, hint, hint);
    ShowItem(kIdcText3);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
    if (!m_chart) {
        m_chart = new reports::CTestResultsChart;
        m_chart->setParent(GetContainerPanel() ? static_cast<QWidget*>(GetContainerPanel()) : this);
        m_chart->setObjectName(QStringLiteral("Display"));
        m_chart->SetControlId(kIdcDisplay);
        m_chart->setGeometry(shell::IsLargeScreen() ? kChartLargePlace : kChartSmallPlace);
        m_chart->SetRecord(record);
    }
    m_chart->show();
}

void CForumReport::StartFreeTypingResult() {
    records::CDravimoxDoc* record = Record(this);
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcExit, kIdcTips, kIdcAgain, kIdcText1})
        ShowItem(id);
    const records::LatestResult empty;
    const records::LatestResult& latest = record ? record->m_lastFreeTyping : empty;
    const int words =
        WordsOfKeystrokes(latest.nonErrors, records::CurrentSettings().m_values.speedCalc[1]);
    shell::SetPlaceholders(shell::NumberToText(words), shell::NumberToText(latest.seconds),
                           shell::NumberToText(latest.speed));
    const std::string result = Filled(words == 1 ? kIdsFreeTypingOneWord : kIdsFreeTypingWords);
    SetItemTexts(kIdcText2, result, result);
    ShowItem(kIdcText2);
    if (m_textBox) m_textBox->show();
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
}

// Scrolling of the marked text ---------------------------------------------------------------

void CForumReport::ScrollMarkedText(int action) {
    QScrollBar* bar = ScrollBar();
    if (m_page != kPageTestResult || !bar || !m_overlay) return;
    int line = bar->value();
    switch (action) {
        case kScrollLineUp:
            line -= 1;
            break;
        case kScrollLineDown:
            line += 1;
            break;
        case kScrollPageUp:
            line -= kLinesPerPage;
            break;
        case kScrollPageDown:
            line += kLinesPerPage;
            break;
        case kScrollTop:
            line -= kLinesToEnd;
            break;
        case kScrollBottom:
            line += kLinesToEnd;
            break;
        case kScrollThumbTrack:
        case kScrollThumbPosition:
            line = bar->sliderPosition();
            break;
        default:
            return;
    }
    line = std::clamp(line, bar->minimum(), bar->maximum());
    bar->setValue(line);
    m_overlay->m_firstVisibleLine = line;
    m_overlay->repaint();
}

// Commands and keys --------------------------------------------------------------------------

void CForumReport::OnNextOrExit() {
    DeletePageControls();
    if (m_page == kPageTestResult) {
        GoToScreen(kPageTestChart);
    } else {
        GoToScreen(kScreenForumMenu);
    }
}

void CForumReport::OnBack() {
    if (m_page != kPageTestChart) return;
    DeletePageControls();
    GoToScreen(kPageTestResult);
}

void CForumReport::OnPrint() {
    const bool freeTyping = m_page == kPageFreeTypingResult;
    shell::PrintJobType() =
        freeTyping ? shell::kPrintJobFreeTyping : shell::kPrintJobTypingTestSection;
    shell::ReportOrientation() = freeTyping ? kPortrait : kLandscape;
    if (QWidget* frame = window()) {
        if (auto* main = dynamic_cast<platform::Window*>(frame))
            platform::SendCommand(main, kCmdFilePrint);
    }
}

void CForumReport::OnAgain() {
    DeletePageControls();
    if (m_page == kPageFreeTypingResult) {
        GoToScreen(kScreenForumGetReady);
        return;
    }
    if (analysis::TypingTexts* texts = Texts(this))
        texts->passage = RestoreLineEnds(texts->passage);
    GoToScreen(kScreenForumGetReady2);
}

int CForumReport::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
            OnBack();
            return 0;
        case platform::kKeyEscape:
            if (m_page == kPageTestResult) {
                DeletePageControls();
                GoToScreen(kScreenForumMenu);
            } else {
                OnNextOrExit();
            }
            return 0;
        case platform::kKeyRight:
        case platform::kKeySpace:
            if (m_page == kPageTestResult) OnNextOrExit();
            return 0;
        case 'R':
        case 'r':
            OnAgain();
            return 0;
        default:
            return 0;
    }
}

}  // namespace instruction::forum
