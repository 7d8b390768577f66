/*
 * Shows the results of a typing test or of free typing as pages of one screen object. CReportPages
 * runs the page cycle: it sets caption and layout, creates the page's controls hidden, then
 * StartPage fills and shows them. GoToScreen repeats that cycle in place for a page of its own
 * range and leaves the screen for any other id. CForumReport supplies the tables, texts and
 * commands, and ResultPageControls handles the scrolled comparison of passage and typed text. The
 * data comes from the host view's document and typing texts, either of which may be absent. Before
 * a page is left, DeletePageControls has to run, since switching pages does not remove the old
 * widgets.
 */
#include "instruction/forum/forum_report.h"

#include <QScrollBar>
#include <algorithm>
#include <array>

#include "instruction/forum/forum_layout.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/core/trace.h"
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

// Values stored in shell::ReportOrientation when OnPrint starts a job.
constexpr int kLandscape = 2;
constexpr int kPortrait = 1;
// A page step equals the number of lines the overlay shows, so paging neither skips nor repeats a
// line.
constexpr int kLinesPerPage = kMarkedTextLines;
constexpr int kLinesToEnd = 100;

constexpr auto kResultSmall =
    ResultRows(false, kIdsTryTestAgainTip, kForumTitleFaces, kForumTitleSecondFaces);
constexpr auto kResultLarge =
    ResultRows(true, kIdsTryTestAgainTip, kForumTitleFaces, kForumTitleSecondFaces);

// clang-format off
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

// The free typing page has no Back button, which agrees with OnBack doing nothing there.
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
    // The initialisers below rely on this field order. The scroll bar starts where the overlay
    // ends and has the same height: in the small layout they meet at x = 500.
    QRect passage;
    QRect overlay;
    QRect scrollBar;
};
// Right and bottom are exclusive here, but QRect's two-point constructor includes its second
// corner, hence the - 1. Box(20, 86, 506, 182) is 486 wide and 96 high.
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

// A text without the comparison's mark codes.
std::string WithoutMarks(const std::string& marked) {
    // Drops the characters 1 to 5 and keeps the rest, so 'a', 2, 'b' becomes "ab". Tab, carriage
    // return and line feed lie above 5 and stay; bytes from 128 up stay whether char is signed or
    // not.
    std::string text;
    text.reserve(marked.size());
    for (char c : marked) {
        if (c < 1 || c > 5) text += c;
    }
    return text;
}

