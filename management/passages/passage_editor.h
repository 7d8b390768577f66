// The passage editors, "Edit Skill Check" (24598) and "Edit Typing Test" (24595): a passage's
// title, note, level and content, with Save, Revert and the key analysis painted in coloured
// cells below the content. A library runs one on its working passage.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "management/passages/passage_analysis.h"
#include "platform/ui/template_dialog.h"
#include "records/passage_doc.h"

class QMenu;

namespace management {

// The panel position range for an analysis of lineCount lines: 1 to lineCount - 3 above five
// lines, else 1 to 1.
int AnalysisPanelHighest(int lineCount);

// The analysis panel: the analysis text laid out in lines of the panel's width in its font,
// each character drawn on its colour. Lines above the first visible one are not drawn.
class CAnalysisPanel final : public QWidget {
  public:
    explicit CAnalysisPanel(QWidget* parent = nullptr);

    // Lays the text out once; the panel keeps every character's cell.
    void SetAnalysis(const std::string& text, const std::vector<uint8_t>& colours);
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // 0 shows the first line at the top.
    void SetFirstLine(int line);
    int FirstLine() const { return m_firstLine; }
    // The cell of character i of the analysis text (empty for a line break), in the panel.
    QRect CharacterCell(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Line {
        int start = 0;           // index of its first character in the text
        std::vector<int> edges;  // x of each character's left edge, then the line's end
    };
    std::string m_text;
    std::vector<uint8_t> m_colours;
    std::vector<Line> m_lines;
    int m_firstLine = 0;
};

class CPassageEditor : public platform::TemplateDialog {
  public:
    CPassageEditor(records::PassageKind kind, QWidget* parent);

    // Set by the library before the editor runs, read back after it.
    records::PassageDoc* m_passage = nullptr;  // not owned
    std::vector<std::string> m_levelList;
    std::string m_title;
    std::string m_content;  // as shown: paragraphs separated by an empty line, CR LF
    std::string m_note;
    int m_level = -1;
    std::string m_analysisText;
    std::vector<uint8_t> m_colours;
    int m_panelPosition = 1;
    int m_panelHighest = 1;

    // The standard edit commands on the content box.
    bool IsEditCommandEnabled(int commandId) const;
    void OnEditCommand(int commandId);
    // The menu of those commands that the content box opens (right button or the menu key);
    // null until the editor is open or when the menu is not registered.
    QMenu* EditMenu() const { return m_editMenu; }

    CAnalysisPanel* Panel() const { return m_panel; }
    void OnAnalyse();
    // Moves the panel's scroll bar as a scroll request of the bar would (QAbstractSlider
    // actions); the new position is held within the panel range.
    void ScrollPanel(int action);

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    // Escape does nothing: Done is the only way out.
    void OnCancel() override {}

  private:
    void OnRevert();
    void OnSave();
    void SetPanelPosition(int position);
    void RecountPanelRange();
    int NewPassageLevel() const;

    void MakeEditMenu();

    records::PassageKind m_kind;
    CAnalysisPanel* m_panel = nullptr;
    QMenu* m_editMenu = nullptr;
    bool m_ready = false;  // the level list reports changes only after opening
};

class CSkillCheckEditor final : public CPassageEditor {
  public:
    explicit CSkillCheckEditor(QWidget* parent = nullptr)
        : CPassageEditor(records::PassageKind::kSkillCheck, parent) {}
};

class CTestEditor final : public CPassageEditor {
  public:
    explicit CTestEditor(QWidget* parent = nullptr)
        : CPassageEditor(records::PassageKind::kTypingTest, parent) {}
};

// The passage's title and note set from one-line texts: stored cleaned, without the line end
// the cleaning gives them, so that a title is written and listed as it was typed.
void SetPassageTitle(records::PassageDoc& passage, std::string_view title);
void SetPassageNote(records::PassageDoc& passage, std::string_view note);

// The level keys of every level (the last: all keys), from the string table.
LevelKeyList ProgramLevelKeys();
// The keystrokes per word of the options working copy.
int AnalysisKeysPerWord();

}  // namespace management
