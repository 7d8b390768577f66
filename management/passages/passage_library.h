// The passage libraries, "Skill Checks" (24597) and "Typing Tests" (24594): every passage of
// the shared passage folder with the current group's or class's availability mark, and the
// commands that create, duplicate, delete, edit and print passages and bring every index up
// to date.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/template_dialog.h"
#include "records/passage_doc.h"
#include "records/passage_index.h"

namespace shell {
class CIndexListBox;
}
namespace platform {
class Window;
}

namespace management {

class CPassageEditor;

// The list line of an index entry: " [" + level label + "] " + title, with " (" + note + ")"
// when there is a note; the all-keys level shows " [C] " (skill checks, that level or above)
// or " [--] " (typing tests, exactly that level).
std::string PassageListLine(records::PassageKind kind, const records::PassageIndexEntry& entry);

class CPassageLibrary : public platform::TemplateDialog {
  public:
    // mainWindow receives the print command.
    CPassageLibrary(records::PassageKind kind, QWidget* parent, platform::Window* mainWindow);
    ~CPassageLibrary() override;

    records::PassageKind Kind() const { return m_kind; }
    shell::CIndexListBox* List() const { return m_list; }
    int IndexChanged() const { return m_indexChanged; }
    const records::PassageIndex& FolderIndex() const { return *m_folderIndex; }

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;      // Edit
    void OnCancel() override;  // Done

  private:
    bool Skills() const { return m_kind == records::PassageKind::kSkillCheck; }
    std::string PassageFolder() const;
    std::string IndexPath() const;
    std::string SelectedFileName() const;
    void FillList();
    void ApplyStoredStates();
    void EnableEntryButtons();
    int StoreIndex();
    int EditPassage();
    // "Untitled" for an empty title, the no-content text for an empty content; false, with
    // nothing changed, when both are empty unless evenWhenEmpty.
    bool ApplyNewDefaults(bool evenWhenEmpty);
    void ReportSaveFailure(int result, const std::string& diskFullTag, const std::string& path);
    void OnNew();
    void OnDuplicate();
    void OnDelete();
    void OnEdit();
    void OnPrint();
    void OnUpdateAll();

    records::PassageKind m_kind;
    platform::Window* m_mainWindow;
    shell::CIndexListBox* m_list = nullptr;
    std::unique_ptr<records::PassageDoc> m_passage;
    std::unique_ptr<records::PassageIndex> m_folderIndex;
    std::unique_ptr<records::PassageIndex> m_storedIndex;
    int m_indexChanged = 0;
    // The last fill could not read every passage: its index must never replace the file.
    bool m_folderUnread = false;
};

class CSkillCheckLibrary final : public CPassageLibrary {
  public:
    CSkillCheckLibrary(QWidget* parent, platform::Window* mainWindow)
        : CPassageLibrary(records::PassageKind::kSkillCheck, parent, mainWindow) {}
};

class CTestLibrary final : public CPassageLibrary {
  public:
    CTestLibrary(QWidget* parent, platform::Window* mainWindow)
        : CPassageLibrary(records::PassageKind::kTypingTest, parent, mainWindow) {}
};

}  // namespace management
