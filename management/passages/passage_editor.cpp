/*
 * Runs the dialog in which one passage is edited, saved, reverted and analysed, and the panel that
 * paints the analysis. Analysing and saving first read the controls into the dialog's fields, then
 * pass the values to m_passage. OnAnalyse feeds the double-spaced text to AnalysePassage, the
 * panel lays the coloured result out in lines, and RecountPanelRange then fits the scroll bar to
 * them. Panel movement goes through SetPanelPosition, which keeps field, bar and panel in step.
 * Level changes start an analysis only once OnInitDialog has finished.
 */
#include "management/passages/passage_editor.h"

#include <QAbstractSlider>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

#include "management/options/option_page.h"
#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/font.h"
#include "platform/ui/menu.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/menus.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace management {

namespace {

// The commands of the content box's menu.
constexpr int kEditCommands[] = {kCmdEditUndo,  kCmdEditCut,   kCmdEditCopy,
                                 kCmdEditPaste, kCmdEditClear, kCmdEditSelectAll};
// An analysis of more lines than this can be scrolled.
constexpr int kPanelLinesShown = 5;
// The content box's font: Courier New with characters 17 pixels high.
constexpr int kContentFontHeight = -17;

// Scroll-bar actions move by one line; the end actions by 100 lines, held within the range.
int ScrolledPosition(int position, int action) {
    // The result may lie outside the range, such as 0 from position 1; SetPanelPosition clamps it.
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
        case QAbstractSlider::SliderPageStepSub:
            return position - 1;
        case QAbstractSlider::SliderSingleStepAdd:
        case QAbstractSlider::SliderPageStepAdd:
            return position + 1;
        case QAbstractSlider::SliderToMinimum:
            return position - 100;
        case QAbstractSlider::SliderToMaximum:
            return position + 100;
        default:
            return position;
    }
}

}  // namespace

namespace {

void DropLineEnd(std::string& text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
}

}  // namespace

// The end is trimmed on the stored name, after SetName has run; DropLineEnd leaves line breaks
// inside the text alone.
void SetPassageTitle(records::PassageDoc& passage, std::string_view title) {
    passage.SetName(title);
    DropLineEnd(passage.m_name);
}

void SetPassageNote(records::PassageDoc& passage, std::string_view note) {
    passage.SetNote(note);
    DropLineEnd(passage.m_note);
}

int AnalysisPanelHighest(int lineCount) { return lineCount > kPanelLinesShown ? lineCount - 3 : 1; }

// The index in the list is the level number, and the analysis takes the last entry as the all-keys
// level.
LevelKeyList ProgramLevelKeys() {
    LevelKeyList keys;
    for (int i = 0; i < shell::LevelCount(); ++i) keys.push_back(shell::LevelKeys(i));
    return keys;
}

int AnalysisKeysPerWord() { return WorkingCopy().m_values.speedCalc[1]; }

// CAnalysisPanel ------------------------------------------------------------------------------

CAnalysisPanel::CAnalysisPanel(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to fill the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Uses the panel's present width and font, so both must be set before; after a change of either,
// another call is needed to lay the lines out again.
void CAnalysisPanel::SetAnalysis(const std::string& text, const std::vector<uint8_t>& colours) {
    m_text = text;
    m_colours = colours;
    // Gives every character a colour, since paintEvent indexes m_colours by text position.
    m_colours.resize(m_text.size(), kAnalysisPlain);
    m_lines.clear();
    m_firstLine = 0;
    const int width = std::max(1, this->width() - 4);
    // Each paragraph (up to a line break) is laid out once and wrapped at the panel's width;
    // every line keeps the edges of its characters.
    size_t start = 0;
    while (true) {
        size_t end = m_text.find("\r\n", start);
        const bool last = end == std::string::npos;
        if (last) end = m_text.size();
        const QString paragraph =
            platform::QStringFromCp1252(std::string_view(m_text).substr(start, end - start));
        QTextLayout layout(paragraph, font());
        layout.beginLayout();
        bool any = false;
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            any = true;
            Line laid;
            // Adding a position in the paragraph to a byte offset works because one Windows-1252
            // byte becomes one QChar.
            laid.start = static_cast<int>(start) + line.textStart();
            // There is one more edge than characters: a line of 3 has 4 edges, and character i
            // lies between edges i and i + 1.
            for (int i = 0; i <= line.textLength(); ++i) {
                laid.edges.push_back(
                    static_cast<int>(line.cursorToX(line.textStart() + i) - line.x()));
            }
            m_lines.push_back(std::move(laid));
        }
        layout.endLayout();
        // A paragraph that yields no line still keeps its row; a single edge holds no characters.
        if (!any) m_lines.push_back(Line{static_cast<int>(start), {0}});
        if (last) break;
        start = end + 2;
    }
    // The loop makes a line even of an empty text; dropping it leaves an empty analysis with no
    // lines.
    if (m_text.empty()) m_lines.clear();
    update();
}

