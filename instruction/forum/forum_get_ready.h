// The get-ready screens of the Riziza Duvov: Free Typing's (5184) and the typing test's (5185,
// with the Shift or Caps Lock hint of the passage's level), each over the keyboard with both
// hands on the home row and the space bar shown.
#pragma once

#include <string>

#include "shell/screens/tvc_screen.h"

namespace instruction::forum {

// The get-ready line of a passage's level: the Shift hint at the Shift lesson's level, the
// Caps Lock hint above it, each followed by a blank, then "Strike space bar.".
std::string GetReadyPrompt(int level);

class CForumGetReady : public shell::CTVCScreen {
  public:
    // testing: the typing test's screen (5185) rather than Free Typing's (5184).
    explicit CForumGetReady(bool testing = false);
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;

  private:
    bool m_testing;
};

// The typing test's get-ready screen.
class CForumGetReady2 : public CForumGetReady {
  public:
    CForumGetReady2() : CForumGetReady(true) {}
};

}  // namespace instruction::forum
