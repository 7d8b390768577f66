// The Riziza Duvov menu (screen 5180): Typing Tests or Free Typing, the second unless the
// settings make free typing unavailable.
#pragma once

#include <array>

#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"

namespace instruction::forum {

// The help pages of the Riziza Duvov screens.
inline constexpr const char* kForumInfoPage = "MTypingF.htm";
inline constexpr const char* kForumTipsPage = "ITypingF.htm";

// The more-information and tips buttons of a screen open the pages given.
void BindHelpButtons(shell::CTVCScreen& screen, const char* infoPage, const char* tipsPage);
// Those of a Riziza Duvov screen open its pages.
void BindForumHelpButtons(shell::CTVCScreen& screen);

// The paced start of the menu and the list: the title's second form, the first text, the
// title, the second text.
void RevealForumHeading(shell::CTVCScreen& screen);

class CForumMenu : public shell::CTVCScreen {
  public:
    CForumMenu();
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

    bool IsOffered(int choice) const { return m_offered[choice]; }

  protected:
    void OnCreate() override;

  private:
    void Select(int choice, bool speak);
    void OnNext();

    std::array<bool, 2> m_offered{true, true};
    shell::CSpeaker m_speaker;
};

}  // namespace instruction::forum