void CAnalysisPanel::SetFirstLine(int line) {
    // A negative value would turn into a huge index in paintEvent. The upper limit is kept by
    // SetPanelPosition, not here.
    m_firstLine = std::max(0, line);
    update();
}

// Uses the same arithmetic as paintEvent, so the two must change together. QRect's corners are
// inclusive: edges 10 and 18 give x 12 to 19, and neighbouring cells do not overlap.
QRect CAnalysisPanel::CharacterCell(int index) const {
    const int height = QFontMetrics(font()).height();
    for (size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        const int offset = index - line.start;
        // The characters of a line break belong to no line, so their index ends in the empty
        // rectangle.
        if (offset < 0 || offset + 1 >= static_cast<int>(line.edges.size())) continue;
        const int top = height * (static_cast<int>(l) - m_firstLine) + 1;
        return QRect(QPoint(line.edges[offset] + 2, top),
                     QPoint(line.edges[offset + 1] + 1, top + height - 1));
    }
    return {};
}

void CAnalysisPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    const int height = metrics.height();
    for (size_t l = static_cast<size_t>(m_firstLine); l < m_lines.size(); ++l) {
        const int top = height * (static_cast<int>(l) - m_firstLine) + 1;
        if (top > this->height()) break;
        const Line& line = m_lines[l];
        for (size_t i = 0; i + 1 < line.edges.size(); ++i) {
            const size_t at = static_cast<size_t>(line.start) + i;
            const QRect cell(QPoint(line.edges[i] + 2, top),
                             QPoint(line.edges[i + 1] + 1, top + height - 1));
            if (m_colours[at] == kAnalysisNotTaught) {
                painter.fillRect(cell, QColor(0, 255, 255));
            } else if (m_colours[at] == kAnalysisLevelKey) {
                painter.fillRect(cell, QColor(255, 255, 0));
            }
            const char c = m_text[at];
            if (c == ' ') continue;
            // Characters are drawn one by one at their own edges, which keeps each letter on its
            // coloured cell. drawText takes the baseline, hence the ascent.
            painter.drawText(cell.left(), top + metrics.ascent(),
                             platform::QStringFromCp1252(std::string_view(&m_text[at], 1)));
        }
    }
}

// CPassageEditor ------------------------------------------------------------------------------

CPassageEditor::CPassageEditor(records::PassageKind kind, QWidget* parent)
    : platform::TemplateDialog(
          kind == records::PassageKind::kSkillCheck ? kIddSkillCheckEditor : kIddTestEditor,
          parent),
      m_kind(kind) {
    // The panel takes the place of its static, in the dialog's font.
    if (QWidget* place = Item(kIdcPassagePanel)) {
        m_panel = new CAnalysisPanel(this);
        m_panel->setGeometry(place->geometry());
        m_panel->setFont(font());
        // A disabled panel gets no mouse or keyboard input; scrolling is left to the bar.
        m_panel->setEnabled(false);
        // The static goes before its id passes to the panel, so that Item finds one control under
        // that id.
        delete place;
        platform::SetControlId(m_panel, kIdcPassagePanel);
    }
    const bool skills = kind == records::PassageKind::kSkillCheck;
    const struct {
        int id;
        const char* tip;
    } kTips[] = {
        {platform::kIdOk, "Saves and closes"},
        {kIdcPassageSave, "Saves all fields"},
        {kIdcPassageRevert, "Reverts content to last save"},
        {kIdcPassageLevel, skills ? "Assigns level for use" : "Selects level for analysis"},
        {kIdcPassageAnalyse, "Analyzes content"},
    };
    for (const auto& tip : kTips) {
        if (QWidget* item = Item(tip.id)) item->setToolTip(QString::fromLatin1(tip.tip));
    }
}