// Turns each CR LF pair into a single line feed after decoding from code page 1252; a lone CR or
// LF is left as it is.
QString BoxText(const std::string& text) {
    QString shown = platform::QStringFromCp1252(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The passage as the result page shows it: a pilcrow and a line break for every line end.
QString PassageWithMarks(const std::string& passage) {
    QString shown = platform::QStringFromCp1252(passage);
    // Line feeds must go before the replacement below, or the ones it inserts would be removed as
    // well. "ab", CR, LF, "cd" becomes "ab", pilcrow, line feed, "cd". The line ends have to
    // contain a CR, as a lone LF simply disappears.
    shown.remove(u'\n');
    shown.replace(u'\r', QStringLiteral("\u00B6\n"));
    return shown;
}

// The values come from the latest shell::SetPlaceholders call, so a caller sets them first.
std::string Filled(int id) {
    std::string text = shell::LoadPlainString(id);
    shell::FillPlaceholders(text);
    return text;
}

}  // namespace

// The result page's controls ----------------------------------------------------------------

void ResultPageControls::Create(QWidget* panel, const analysis::TypingTexts& texts) {
    // Without a panel nothing is created, which is why Start and Scroll test the controls before
    // using them. What is created belongs to the panel as its child and stays hidden until Start.
    if (!panel) return;
    const ResultPlaces& places = shell::IsLargeScreen() ? kResultPlacesLarge : kResultPlacesSmall;

    passage = new shell::CDisplayEdit(panel);
    platform::SetControlId(passage, kIdcReportText);
    passage->setReadOnly(true);
    passage->setFont(TypingFont());
    passage->setGeometry(places.passage);
    passage->setPlainText(PassageWithMarks(texts.passage));
    passage->m_speechAllowed = 1;
    passage->hide();

    // The typed text without its marks decides where the marked text's lines break: it has
    // the overlay's size, out of sight.
    textBox = new shell::CTypingEdit(panel);
    platform::SetControlId(textBox, kIdcTypingBox);
    textBox->setReadOnly(true);
    textBox->setFont(TypingFont());
    // Only the vertical position changes, so the wrapping width is that of the overlay: in the
    // small layout the top moves from 210 to 2210.
    textBox->setGeometry(places.overlay.translated(0, kOutOfSight));
    textBox->setPlainText(BoxText(WithoutMarks(texts.marked)));
    textBox->hide();

    auto* bar = new shell::CRelayScrollBar(panel);
    platform::SetControlId(bar, kIdcScrollBar);
    bar->setGeometry(places.scrollBar);
    bar->setPageStep(kLinesPerPage);
    bar->hide();
    scrollBar = bar;

    overlay = new reports::CMarkedTextOverlay;
    overlay->setParent(panel);
    overlay->setObjectName(QStringLiteral("Display"));
    overlay->SetControlId(kIdcDisplay);
    overlay->setGeometry(places.overlay);
    overlay->hide();
}

// Fills and shows the controls made by Create, along with the screen's own labels and error
// counts. Texts are set before their items are shown, and the normal title replaces its second
// form last.
void ResultPageControls::Start(shell::CTVCScreen& screen, const analysis::TypingTexts& texts,
                               const records::LatestResult& latest, int level) {
    if (passage) passage->show();

    const std::string headline = shell::LoadPlainString(
        latest.totalErrors == 0 ? kIdsTypedPerfectly : kIdsErrorsHighlighted);
    screen.SetItemTexts(kIdcText1, headline, headline);
    screen.ShowItem(kIdcText1);
    if (textBox) textBox->show();
    if (QScrollBar* bar = qobject_cast<QScrollBar*>(scrollBar.data())) {
        const int lines = textBox ? textBox->LineCount() : 0;
        // The range counts the lines that do not fit. A text three lines longer than the overlay
        // gives 0 to 3; one that fits, or a missing text box, gives 0 to 0.
        bar->setRange(0, lines > kMarkedTextLines ? lines - kMarkedTextLines : 0);
        bar->show();
    }
    if (overlay) {
        overlay->m_markedText = texts.marked;
        overlay->m_textRect = QRect(QPoint(0, 0), overlay->size());
        overlay->m_visibleLines = kMarkedTextLines;
        const QScrollBar* bar = qobject_cast<QScrollBar*>(scrollBar.data());
        // Taken from the bar so that the overlay and the thumb start at the same line.
        overlay->m_firstVisibleLine = bar ? bar->value() : 0;
        overlay->m_showReturns = 1;
        overlay->SetEdit(textBox);
        overlay->show();
    }

    // The order is tied to the control ids: entry i goes to kIdcCountFirst + i and to the label
    // kIdcText4 + i, so the total has to stay last.
    const int counts[4] = {latest.replaceErrors, latest.deleteErrors, latest.insertErrors,
                           latest.totalErrors};
    for (int i = 0; i < 4; ++i) {
        const std::string number = shell::NumberToText(counts[i]);
        if (auto* bar = screen.FindSlideBar(kIdcCountFirst + i)) {
            bar->SetTexts(number, {});
            bar->repaint();
        }
        if (auto* label = screen.FindSpeakText(kIdcText4 + i)) {
            // The number is added to the spoken text alone. A label showing "Errors" with a count
            // of 3 is spoken as "Errors 3." Building from the displayed text keeps a second start
            // from adding another number to the first.
            const std::string shown = label->GetDisplayText();
            label->SetTexts(shown, shown + " " + number + ".");
        }
    }
    // A level equal to the shift lesson's index already gets the plain heading; the one about
    // corrected shift is for levels below it.
    const bool belowShift = level < shell::ShiftLessonIndex();
    const std::string heading =
        shell::LoadPlainString(belowShift ? kIdsWhatYouTypedShiftCorrected : kIdsWhatYouTyped);
    screen.SetItemTexts(kIdcText3, heading, heading);
    for (int i = 0; i < 4; ++i) screen.ShowItem(kIdcCountFirst + i);
    // Relies on the ids from kIdcText2 to kIdcText7 being consecutive. kIdcText3 is among them, so
    // its heading is set above.
    for (int id = kIdcText2; id <= kIdcText7; ++id) screen.ShowItem(id);
    screen.HideItem(kIdcTitleSecondForm);
    screen.ShowItem(kIdcTitle);
}

// Turns a scroll action into a new first line, then moves bar and overlay together. Without a bar
// or an overlay it does nothing.
void ResultPageControls::Scroll(int action) {
    QScrollBar* bar = qobject_cast<QScrollBar*>(scrollBar.data());
    if (!bar || !overlay) return;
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
            // While the thumb is dragged, Qt's slider position can be ahead of the bar's value, so
            // the position is what the overlay follows.
            line = bar->sliderPosition();
            break;
        default:
            // An unknown action returns before anything is moved or repainted.
            return;
    }
    line = std::clamp(line, bar->minimum(), bar->maximum());
    bar->setValue(line);
    overlay->m_firstVisibleLine = line;
    overlay->repaint();
}

