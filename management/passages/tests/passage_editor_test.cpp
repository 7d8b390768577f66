/*
 * Works the passage editor through simulated clicks and keys and checks what reaches the passage
 * file, the document and the analysis panel. Open creates the editor without a modal loop, so a
 * test can look at its controls and members between two steps. Save writes into the fixture's
 * folder for the kind, and Read loads the file from there afresh. Questions the editor asks are
 * answered by m_script, which has to be given the answers before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "passage_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/dialog_look.h"
#include "resources/ids/commands.h"
#include "shell/utility/vocabulary.h"

namespace management {
namespace {

using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using records::PassageKind;
using testing::Names;

// Owns the document that the open editor works on. Open replaces that document, so an editor
// opened earlier must not be used on its passage after a further call.
class PassageEditorTest : public testing::PassageFixture {
  protected:
    // An editor over the passage, opened without a modal loop, as a library opens it.
    std::unique_ptr<CPassageEditor> Open(PassageKind kind) {
        std::unique_ptr<CPassageEditor> editor;
        if (kind == PassageKind::kSkillCheck) {
            editor = std::make_unique<CSkillCheckEditor>();
        } else {
            editor = std::make_unique<CTestEditor>();
        }
        // The editor is handed a plain pointer to this document, while the fixture keeps the
        // ownership. The document needs its folder too, as the tests look for the saved file in
        // Checks() or Tests().
        m_passage = records::MakePassageDoc(kind);
        m_passage->Clear();
        m_passage->m_folder = kind == PassageKind::kSkillCheck ? Checks() : Tests();
        editor->m_passage = m_passage.get();
        // Stops one short of the last level, whose entry is then added under the name this kind of
        // passage uses for it. The list thus has LevelCount() entries, and its indexes are level
        // numbers.
        for (int i = 0; i + 1 < shell::LevelCount(); ++i)
            editor->m_levelList.push_back(shell::LevelName(i));
        editor->m_levelList.push_back(kind == PassageKind::kSkillCheck ? "Challenger" : "Open");
        // Comes after the passage and the level names are set, as the level box is expected to
        // show one of those names as soon as the editor is open.
        editor->CreateModeless();
        return editor;
    }
    static QPlainTextEdit* Content(CPassageEditor& editor) {
        return dynamic_cast<QPlainTextEdit*>(editor.Item(kIdcPassageContent));
    }
    static QScrollBar* Bar(CPassageEditor& editor) {
        return dynamic_cast<QScrollBar*>(editor.Item(kIdcPassagePanelBar));
    }

    // A fixture member is destroyed after the locals of the test body, so the document outlives
    // the editor that points to it.
    std::unique_ptr<records::PassageDoc> m_passage;
};

TEST_F(PassageEditorTest, ANewPassageOpensAtItsKindsLevelWithRevertDisabled) {
    const auto skill = Open(PassageKind::kSkillCheck);
    // A new skill check starts at the first level and a new typing test at the last. Revert is
    // disabled because nothing has been saved to go back to, and the bar because there is no
    // analysis to scroll.
    EXPECT_EQ(platform::ListCurrent(skill->Item(kIdcPassageLevel)), 0);
    EXPECT_FALSE(skill->Item(kIdcPassageRevert)->isEnabled());
    EXPECT_FALSE(Bar(*skill)->isEnabled());
    const auto test = Open(PassageKind::kTypingTest);
    EXPECT_EQ(test->ItemText(kIdcPassageLevel), "Open");
    EXPECT_EQ(platform::ListCurrent(test->Item(kIdcPassageLevel)), shell::LevelCount() - 1);
    EXPECT_FALSE(test->Item(kIdcPassageRevert)->isEnabled());
    EXPECT_EQ(test->Item(kIdcPassageLevel)->toolTip(), "Selects level for analysis");
}

TEST_F(PassageEditorTest, SaveWritesNothingForEmptyFieldsAndUntitledForAMissingTitle) {
    const auto editor = Open(PassageKind::kSkillCheck);
    // With title and content both empty, Save creates no file and shows no message.
    QTest::mouseClick(editor->Item(kIdcPassageSave), Qt::LeftButton);
    EXPECT_EQ(Tree(Checks()), Names{});
    EXPECT_TRUE(m_script.Shown().empty());
    // The empty line is dropped on saving and the last paragraph gets its return, so these three
    // lines are stored as two. The missing title becomes Untitled.
    editor->SetItemText(kIdcPassageContent, "asdf\r\n\r\njkl;");
    QTest::mouseClick(editor->Item(kIdcPassageSave), Qt::LeftButton);
    EXPECT_EQ(Tree(Checks()), Names{"skill100.dsc"});
    EXPECT_TRUE(editor->Item(kIdcPassageRevert)->isEnabled());
    const auto saved = Read(Checks() + "skill100.dsc", PassageKind::kSkillCheck);
    EXPECT_EQ(saved->m_name, "Untitled");
    EXPECT_EQ(saved->m_content, "asdf\r\njkl;\r\n");
    // A second Save writes the same file again (the previous version kept as its side file).
    editor->SetItemText(kIdcPassageTitle, "Home keys");
    QTest::mouseClick(editor->Item(kIdcPassageSave), Qt::LeftButton);
    // The side file has the passage's own name with Z for the first letter of the extension. The
    // passage keeps its number 100, so a second Save does not create a second passage.
    EXPECT_EQ(Tree(Checks()), (Names{"skill100.Zsc", "skill100.dsc"}));
    EXPECT_EQ(Read(Checks() + "skill100.dsc", PassageKind::kSkillCheck)->m_name, "Home keys");
}

TEST_F(PassageEditorTest, EnterClosesFromTheTitleAndNoteBreaksTheLineInTheContentEscapeStays) {
    for (const int box : {kIdcPassageTitle, kIdcPassageNote}) {
        // Each box needs a new editor, because Return in it closes the editor.
        const auto editor = Open(PassageKind::kSkillCheck);
        QTest::keyClick(editor->Item(kIdcPassageContent), Qt::Key_A);
        QTest::keyClick(editor->Item(kIdcPassageContent), Qt::Key_Return);
        QTest::keyClick(editor->Item(kIdcPassageContent), Qt::Key_B);
        EXPECT_TRUE(editor->isVisible());
        // Escape would close an ordinary QDialog, so it is tried in the content and in the
        // single-line box, and the editor has to stay open after both.
        QTest::keyClick(editor->Item(kIdcPassageContent), Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible());
        QTest::keyClick(editor->Item(box), Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible());
        QTest::keyClick(editor->Item(box), Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible()) << box;
        EXPECT_EQ(editor->result(), kIdOk);
        // The line break typed with Return arrives as CR LF. No return is added at the end here,
        // unlike in the content of a saved file.
        EXPECT_EQ(editor->m_content, "a\r\nb");
    }
}

TEST_F(PassageEditorTest, TheContentTakesAtMost4990Characters) {
    const auto editor = Open(PassageKind::kTypingTest);
    // Starts one character below the limit, so of the three typed letters only the b still fits:
    // 4989 + 1 = 4990.
    editor->SetItemText(kIdcPassageContent, std::string(4989, 'a'));
    QTest::keyClicks(Content(*editor), "bcd");
    EXPECT_EQ(editor->ItemText(kIdcPassageContent).size(), 4990u);
}

TEST_F(PassageEditorTest, ALevelChangeAnalysesAtOnceAndTypingLeavesThePanel) {
    const auto editor = Open(PassageKind::kSkillCheck);
    editor->SetItemText(kIdcPassageContent, "asdf jkl;\r\n\r\nHello there");
    // Setting the content runs no analysis by itself.
    EXPECT_TRUE(editor->m_analysisText.empty());
    // A skill check opens at level 0, and a combo box signals a new index only when it differs
    // from the current one. Moving to 1 first makes the later choice of 0 a real change.
    platform::ListSetCurrent(editor->Item(kIdcPassageLevel), 1);
    QComboBox* levels = dynamic_cast<QComboBox*>(editor->Item(kIdcPassageLevel));
    ASSERT_NE(levels, nullptr);
    levels->setCurrentIndex(0);
    EXPECT_NE(editor->ItemText(kIdcPassageAnalysisText).find("Hello there[12]"), std::string::npos);
    EXPECT_EQ(m_passage->GetLevel(), 0);
    // A copy of the report, to show that typing leaves the old analysis in place until another one
    // is asked for.
    const std::string shown = editor->m_analysisText;
    QTest::keyClicks(Content(*editor), "more");
    EXPECT_EQ(editor->m_analysisText, shown);
}

TEST_F(PassageEditorTest, RevertBringsBackTheSavedFieldsAndEmptiesThePanel) {
    const auto editor = Open(PassageKind::kTypingTest);
    editor->SetItemText(kIdcPassageTitle, "Saved");
    editor->SetItemText(kIdcPassageNote, "note");
    editor->SetItemText(kIdcPassageContent, "asdf");
    // The level is chosen before Save, so that 2 is part of the state Revert has to restore.
    dynamic_cast<QComboBox*>(editor->Item(kIdcPassageLevel))->setCurrentIndex(2);
    QTest::mouseClick(editor->Item(kIdcPassageSave), Qt::LeftButton);
    editor->SetItemText(kIdcPassageTitle, "Changed");
    editor->SetItemText(kIdcPassageContent, "changed");
    // Changes the level and, by doing so, also fills the panel. The check below makes sure there
    // is an analysis for Revert to clear.
    dynamic_cast<QComboBox*>(editor->Item(kIdcPassageLevel))->setCurrentIndex(4);
    ASSERT_FALSE(editor->m_analysisText.empty());
    // The answers are used in this order: the first Revert is refused and leaves the changed
    // title, the second is confirmed.
    m_script.OnText("All changes will be lost.").Press(kIdNo);
    m_script.OnText("All changes will be lost.").Press(kIdYes);
    QTest::mouseClick(editor->Item(kIdcPassageRevert), Qt::LeftButton);
    EXPECT_EQ(editor->ItemText(kIdcPassageTitle), "Changed");
    QTest::mouseClick(editor->Item(kIdcPassageRevert), Qt::LeftButton);
    EXPECT_EQ(editor->ItemText(kIdcPassageTitle), "Saved");
    EXPECT_EQ(editor->ItemText(kIdcPassageNote), "note");
    // Revert shows the content as it was saved, with the return that Save added, and not as it was
    // typed.
    EXPECT_EQ(editor->ItemText(kIdcPassageContent), "asdf\r\n");
    EXPECT_EQ(platform::ListCurrent(editor->Item(kIdcPassageLevel)), 2);
    EXPECT_TRUE(editor->m_analysisText.empty());
    EXPECT_EQ(editor->Panel()->LineCount(), 0);
    EXPECT_FALSE(Bar(*editor)->isEnabled());
}

TEST_F(PassageEditorTest, ThePanelRangeFollowsTheLinesAndScrollsByTheTable) {
    // Up to 5 lines the highest position is 1, so there is nothing to scroll. The larger cases
    // give the line count less 3: 6 - 3 = 3 and 20 - 3 = 17.
    for (const auto& [lines, highest] : {std::pair{0, 1}, {5, 1}, {6, 3}, {20, 17}})
        EXPECT_EQ(AnalysisPanelHighest(lines), highest) << lines;
    // Six short paragraphs at the all-keys level: 20 lines.
    const auto skill = Open(PassageKind::kSkillCheck);
    dynamic_cast<QComboBox*>(skill->Item(kIdcPassageLevel))
        ->setCurrentIndex(shell::LevelCount() - 1);
    skill->SetItemText(kIdcPassageContent, "a\r\nb\r\nc\r\nd\r\ne\r\nf");
    QTest::mouseClick(skill->Item(kIdcPassageAnalyse), Qt::LeftButton);
    // The heading and a blank line make 2, six paragraphs with a blank line after each 12, then
    // one more blank line, four lines of counts and the empty line after the last return: 2 + 12 +
    // 1 + 4 + 1 = 20.
    ASSERT_EQ(skill->Panel()->LineCount(), 20);
    QScrollBar* bar = Bar(*skill);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 17);
    EXPECT_EQ(bar->value(), 1);
    // Each step starts from the position the step before it left, so the order of the rows
    // matters. A page step moves by one line just as a single step does, and steps past either end
    // stay at 17 or 1.
    const struct {
        QAbstractSlider::SliderAction action;
        int position;
    } kSteps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 2}, {QAbstractSlider::SliderPageStepAdd, 3},
        {QAbstractSlider::SliderSingleStepSub, 2}, {QAbstractSlider::SliderToMaximum, 17},
        {QAbstractSlider::SliderPageStepAdd, 17},  {QAbstractSlider::SliderPageStepSub, 16},
        {QAbstractSlider::SliderToMinimum, 1},     {QAbstractSlider::SliderSingleStepSub, 1},
    };
    for (const auto& step : kSteps) {
        bar->triggerAction(step.action);
        EXPECT_EQ(bar->value(), step.position) << step.action;
        EXPECT_EQ(skill->m_panelPosition, step.position);
        EXPECT_EQ(skill->Panel()->FirstLine(), step.position - 1);
    }
}

TEST_F(PassageEditorTest, ThePanelPaintsUntaughtKeysCyanAndLevelKeysYellow) {
    const auto editor = Open(PassageKind::kSkillCheck);
    editor->SetItemText(kIdcPassageContent, "asdf jkl;\r\n\r\nHello there");
    QTest::mouseClick(editor->Item(kIdcPassageAnalyse), Qt::LeftButton);
    platform::testing::SaveGrab(*editor, "passage_editor_analysis");
    const QImage grab = editor->Panel()->grab().toImage();
    const std::string& text = editor->m_analysisText;
    // The background colour at a character of the report. The pixel is taken from the bottom left
    // corner of the cell, away from the middle where the glyph is drawn, and the mask removes the
    // alpha byte so that plain RGB values can be compared.
    const auto background = [&](size_t index) {
        const QRect cell = editor->Panel()->CharacterCell(static_cast<int>(index));
        EXPECT_FALSE(cell.isEmpty()) << index;
        return QColor(grab.pixel(cell.left(), cell.bottom())).rgb() & 0xFFFFFF;
    };
    // Positions in the report text serve directly as character indexes for the panel. At level 0
    // the H is untaught and the l is a level key, while blanks keep the white background.
    const size_t hello = text.find("Hello");
    EXPECT_EQ(background(hello), 0x00FFFFu) << "H";
    EXPECT_EQ(background(hello + 2), 0xFFFF00u) << "l";
    EXPECT_EQ(background(hello + 5), 0xFFFFFFu) << "blank";
    EXPECT_EQ(background(text.find("asdf")), 0xFFFF00u) << "a";
    EXPECT_EQ(background(text.find("asdf") + 4), 0xFFFFFFu) << "blank";
}

// The content box's menu as the user opens it (the right button in the box) and chooses from
// it: each item enabled as the box allows and acting on the box.
TEST_F(PassageEditorTest, TheContentMenuActsOnTheContentBoxAndEnablesItemsAsItCan) {
    const auto editor = Open(PassageKind::kSkillCheck);
    QPlainTextEdit* content = Content(*editor);
    QMenu* menu = editor->EditMenu();
    ASSERT_NE(menu, nullptr);
    // The event goes to the viewport, because that is the widget of a text box that receives mouse
    // and context menu events. The wait lets the menu appear before the caller looks at it.
    const auto openMenu = [&] {
        QWidget* box = content->viewport();
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 60'000));
    };
    // The items enabled now, by command ID, in the menu's order.
    const auto enabledItems = [&] {
        std::vector<int> enabled;
        // Separators carry no command, so they are left out of the list.
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled.push_back(action->data().toInt());
        return enabled;
    };
    const auto choose = [&](int id) {
        for (QAction* action : menu->actions()) {
            if (action->data().toInt() != id) continue;
            // Clicks the item where it is drawn instead of triggering the action, so the menu's
            // own handling and closing are tested as well.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 60'000)) << id;
            return;
        }
        // Reached when the menu has no item with this ID; without it a wrong ID would pass
        // unnoticed.
        ADD_FAILURE() << "no item " << id;
    };
    const std::vector<int> kAlways{kCmdEditPaste, kCmdEditSelectAll};
    // Holds when there is something to undo as well as a selection, since Undo depends on the
    // first and Cut, Copy and Clear on the second.
    const std::vector<int> kWithSelection{kCmdEditUndo,  kCmdEditCut,   kCmdEditCopy,
                                          kCmdEditPaste, kCmdEditClear, kCmdEditSelectAll};

    openMenu();
    platform::testing::SaveGrab(*menu, "passage_editor_menu");
    std::vector<std::string> texts;
    for (QAction* action : menu->actions()) texts.push_back(action->text().toStdString());
    // A tab separates each label from its shortcut, and the empty texts are the separators.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Undo\tCtrl+Z", "", "Cut\tCtrl+X", "Copy\tCtrl+C",
                                        "Paste\tCtrl+V", "Clear\tDel", "", "Select All\tCtrl+A"}));
    EXPECT_EQ(enabledItems(), kAlways) << "an empty box: nothing to undo, nothing selected";
    // The menu has to be hidden before it is opened again, or the wait in openMenu would be
    // satisfied by the old one.
    menu->hide();

    // Typing gives something to undo but selects nothing, so Undo joins the enabled items while
    // Cut, Copy and Clear stay disabled.
    QTest::keyClicks(content, "abc");
    openMenu();
    EXPECT_EQ(enabledItems(), (std::vector<int>{kCmdEditUndo, kCmdEditPaste, kCmdEditSelectAll}));
    choose(kCmdEditSelectAll);
    EXPECT_EQ(content->textCursor().selectedText(), "abc");
    openMenu();
    EXPECT_EQ(enabledItems(), kWithSelection);
    menu->hide();
    // Then the items in turn, from the whole text selected: the box's text after each.
    const struct {
        int command;
        const char* content;
        const char* why;
    } steps[] = {
        {kCmdEditCut, "", "cut"},
        {kCmdEditPaste, "abc", "pasted back"},
        {kCmdEditSelectAll, "abc", "selected"},
        {kCmdEditCopy, "abc", "copied"},
        {kCmdEditClear, "", "cleared, not put on the clipboard"},
        {kCmdEditPaste, "abc", "the copy pasted"},
        {kCmdEditUndo, "", "the paste undone"},
    };
    for (const auto& step : steps) {
        openMenu();
        choose(step.command);
        EXPECT_EQ(editor->ItemText(kIdcPassageContent), step.content) << step.why;
    }
}

}  // namespace
}  // namespace management
