// What the skill-check tests share: the real program in process (as the Riziza Duvov's tests
// run it) with a level-1 passage of the test's own in the library, and the way from the menu
// to the run.
#pragma once

#include <QListWidget>

#include "instruction/forum/tests/forum_test_support.h"
#include "instruction/state/activity_state.h"
#include "records/passage_doc.h"
#include "records/passage_index.h"
#include "resources/ids/screens.h"
#include "shell/utility/data_folders.h"

namespace instruction::skill::testing {

// The test's passage of level 1: its first paragraph holds "it" six times.
inline constexpr const char* kFitsTitle = "Fits And Kits";
inline constexpr const char* kFitsFirstParagraph =
    "it is a kit. it fits. it sits. a tall lad sits still.";
inline constexpr const char* kFitsContent =
    "it is a kit. it fits. it sits. a tall lad sits still.\r\na kid lifts a flask.\r\n";

class SkillProgram : public forum::testing::ForumProgram {
  protected:
    void StartSkills(bool small = false) {
        Start(small);
        ResetActivityChoices();
        AddFitsPassage();
    }

    // Saves the passage into the library's skill checks and indexes them again.
    void AddFitsPassage() {
        const std::string checks = shell::GetDirectoryPath(shell::kDirChecks);
        records::CSkillCheckDoc passage;
        passage.SetName(kFitsTitle);
        passage.SetNote("i and t");
        passage.SetLevel(1);
        passage.SetContent(kFitsContent);
        std::string fileName;
        ASSERT_EQ(passage.Save(checks, fileName), 0);
        records::CSkillIndex index;
        ASSERT_GT(index.Rebuild(checks), 0) << "the number of passages indexed";
        ASSERT_EQ(index.Save(shell::GetDirectoryPath(shell::kDirManagementData),
                             std::string(
                                 records::InfoOf(records::PassageKind::kSkillCheck).indexFileName)),
                  0);
    }

    // Lessons 0 to count-1 complete in the open record.
    void CompleteLessons(int count) {
        for (int lesson = 0; lesson < count; ++lesson) Record().CompleteLesson(lesson);
    }

    QListWidget* List() {
        return Screen() ? dynamic_cast<QListWidget*>(Screen()->FindItemById(26236, Screen()))
                        : nullptr;
    }

    // From the menu on the level given (menu keys) to the run of the Fits passage, the length
    // chosen with the keys given.
    void ChooseFitsCheck(const std::string& levelKeys, const std::string& lengthKeys) {
        GoTo(kScreenSkillMenu);
        Type(levelKeys);
        Type("\r");
        ASSERT_TRUE(WaitForScreen(kScreenSkillSelection));
        Type("f");
        ASSERT_NE(List(), nullptr);
        ASSERT_EQ(List()->currentItem() ? List()->currentItem()->text().toStdString() : "",
                  kFitsTitle);
        Type("\r");
        ASSERT_TRUE(WaitForScreen(kScreenSkillStep));
        Type(lengthKeys);
        Type("\r");
        ASSERT_TRUE(WaitForScreen(kScreenSkillGetReady));
        Type(" ");
        ASSERT_TRUE(WaitForScreen(kScreenSkillCheck));
    }
};

}  // namespace instruction::skill::testing