// The pages of a report ----------------------------------------------------------------------

CReportPages::CReportPages(int page, int firstPage, int lastPage, int resultPage)
    : m_page(page), m_firstPage(firstPage), m_lastPage(lastPage), m_resultPage(resultPage) {
    // The action travels in command.high. On other pages the command is ignored, because m_result
    // belongs to the result page.
    BindCommand(kCmdVerticalScroll, [this](const platform::Command& command) {
        if (m_page == m_resultPage) m_result.Scroll(command.high);
    });
}

CReportPages::~CReportPages() = default;

// Null when the screen has no host view, so each caller checks the result.
records::CDravimoxDoc* CReportPages::Record() const {
    shell::CDravimoxView* view = HostView(this);
    return view ? view->GetDocument() : nullptr;
}

// The view keeps the texts and this is a plain pointer to them. Callers fetch it again for each
// use instead of storing it; it is null without a view or without texts.
analysis::TypingTexts* CReportPages::Texts() const {
    shell::CDravimoxView* view = HostView(this);
    return view ? view->TypingTextsRecord().get() : nullptr;
}

// Places a chart in the panel, or in the screen itself if there is no panel. The casts give both
// branches one pointer type. The geometry is set after setParent, which moves a widget to the new
// parent's origin.
void CReportPages::InstallChart(platform::Window* chart, const QRect& place) {
    chart->setParent(GetContainerPanel() ? static_cast<QWidget*>(GetContainerPanel())
                                         : static_cast<QWidget*>(this));
    chart->setObjectName(QStringLiteral("Display"));
    chart->SetControlId(kIdcDisplay);
    chart->setGeometry(place);
}

// Does nothing by default; a report whose pages need controls beyond the result page's overrides
// it.
void CReportPages::CreatePageControls(int) {}

void CReportPages::CreateControls(int page) {
    // The result page's controls need the typing texts at once, so without texts they are not
    // created and StartResultPage later returns false.
    if (page == m_resultPage && Texts()) m_result.Create(GetContainerPanel(), *Texts());
    CreatePageControls(page);
}

void CReportPages::OnCreate() {
    SetActivityCaption(PageCaption(m_page));
    BuildScreenItems(PageTable(m_page), nullptr);
    CreateControls(m_page);
    // Drops keys typed while the page was being built. Otherwise an early Space could leave the
    // result page before it has been seen.
    shell::FlushInput();
}

void CReportPages::StartScreenWithId(int) { StartPage(); }

// Ids from the first to the last page, both included, are handled within this object; the rest go
// to the base class. The caller has already deleted the old page's controls, because
// CreateControls assigns new widgets to the same pointers.
bool CReportPages::GoToScreen(int screenId) {
    if (screenId < m_firstPage || screenId > m_lastPage)
        return shell::CTVCScreen::GoToScreen(screenId);
    SwitchPage(screenId);
    return true;
}

