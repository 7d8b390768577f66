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

class CForumSelection2 : public shell::CTVCScreen {
  public:
    // nextScreen: where a chosen passage leads (the typing-test length screen, or the Free
    // Typing length screen for the twin).
    explicit CForumSelection2(int nextScreen);
    ~CForumSelection2() override;
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

    QListWidget* List() const;
    // Loads the selected entry's passage into the run's texts and moves on; a passage that
    // cannot be read is reported and the list stays.
    void Choose();

  protected:
    void OnCreate() override;

  private:
    // False after reporting an index that cannot be read.
    bool FillTestList();
    void UpdateNext();

    int m_nextScreen;
    std::unique_ptr<records::CTestDoc> m_passage;
    std::unique_ptr<records::CTestIndex> m_index;
};

// The twin that no screen asks for.
class CForumSelection : public CForumSelection2 {
  public:
    CForumSelection();
};

}  // namespace instruction::forum
