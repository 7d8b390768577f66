// The list of typing tests (screen 5192): every offered entry of the typing-test index, chosen
// to load its passage into the run's texts. Its twin (5181) leads on to the Free Typing length
// screen instead.
#pragma once

#include <memory>

#include "records/passage_doc.h"
#include "records/passage_index.h"
#include "shell/screens/tvc_screen.h"

class QFont;
class QListWidget;

namespace instruction::forum {

// Whether the current class is the General class (its passages' index lies in the management
// data folder, every other class's in its own folder).
bool IsGeneralClass();
// The font of the passage lists: the settings' standard screen font.
QFont ScreenListFont();

// A list of the offered passages of one kind in the class's index (typing tests or skill
// checks), one chosen to load its passage into the run's texts. Back and Escape lead to the
// activity's menu.
class CPassageListScreen : public shell::CTVCScreen {
  public:
    ~CPassageListScreen() override;
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

    QListWidget* List() const;
    // Loads the selected entry's passage (single-spaced as the settings ask, cut to the run's
    // buffer) and hands it to UsePassage; a passage that cannot be read is reported and the
    // list stays.
    void Choose();

  protected:
    // passageFolder: the data folder the index's file names lie in.
    CPassageListScreen(records::PassageKind kind, int passageFolder, int menuScreen);
    // Builds the rows, makes the run's records afresh and fills the list (in place of an
    // empty one the screen's third text shows, and Next is hidden).
    void CreateList(shell::ScreenTable table);
    // Whether an offered entry of the level is listed.
    virtual bool Lists(int level) const;
    // Takes the chosen passage's text for the run and moves on.
    virtual void UsePassage(const records::PassageDoc& chosen, std::string passage) = 0;
    // The run's passage buffer, or null without a view.
    std::string* RunPassage() const;

  private:
    // False after reporting an index that cannot be read.
    bool FillList();
    void UpdateNext();

    int m_passageFolder;
    int m_menuScreen;
    std::unique_ptr<records::PassageDoc> m_passage;
    std::unique_ptr<records::PassageIndex> m_index;
};

class CForumSelection2 : public CPassageListScreen {
  public:
    // nextScreen: where a chosen passage leads (the typing-test length screen, or the Free
    // Typing length screen for the twin).
    explicit CForumSelection2(int nextScreen);

  protected:
    void OnCreate() override;
    void UsePassage(const records::PassageDoc& chosen, std::string passage) override;

  private:
    int m_nextScreen;
};

// The twin that no screen asks for.
class CForumSelection : public CForumSelection2 {
  public:
    CForumSelection();
};

}  // namespace instruction::forum