// A new skill check starts at the first level, a new test at the last, where no key is marked as
// untaught.
int CPassageEditor::NewPassageLevel() const {
    return m_kind == records::PassageKind::kSkillCheck ? 0 : shell::LevelCount() - 1;
}

void CPassageEditor::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcPassageTitle, m_title);
    exchange.Text(kIdcPassageContent, m_content);
    exchange.Text(kIdcPassageNote, m_note);
    // Until OnInitDialog has filled the list there is no entry to select, so the level is not sent
    // to the control; reading it back is not held up by this.
    if (m_ready || exchange.Saving()) exchange.ListIndex(kIdcPassageLevel, m_level);
    exchange.Text(kIdcPassageAnalysisText, m_analysisText);
    exchange.ScrollPosition(kIdcPassagePanelBar, m_panelPosition);
}

void CPassageEditor::OnInitDialog() {
    if (auto* content = dynamic_cast<QPlainTextEdit*>(Item(kIdcPassageContent))) {
        // Long lines wrap at the box's edge; the box scrolls only up and down.
        content->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        content->setFont(
            platform::MakeFont(platform::LogicalFont{"Courier New", kContentFontHeight}));
    }
    MakeEditMenu();
    // -1 stands for no level chosen yet.
    if (m_level == -1) m_level = NewPassageLevel();
    QWidget* levels = Item(kIdcPassageLevel);
    for (const std::string& name : m_levelList) platform::ListAdd(levels, name);
    platform::ListSetCurrent(levels, m_level);
    m_panelHighest = 1;
    m_panelPosition = 1;
    platform::SetScrollRange(Item(kIdcPassagePanelBar), 1, 1);
    platform::SetScrollPosition(Item(kIdcPassagePanelBar), 1);
    EnableItem(kIdcPassagePanelBar, false);
    if (auto* bar = dynamic_cast<QScrollBar*>(Item(kIdcPassagePanelBar))) {
        bar->setPageStep(1);
        connect(bar, &QAbstractSlider::actionTriggered, this, [this](int action) {
            // Dragging reports SliderMove all along; the panel moves once, on sliderReleased.
            if (action == QAbstractSlider::SliderMove) return;
            // The bar's own step is replaced: the position follows the panel's own table.
            SetPanelPosition(ScrolledPosition(m_panelPosition, action));
        });
        connect(bar, &QAbstractSlider::sliderReleased, this,
                [this, bar] { SetPanelPosition(bar->sliderPosition()); });
    }
    // A passage without a file name has nothing to revert to until OnSave succeeds.
    if (m_passage && m_passage->m_fileName.empty()) EnableItem(kIdcPassageRevert, false);
    // Set last, so that filling the list and selecting an entry cannot count as a change of level
    // and start an analysis.
    m_ready = true;
}

bool CPassageEditor::OnCommand(int id, int notification) {
    switch (id) {
        case kIdcPassageAnalyse:
            if (notification == platform::kNotifyClicked) OnAnalyse();
            return true;
        case kIdcPassageLevel:
            if (m_ready && notification == platform::kNotifySelectionChange) OnAnalyse();
            return true;
        case kIdcPassageRevert:
            if (notification == platform::kNotifyClicked) OnRevert();
            return true;
        case kIdcPassageSave:
            if (notification == platform::kNotifyClicked) OnSave();
            return true;
        default:
            return platform::TemplateDialog::OnCommand(id, notification);
    }
}