void CReportPages::SwitchPage(int page) {
    // Set first, since StartPageItems and the scroll handler choose what to do by m_page.
    m_page = page;
    platform::TraceLine("page", std::to_string(page));
    SetActivityCaption(PageCaption(page));
    SwitchScreenLayout(PageTable(page));
    CreateControls(page);
    shell::FlushInput();
    StartPage();
    // Keyboard focus goes to the parent widget, not to one of the new page's controls.
    if (QWidget* view = parentWidget()) view->setFocus(Qt::OtherFocusReason);
    if (shell::IsSpeechAvailable() && shell::GetSpeechMode() == shell::kSpeechModeAutomatic)
        ReadScreen();
}

// The member pointer says which of the document's results to show, so one function can serve
// reports that keep their results in different members. With no document or no texts it shows
// nothing and returns false.
bool CReportPages::StartResultPage(records::LatestResult records::CDravimoxDoc::*latest,
                                   int level) {
    records::CDravimoxDoc* record = Record();
    const analysis::TypingTexts* texts = Texts();
    if (!record || !texts) return false;
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcNext, kIdcTips, kIdcAgain}) ShowItem(id);
    m_result.Start(*this, *texts, record->*latest, level);
    return true;
}

// Keeps the PaceStep calls made in StartPageItems between BeginPacing and EndPacing, so a page's
// own start code need not do it.
void CReportPages::StartPage() {
    BeginPacing();
    StartPageItems();
    EndPacing();
}

// The typing tests' report -------------------------------------------------------------------

CForumReport::CForumReport(int page)
    : CReportPages(page, kPageTestResult, kPageFreeTypingResult, kPageTestResult) {
    BindReportCommands();
}

CForumReport::~CForumReport() = default;

QScrollBar* CForumReport::ScrollBar() const {
    return qobject_cast<QScrollBar*>(m_result.scrollBar);
}

void CForumReport::BindReportCommands() {
    // The result page shows Next and the other two show Exit. Both share one handler, which tells
    // the cases apart by m_page.
    BindCommand(kIdcNext, [this](const platform::Command&) { OnNextOrExit(); });
    BindCommand(kIdcExit, [this](const platform::Command&) { OnNextOrExit(); });
    BindCommand(kIdcBack, [this](const platform::Command&) { OnBack(); });
    BindCommand(kIdcPrint, [this](const platform::Command&) { OnPrint(); });
    BindCommand(kIdcAgain, [this](const platform::Command&) { OnAgain(); });
    BindCommand(kIdcTips, [this](const platform::Command&) { ShowTopicPage(kForumTipsPage); });
}

shell::ScreenTable CForumReport::PageTable(int page) const {
    const bool large = shell::IsLargeScreen();
    if (page == kPageTestChart) return shell::LayoutFor(kChartSmall, kChartLarge, large);
    if (page == kPageFreeTypingResult) return shell::LayoutFor(kFreeSmall, kFreeLarge, large);
    // Any page other than the chart and free typing gets the result table.
    return large ? shell::ScreenTable(kResultLarge) : shell::ScreenTable(kResultSmall);
}

std::string CForumReport::PageCaption(int page) const {
    return shell::LoadPlainString(page == kPageFreeTypingResult ? kIdsCaptionFreeTypingReport
                                                                : kIdsCaptionTestReport);
}

void CForumReport::StartPageItems() {
    if (m_page == kPageTestResult) StartTestResult();
    if (m_page == kPageTestChart) StartTestChart();
    if (m_page == kPageFreeTypingResult) StartFreeTypingResult();
}

// Page controls ------------------------------------------------------------------------------

void CForumReport::CreatePageControls(int page) {
    QWidget* panel = GetContainerPanel();
    const analysis::TypingTexts* texts = Texts();
    // Free typing is the one page that needs its own box here: the result page's controls come
    // from m_result, and the chart is made when its page starts.
    if (page != kPageFreeTypingResult || !panel || !texts) return;
    m_textBox = new shell::CTypingEdit(panel);
    platform::SetControlId(m_textBox, kIdcReportText);
    m_textBox->setReadOnly(true);
    m_textBox->setFont(TypingFont());
    m_textBox->setGeometry(shell::IsLargeScreen() ? kFreeBoxLarge : kFreeBoxSmall);
    m_textBox->setPlainText(BoxText(WithoutMarks(texts->typed)));
    m_textBox->m_reviewMode = 1;
    m_textBox->hide();
}

