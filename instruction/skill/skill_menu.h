// The skill-check menu (screen 5158): the 13 levels, those the student may take enabled, the
// passed ones checked; chosen by click, arrows, digits, N (number levels) and C (the challenge
// level).
#pragma once

#include <array>
#include <functional>

#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"

namespace instruction::skill {

inline constexpr int kSkillLevelCount = 13;
inline constexpr int kChallengeLevel = 12;

struct SkillMenuOffer {
    std::array<bool, kSkillLevelCount> offered{};
    bool lessonMissing = false;  // a level is closed because its lesson is not complete
};

// Which levels the menu offers. In order (lessons and skill checks in order), level i is
// offered when lessons 0 to i are complete and the checks of levels 0 to i-1 passed; the
// challenge level stays offered unless nineBeforeChallenge is set and one of levels 0 to 8 is
// closed. Without the order every level is offered.
SkillMenuOffer OfferedSkillLevels(bool inOrder, bool nineBeforeChallenge,
                                  const std::function<bool(int)>& lessonComplete,
                                  const std::function<bool(int)>& levelPassed);

// The level the menu starts on: the remembered one (at most the challenge level) or the
// nearest offered one below it, else the nearest above; -1 when none is offered.
int StartingSkillLevel(const SkillMenuOffer& offer, int remembered);

class CSkillMenu : public shell::CTVCScreen {
  public:
    CSkillMenu();
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

    bool IsOffered(int level) const { return m_offer.offered[level]; }
    // The level selected, -1 when none is.
    int Selected() const { return m_selected; }

  protected:
    void OnCreate() override;

  private:
    void Select(int level, bool speak);
    // Selects the next offered level in the direction (wrapping round).
    void Step(int direction);
    void OnNext();

    SkillMenuOffer m_offer;
    int m_selected = -1;
    bool m_numberPrefix = false;
    shell::CSpeaker m_speaker;
};

}  // namespace instruction::skill