void CPassageEditor::OnAnalyse() {
    if (!m_passage) return;
    UpdateData(true);
    m_passage->SetLevel(m_level);
    // The level is set without marking the passage modified; the content marks it only when
    // it changes.
    m_passage->SetContent(m_content);
    // The analysis reads the passage's own double-spaced form, not the text of the box, so
    // m_passage must have the content first.
    std::string doubleSpaced;
    m_passage->GetContentDoubleSpaced(doubleSpaced);
    const PassageAnalysis analysis =
        AnalysePassage(doubleSpaced, ProgramLevelKeys(), m_level, AnalysisKeysPerWord(),
                       m_kind == records::PassageKind::kTypingTest);
    m_analysisText = analysis.text;
    m_colours = analysis.colours;
    // Only this control is written; UpdateData(false) would rewrite the title, content and note
    // boxes too.
    SetItemText(kIdcPassageAnalysisText, m_analysisText);
    if (QWidget* content = Item(kIdcPassageContent)) content->setFocus();
    // The panel lays out its lines here, before RecountPanelRange asks for their number.
    if (m_panel) m_panel->SetAnalysis(m_analysisText, m_colours);
    RecountPanelRange();
}

void CPassageEditor::RecountPanelRange() {
    // No panel or no text counts as 0 lines and gives the range 1 to 1. The new limit must be in
    // place before SetPanelPosition clamps to it.
    m_panelHighest =
        AnalysisPanelHighest(m_panel && !m_analysisText.empty() ? m_panel->LineCount() : 0);
    QWidget* bar = Item(kIdcPassagePanelBar);
    platform::SetScrollRange(bar, 1, m_panelHighest);
    EnableItem(kIdcPassagePanelBar, m_panelHighest != 1);
    SetPanelPosition(1);
}

void CPassageEditor::SetPanelPosition(int position) {
    position = std::clamp(position, 1, m_panelHighest);
    m_panelPosition = position;
    platform::SetScrollPosition(Item(kIdcPassagePanelBar), position);
    if (m_panel) m_panel->SetFirstLine(position - 1);
}

// Takes the same steps as the bar's signal in OnInitDialog, so a change to one belongs in both.
void CPassageEditor::ScrollPanel(int action) {
    if (action == QAbstractSlider::SliderMove) return;
    SetPanelPosition(ScrolledPosition(m_panelPosition, action));
}

void CPassageEditor::OnRevert() {
    if (!m_passage) return;
    const std::string question = shell::LoadPlainString(kIdsRevertPassage);
    if (platform::ShowMessageBox(question, platform::MessageButtons::kYesNo,
                                 platform::MessageIcon::kNone, 2, {}, this) != platform::kIdYes) {
        return;
    }
    const std::string path = platform::JoinPath(m_passage->m_folder, m_passage->m_fileName);
    // The fields are refilled only after a load that returned 0; otherwise the boxes keep what was
    // typed.
    const int result = m_passage->Load(path);
    if (result != 0) {
        shell::ReportFileError(path, result);
    } else {
        m_passage->GetContentDoubleSpaced(m_content);
        m_passage->GetName(m_title);
        m_passage->GetNote(m_note);
        // A level in the file beyond the program's list falls back to the last one: with 20
        // levels, 25 becomes 19.
        m_level = std::min(m_passage->GetLevel(), shell::LevelCount() - 1);
        // The old analysis describes text that has been replaced, so it is emptied before
        // UpdateData writes the fields out, and the panel follows.
        m_analysisText.clear();
        m_colours.clear();
        UpdateData(false);
        if (m_panel) m_panel->SetAnalysis(m_analysisText, m_colours);
        RecountPanelRange();
    }
    if (QWidget* content = Item(kIdcPassageContent)) content->setFocus();
}

