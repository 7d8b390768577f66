/*
 * Runs the skill check and typing test libraries as dialogs and checks their lists, the passage
 * files and the stored indexes. A test first registers its answers and the code for the editor,
 * then RunLibrary opens the library and runs the test's code inside it. In the library kIdOk edits
 * the current passage and kIdCancel is Done, which stores the index; in the editor kIdOk is Done.
 * A list line shows the mark, the level, the title and the note, and the index keeps the mark as 1
 * or 0.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "passage_fixture.h"
#include "platform/ui/testing/dialog_look.h"
#include "records/retry_file.h"
#include "resources/ids/dialogs.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using records::PassageKind;
using testing::Click;
using testing::Lines;
using testing::Names;
using testing::PassageSpec;

// Levels count from 0 here and from 1 in the list, so level 0 is shown as [1]. The text is the
// same for every passage, as the list does not show it.
PassageSpec Spec(std::string title, int level, std::string note = {}) {
    PassageSpec spec(std::move(title), "Some text to type.\r\n", level);
    spec.note = std::move(note);
    return spec;
}

// RunLibrary and EditorTypes both work by registering code for a dialog, which runs when that
// dialog opens.
class PassageLibraryTest : public testing::PassageFixture {
  protected:
    // Runs the library of the kind with the code on it; the code ends it.
    void RunLibrary(PassageKind kind, std::function<void(CPassageLibrary&)> code) {
        // The code has to be registered before the library is opened, because the opening call
        // comes back only when the library has ended. What the library stored can therefore be
        // checked right after RunLibrary.
        m_driver.On(kind == PassageKind::kSkillCheck ? kIddSkillCheckLibrary : kIddTestLibrary,
                    [code](QDialog& dialog) { code(dynamic_cast<CPassageLibrary&>(dialog)); });
        if (kind == PassageKind::kSkillCheck) {
            OpenSkillChecks(nullptr);
        } else {
            OpenTypingTests(nullptr);
        }
    }
    // The editor's fields typed in, then Done.
    void EditorTypes(PassageKind kind, std::string title, std::string content,
                     std::string note = {}) {
        // This only registers the typing; it happens later, when the library opens its editor. The
        // strings are captured by copy because the function has returned by then.
        m_driver.On(kind == PassageKind::kSkillCheck ? kIddSkillCheckEditor : kIddTestEditor,
                    [=](QDialog& dialog) {
                        auto& editor = dynamic_cast<CPassageEditor&>(dialog);
                        editor.SetItemText(kIdcPassageTitle, title);
                        editor.SetItemText(kIdcPassageContent, content);
                        editor.SetItemText(kIdcPassageNote, note);
                        Click(dialog, kIdOk);
                    });
    }
};

TEST_F(PassageLibraryTest, LinesShowLevelTitleNoteAndTheStoredMarks) {
    // The files are numbered in another order than the list shows: Retitled has a lower level than
    // Everything and so comes before it, although its file number is higher.
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Home row", 0, "timed"));
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill101.dsc", Spec("Everything", 12));
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill102.dsc", Spec("Retitled", 1));
    // The stored marks match by file name ignoring case and by title exactly.
    AddIndex(m_folder, PassageKind::kSkillCheck,
             {{"SKILL100.DSC", "Home row", "timed", 0, 0},
              {"skill101.dsc", "Everything", "", 12, 0},
              {"skill102.dsc", "Old title", "", 1, 0}});
    // The same difference in case that is ignored for skill checks counts here, so Open test finds
    // no stored mark and is shown checked.
    AddPassage(Tests(), PassageKind::kTypingTest, "test100.dtt", Spec("Open test", 12));
    AddPassage(Tests(), PassageKind::kTypingTest, "test101.dtt", Spec("Graded", 2));
    // Typing tests match the file name exactly.
    AddIndex(m_folder, PassageKind::kTypingTest,
             {{"TEST100.DTT", "Open test", "", 12, 0}, {"test101.dtt", "Graded", "", 2, 0}});

    // A passage without a matching index entry is checked: Retitled has the right file name but
    // another stored title. The last level is shown as [C] for skill checks and as [--] for typing
    // tests.
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        EXPECT_EQ(Lines(library),
                  (Names{"[ ] [1] Home row (timed)", "[x] [2] Retitled", "[ ] [C] Everything"}));
        EXPECT_EQ(library.List()->currentRow(), 0);
        Click(library, kIdCancel);
    });
    RunLibrary(PassageKind::kTypingTest, [](CPassageLibrary& library) {
        EXPECT_EQ(Lines(library), (Names{"[ ] [3] Graded", "[x] [--] Open test"}));
        Click(library, kIdCancel);
    });
    // Done stored the marks shown, under the file names of the folder.
    EXPECT_EQ(
        IndexOf(m_folder, PassageKind::kSkillCheck),
        (Names{"skill100.dsc Home row 0", "skill102.dsc Retitled 1", "skill101.dsc Everything 0"}));
}

TEST_F(PassageLibraryTest, NewAndDuplicateAreListedCheckedAndDoneWarnsUntilUpdateAll) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Speed drill", 0, "n"));
    EditorTypes(PassageKind::kSkillCheck, "", "asdf jkl;");
    // One answer for the two times Done is clicked: the second click comes after Update All and
    // must not ask again.
    m_script.OnText("You have made changes to this index").Press(kIdNo);
    m_script.OnDialog(kIddUpdateSkillIndexes).Press(kIdOk);
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        // Unchecked beforehand, to show that New and Duplicate keep the marks of the other lines.
        library.List()->item(0)->setCheckState(Qt::Unchecked);
        Click(library, kIdcPassageNew);
        EXPECT_EQ(Lines(library), (Names{"[ ] [1] Speed drill (n)", "[x] [1] Untitled"}));
        // Duplicate works on the current line, so the original is chosen again after New. The copy
        // is checked although its original is not.
        library.List()->setCurrentRow(0);
        Click(library, kIdcPassageDuplicate);
        EXPECT_EQ(Lines(library), (Names{"[x] [1] Copy of Speed drill (n)",
                                         "[ ] [1] Speed drill (n)", "[x] [1] Untitled"}));
        // Still 1 after both New and Duplicate, so it is a flag and not a count of changes.
        EXPECT_EQ(library.IndexChanged(), 1);
        Click(library, kIdCancel);  // 7140: No keeps it open
        EXPECT_TRUE(library.isVisible());
        Click(library, kIdcPassageUpdateAll);
        // Update All clears the flag, which is why the last Done closes the library without a
        // question.
        EXPECT_EQ(library.IndexChanged(), 0);
        Click(library, kIdCancel);
    });
    // File numbers follow the order of creation and not the list: New took 101 and Duplicate 102.
    const auto copy = Read(Checks() + "skill102.dsc", PassageKind::kSkillCheck);
    EXPECT_EQ(copy->m_name, "Copy of Speed drill");
    EXPECT_EQ(copy->m_note, "n");
    EXPECT_EQ(copy->m_content, "Some text to type.\r\n");
    EXPECT_EQ(Read(Checks() + "skill101.dsc", PassageKind::kSkillCheck)->m_content,
              "asdf jkl;\r\n");
}

TEST_F(PassageLibraryTest, NewTakesDefaultsForAnEmptyTitleOrContentAndCreatesNothingForBoth) {
    const struct {
        const char* title;
        const char* content;
        const char* listed;  // nullptr: nothing created
        const char* storedContent;
    } kCases[] = {
        {"", "", nullptr, nullptr},
        {"Only a title", "", "[x] [--] Only a title", "[No content has been entered.]\r\n"},
        {"", "Text", "[x] [--] Untitled", "Text\r\n"},
    };
    for (const auto& c : kCases) {
        // Empties the folder before each case, so that a passage created in it gets the name
        // test100.dtt again.
        for (const std::string& name : Tree(Tests())) platform::RemoveFile(Tests() + name);
        // Registered before the library opens, since New starts the editor while the library's
        // code is running.
        EditorTypes(PassageKind::kTypingTest, c.title, c.content);
        RunLibrary(PassageKind::kTypingTest, [&](CPassageLibrary& library) {
            Click(library, kIdcPassageNew);
            if (c.listed) {
                EXPECT_EQ(Lines(library), Names{c.listed}) << c.title;
                EXPECT_EQ(library.IndexChanged(), 1);
            } else {
                EXPECT_EQ(Lines(library), Names{});
                EXPECT_EQ(library.IndexChanged(), 0);
            }
            // The question is scripted only where a passage was created; with both fields empty
            // the index is unchanged and Done closes at once.
            if (c.listed) m_script.OnText("You have made changes to this index").Press(kIdYes);
            Click(library, kIdCancel);
        });
        // Read after the library has ended. The stored content ends with a return even for the
        // default text.
        if (c.storedContent) {
            EXPECT_EQ(Read(Tests() + "test100.dtt", PassageKind::kTypingTest)->m_content,
                      c.storedContent);
        } else {
            EXPECT_EQ(Tree(Tests()), Names{});
        }
    }
}

TEST_F(PassageLibraryTest, APassageTheEditorSavedIsListedAndNeverStoredEmpty) {
    m_driver.On(kIddSkillCheckEditor, [](QDialog& dialog) {
        auto& editor = dynamic_cast<CPassageEditor&>(dialog);
        editor.SetItemText(kIdcPassageTitle, "Draft");
        editor.SetItemText(kIdcPassageContent, "asdf");
        // Save creates the file at once. Without it, the two empty fields at Done would create
        // nothing, as in the test above.
        Click(dialog, kIdcPassageSave);
        editor.SetItemText(kIdcPassageTitle, "");
        editor.SetItemText(kIdcPassageContent, "");
        Click(dialog, kIdOk);
    });
    m_script.OnText("You have made changes to this index").Press(kIdYes);
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        Click(library, kIdcPassageNew);
        // The file already exists, so the passage is listed, and its emptied fields get the
        // defaults in place of the saved Draft and asdf.
        EXPECT_EQ(Lines(library), Names{"[x] [1] Untitled"});
        EXPECT_EQ(library.IndexChanged(), 1);
        Click(library, kIdCancel);
    });
    const auto saved = Read(Checks() + "skill100.dsc", PassageKind::kSkillCheck);
    EXPECT_EQ(saved->m_name, "Untitled");
    EXPECT_EQ(saved->m_content, "[No content has been entered.]\r\n");
}

TEST_F(PassageLibraryTest, DeleteAsksFirstAndKeepsTheMarksShown) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Alpha", 0));
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill101.dsc", Spec("Beta", 0));
    // Both questions have the same text and are answered in this order, so the first Delete is
    // refused and the second goes through.
    m_script.OnText("About to delete 'Alpha'. Are you sure?").Press(kIdNo);
    m_script.OnText("About to delete 'Alpha'. Are you sure?").Press(kIdYes);
    m_script.OnText("You have made changes to this index").Press(kIdYes);
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        // The mark is changed in the list only. It has to survive the deletion of the other line
        // and then reach the index as 0.
        library.List()->item(1)->setCheckState(Qt::Unchecked);
        Click(library, kIdcPassageDelete);
        // A refused Delete leaves the flag at 0, and so does the mark changed just before:
        // unchecking a line does not count as a change to the index here.
        EXPECT_EQ(library.IndexChanged(), 0);
        EXPECT_EQ(Lines(library).size(), 2u);
        Click(library, kIdcPassageDelete);
        EXPECT_EQ(Lines(library), Names{"[ ] [1] Beta"});
        Click(library, kIdCancel);
    });
    EXPECT_EQ(Tree(Checks()), Names{"skill101.dsc"});
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kSkillCheck), Names{"skill101.dsc Beta 0"});
}

TEST_F(PassageLibraryTest, AnEmptyFolderOffersOnlyNewDoneAndUpdateAllAndStoresAnEmptyIndex) {
    RunLibrary(PassageKind::kTypingTest, [](CPassageLibrary& library) {
        // These commands need a current passage; kIdOk is the one that edits it.
        for (const int id : {kIdcPassageDuplicate, kIdcPassageDelete, int(kIdOk), kIdcPassagePrint})
            EXPECT_FALSE(library.Item(id)->isEnabled()) << id;
        for (const int id : {kIdcPassageNew, int(kIdCancel), kIdcPassageUpdateAll})
            EXPECT_TRUE(library.Item(id)->isEnabled()) << id;
        Click(library, kIdCancel);
    });
    EXPECT_TRUE(platform::FileExists(m_folder + "TESTIDX.DXI"));
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kTypingTest), Names{});
}

TEST_F(PassageLibraryTest, AnIndexThatCannotBeStoredAsksBeforeDone) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Alpha", 0));
    AddPassage(Tests(), PassageKind::kTypingTest, "test100.dtt", Spec("Alpha", 0));
    // A folder under the name of the index file makes storing the index fail for both kinds.
    for (const char* index : {"SKILLIDX.DXI", "TESTIDX.DXI"}) {
        platform::RemoveFile(m_folder + index);
        platform::CreateDirectories(m_folder + index);
    }
    // The file errors name the index file and may come up more than once, so this answer stays in
    // force, unlike the answers below.
    m_script.OnText("IDX.DXI").Press(kIdOk).Repeatedly();
    // No keeps the library open, so Done is clicked again and Yes then ends it. The typing tests
    // ask with their own wording and need just one Yes.
    m_script.OnText("Unable to update skill check index. Exit anyways?").Press(kIdNo);
    m_script.OnText("Unable to update skill check index. Exit anyways?").Press(kIdYes);
    m_script.OnText("Unable to update test index. Exit anyways?").Press(kIdYes);
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        Click(library, kIdCancel);
        EXPECT_TRUE(library.isVisible());
        Click(library, kIdCancel);
    });
    RunLibrary(PassageKind::kTypingTest,
               [](CPassageLibrary& library) { Click(library, kIdCancel); });
}

TEST_F(PassageLibraryTest, EditSavesAndARetitledPassageIsCheckedAgain) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Alpha", 0));
    AddIndex(m_folder, PassageKind::kSkillCheck, {{"skill100.dsc", "Alpha", "", 0, 0}});
    // Registered for the edit that the click on kIdOk starts inside the library.
    EditorTypes(PassageKind::kSkillCheck, "Alpha two", "New text");
    m_script.OnText("You have made changes to this index").Press(kIdYes);
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        EXPECT_EQ(Lines(library), Names{"[ ] [1] Alpha"});
        Click(library, kIdOk);
        // The stored mark belongs to the old title, so after the change the passage counts as new
        // and is checked, although it was unchecked before.
        EXPECT_EQ(Lines(library), Names{"[x] [1] Alpha two"});
        EXPECT_EQ(library.IndexChanged(), 1);
        Click(library, kIdCancel);
    });
    const auto passage = Read(Checks() + "skill100.dsc", PassageKind::kSkillCheck);
    EXPECT_EQ(passage->m_name, "Alpha two");
    EXPECT_EQ(passage->m_content, "New text\r\n");
}

// The editor's code makes the passage file unwritable by putting a folder in its place.
TEST_F(PassageLibraryTest, EditSaveFailuresOfferTheEditorAgain) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Alpha", 0));
    const std::string path = Checks() + "skill100.dsc";
    int editorRuns = 0;
    // The first editor run. Its Done cannot write the file, so the library asks whether to go back
    // to the editor.
    const auto block = [&](QDialog& dialog) {
        ++editorRuns;
        platform::RemoveFile(path);
        platform::CreateDirectories(path);
        Click(dialog, kIdOk);
    };
    // The second editor run removes the folder, so its Done can write the file.
    const auto unblock = [&](QDialog& dialog) {
        ++editorRuns;
        platform::RemoveDirectory(path);
        Click(dialog, kIdOk);
    };
    // The two are used in the order of registration, one for each opening of the editor.
    m_driver.On(kIddSkillCheckEditor, block);
    m_driver.On(kIddSkillCheckEditor, unblock);
    m_script.OnText("Unable to save changes to skill check.").Press(kIdYes);
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        Click(library, kIdOk);
        Click(library, kIdCancel);
    });
    EXPECT_EQ(editorRuns, 2);
    // The first run deleted the file, so finding Alpha here shows that the second Done wrote the
    // passage anew, even though no field was changed.
    EXPECT_EQ(Read(path, PassageKind::kSkillCheck)->m_name, "Alpha");
}

TEST_F(PassageLibraryTest, EditOnAFullDiskEndsOnOkAndReopensOnCancel) {
    AddPassage(Tests(), PassageKind::kTypingTest, "test100.dtt", Spec("Alpha", 0));
    int editorRuns = 0;
    // The disk is full from the editor's Done on; Cancel reopens the editor, OK ends.
    m_driver.On(kIddTestEditor, [&](QDialog& dialog) {
        ++editorRuns;
        // Reports zero free bytes to each save from here on. It is set after the editor has
        // opened, so the opening itself is not affected.
        records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(0); });
        dialog.findChild<QLineEdit*>()->setText("Changed");
        Click(dialog, kIdOk);
    });
    // Cancel brings the editor back and OK gives up, so the editor runs twice on the one
    // registration above.
    m_script.OnText("save test -- Error: 112").Press(kIdCancel);
    m_script.OnText("save test -- Error: 112").Press(kIdOk);
    RunLibrary(PassageKind::kTypingTest, [](CPassageLibrary& library) {
        Click(library, kIdOk);
        // Lifted before Done, so that the full disk concerns the saving of the passage and not the
        // storing of the index.
        records::SetFreeSpaceProbe({});
        Click(library, kIdCancel);
    });
    EXPECT_EQ(editorRuns, 2);
    // OK ended with the file as it was.
    EXPECT_EQ(Read(Tests() + "test100.dtt", PassageKind::kTypingTest)->m_name, "Alpha");
}

TEST_F(PassageLibraryTest, TheGeneralAndAClassCommandWriteTheirOwnIndex) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Alpha", 0));
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        // Makes the general index differ from a new one, so that a mix-up with the class index
        // would show.
        library.List()->item(0)->setCheckState(Qt::Unchecked);
        Click(library, kIdCancel);
    });
    UseClassA();
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        // The class sees the same passage from the shared folder, but its own index is still
        // empty, so the line is checked. Done then stores 1 for the class and leaves the general 0
        // alone.
        EXPECT_EQ(Lines(library), Names{"[x] [1] Alpha"});
        Click(library, kIdCancel);
    });
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kSkillCheck), Names{"skill100.dsc Alpha 0"});
    EXPECT_EQ(IndexOf(m_folder + "class100", PassageKind::kSkillCheck),
              Names{"skill100.dsc Alpha 1"});
}

TEST_F(PassageLibraryTest, AFolderWithAnUnreadablePassageNeverReplacesTheStoredMarks) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Alpha", 0));
    AddIndex(m_folder, PassageKind::kSkillCheck, {{"skill100.dsc", "Alpha", "", 0, 0}});
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill101.dsc", Spec("Beta", 0));
    // Kept in a variable so that the file stays held until the test ends.
    const auto held = Hold(Checks() + "skill101.dsc");  // a passage that cannot be read
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        // One unreadable passage leaves the whole list empty, the readable Alpha included. Storing
        // that list would lose Alpha's mark, so the index must still hold its 0 after Done.
        EXPECT_EQ(Lines(library), Names{});
        Click(library, kIdCancel);
    });
    EXPECT_FALSE(m_reported.empty());
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kSkillCheck), Names{"skill100.dsc Alpha 0"});
}

// The library and the editor with an analysis as a user sees them: every control inside the
// dialog and its text in full (grabs saved with DRAVIMOX_GRAB_DIR set).
TEST_F(PassageLibraryTest, TheLibraryAndTheEditorShowEveryControlInFull) {
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill100.dsc", Spec("Home row", 0, "timed"));
    AddPassage(Checks(), PassageKind::kSkillCheck, "skill101.dsc", Spec("Everything", 12));
    m_driver.On(kIddSkillCheckEditor, [](QDialog& dialog) {
        auto& editor = dynamic_cast<CPassageEditor&>(dialog);
        editor.SetItemText(kIdcPassageContent,
                           "Sad lads ask; dad falls.\r\n\r\nHello there, the kids like it!");
        // The analysis is run first, so that the layout is checked with the panel filled.
        Click(dialog, kIdcPassageAnalyse);
        // An empty list means that no control was found outside the dialog or with its text cut
        // off. The check comes before Done, while the editor is still open.
        EXPECT_EQ(platform::testing::LayoutMisfits(dialog), Names{});
        platform::testing::SaveGrab(dialog, "passage_editor");
        Click(dialog, kIdOk);
    });
    RunLibrary(PassageKind::kSkillCheck, [](CPassageLibrary& library) {
        EXPECT_EQ(platform::testing::LayoutMisfits(library), Names{});
        platform::testing::SaveGrab(library, "passage_library");
        // Opens the editor on the current passage; the code registered above runs within this
        // click. The title stays the same, so the Done that follows has no question scripted for
        // it.
        Click(library, kIdOk);
        Click(library, kIdCancel);
    });
}

}  // namespace
}  // namespace management