void ResultPageControls::Delete() {
    // The overlay goes before the text box it was given through SetEdit, so it does not outlive
    // the box it refers to.
    delete overlay;
    delete passage;
    delete textBox;
    delete scrollBar;
}

// Runs through the controls of every page whichever one is current; deleting a null pointer has no
// effect.
void CForumReport::DeletePageControls() {
    m_result.Delete();
    delete m_chart;
    delete m_textBox;
}

// Page starts --------------------------------------------------------------------------------

void CForumReport::StartTestResult() {
    StartResultPage(&records::CDravimoxDoc::m_lastTypingTest, g_testLevel);
}

void CForumReport::StartTestChart() {
    records::CDravimoxDoc* record = Record();
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcExit, kIdcTips, kIdcBack}) ShowItem(id);
    ShowItem(kIdcAgain);
    // Stands in when there is no document. It is declared before latest because latest may refer
    // to it.
    const records::LatestResult empty;
    const records::LatestResult& latest = record ? record->m_lastTypingTest : empty;
    // Without a speed the first two placeholders are empty, so the headline carries no value
    // wording. With speed 42 and accuracy 95 they hold the two loaded texts, and the third and
    // fourth hold the numbers.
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
    // The chart is made after the paced heading and not with the page's other controls, so it
    // appears last.
    MakeChart(m_chart, shell::IsLargeScreen() ? kChartLargePlace : kChartSmallPlace);
    m_chart->show();
}

void CForumReport::StartFreeTypingResult() {
    records::CDravimoxDoc* record = Record();
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcExit, kIdcTips, kIdcAgain, kIdcText1})
        ShowItem(id);
    const records::LatestResult empty;
    const records::LatestResult& latest = record ? record->m_lastFreeTyping : empty;
    // Counts words from the keystrokes without errors, using the settings' speedCalc[1], so the
    // number can differ from the words seen in the box.
    const int words =
        WordsOfKeystrokes(latest.nonErrors, records::CurrentSettings().m_values.speedCalc[1]);
    shell::SetPlaceholders(shell::NumberToText(words), shell::NumberToText(latest.seconds),
                           shell::NumberToText(latest.speed));
    // The singular text is for exactly one word; zero takes the plural. The placeholders above
    // must already be set when Filled runs.
    const std::string result = Filled(words == 1 ? kIdsFreeTypingOneWord : kIdsFreeTypingWords);
    SetItemTexts(kIdcText2, result, result);
    ShowItem(kIdcText2);
    if (m_textBox) m_textBox->show();
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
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
    // Checked before the deletion, so that Back on another page does not strip it of its controls.
    if (m_page != kPageTestChart) return;
    DeletePageControls();
    GoToScreen(kPageTestResult);
}

void CForumReport::OnPrint() {
    const bool freeTyping = m_page == kPageFreeTypingResult;
    // Job type and orientation are set before the command is sent, as the command itself carries
    // neither. The result page and the chart print the same job.
    shell::PrintJobType() =
        freeTyping ? shell::kPrintJobFreeTyping : shell::kPrintJobTypingTestSection;
    shell::ReportOrientation() = freeTyping ? kPortrait : kLandscape;
    if (QWidget* frame = window()) {
        // If the top-level window is not a platform::Window, no print command is sent.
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
    // Puts the passage back into the view's texts with its line ends restored before the test is
    // taken again.
    if (analysis::TypingTexts* texts = Texts()) texts->passage = RestoreLineEnds(texts->passage);
    GoToScreen(kScreenForumGetReady2);
}

int CForumReport::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
            OnBack();
            return 0;
        case platform::kKeyEscape:
            // Escape on the result page skips the chart and goes to the menu. Elsewhere
            // OnNextOrExit leads there anyway.
            if (m_page == kPageTestResult) {
                DeletePageControls();
                GoToScreen(kScreenForumMenu);
            } else {
                OnNextOrExit();
            }
            return 0;
        case platform::kKeyRight:
        case platform::kKeySpace:
            // Right and Space only move forward from the result page, so pressing them again on
            // the chart does not leave the report.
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