void CPassageEditor::OnSave() {
    if (!m_passage) return;
    UpdateData(true);
    // With both boxes empty nothing is written; if just one is empty, it gets a default text
    // below.
    if (m_title.empty() && m_content.empty()) return;
    if (m_title.empty()) m_title = shell::LoadPlainString(kIdsUntitledPassage);
    if (m_content.empty()) m_content = shell::LoadPlainString(kIdsNoPassageContent);
    m_passage->SetContent(m_content);
    SetPassageTitle(*m_passage, m_title);
    SetPassageNote(*m_passage, m_note);
    m_passage->SetLevel(m_level);
    // Save gets a copy of the name, which is put into the passage only on success; from then on
    // there is a file to revert to.
    std::string fileName = m_passage->m_fileName;
    const int result = m_passage->Save(m_passage->m_folder, fileName);
    if (result == 0) {
        m_passage->m_fileName = fileName;
        EnableItem(kIdcPassageRevert, true);
    } else if (result == platform::kErrorDiskFull) {
        const bool skills = m_kind == records::PassageKind::kSkillCheck;
        shell::ReportWriteError(0, skills ? "save skill check" : "save test", shell::kMessageOk,
                                shell::kMessageOk);
    } else {
        shell::ReportFileError(platform::JoinPath(m_passage->m_folder, fileName), result);
    }
}

void CPassageEditor::MakeEditMenu() {
    auto* content = dynamic_cast<QPlainTextEdit*>(Item(kIdcPassageContent));
    const platform::MenuResource* resource = platform::FindMenu(kMenuPassageContent);
    // m_editMenu also marks the work as done, so a second call adds no second menu or connection.
    if (!content || !resource || m_editMenu) return;
    // The menu's commands and their enabling go through a window of the editor's own.
    auto* target = new platform::Window(this);
    target->hide();
    for (const int id : kEditCommands) {
        target->BindCommand(id, [this, id](const platform::Command&) { OnEditCommand(id); });
        target->BindUpdate(id, [this, id](platform::CommandState& state) {
            state.Enable(IsEditCommandEnabled(id));
        });
    }
    m_editMenu = new QMenu(this);
    platform::LoadPopupMenu(m_editMenu, *resource, target);
    // The box's own menu is replaced by this one.
    content->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives the point in viewport coordinates, so it is mapped from the
    // viewport and not from the box.
    connect(content, &QWidget::customContextMenuRequested, this, [this, content](QPoint at) {
        m_editMenu->popup(content->viewport()->mapToGlobal(at));
    });
}

bool CPassageEditor::IsEditCommandEnabled(int commandId) const {
    auto* content = dynamic_cast<QPlainTextEdit*>(Item(kIdcPassageContent));
    if (!content) return false;
    switch (commandId) {
        case kCmdEditUndo:
            return content->document()->isUndoAvailable();
        case kCmdEditCut:
        case kCmdEditCopy:
        case kCmdEditClear:
            return content->textCursor().hasSelection();
        // Paste is offered without a look at the clipboard, and Select All for an empty box too.
        case kCmdEditPaste:
        case kCmdEditSelectAll:
            return true;
        default:
            return false;
    }
}

void CPassageEditor::OnEditCommand(int commandId) {
    auto* content = dynamic_cast<QPlainTextEdit*>(Item(kIdcPassageContent));
    // The state is checked again here, so a command that arrives by another way than the menu
    // obeys the same rules.
    if (!content || !IsEditCommandEnabled(commandId)) return;
    switch (commandId) {
        case kCmdEditUndo:
            content->undo();
            break;
        case kCmdEditCut:
            content->cut();
            break;
        case kCmdEditCopy:
            content->copy();
            break;
        case kCmdEditPaste:
            content->paste();
            break;
        case kCmdEditClear:
            // Deletes the selection without touching the clipboard. textCursor() returns a copy of
            // the cursor, but the removal acts on the document itself.
            content->textCursor().removeSelectedText();
            break;
        case kCmdEditSelectAll:
            content->selectAll();
            content->ensureCursorVisible();
            break;
        default:
            break;
    }
}

}  // namespace management
