// What the layout tables of the skill-check screens share with those of the Riziza Duvov (the
// panel, the button row, labels and menu items), with the skill-check title in place of the
// Riziza Duvov's.
#pragma once

#include "instruction/forum/forum_layout.h"

namespace instruction::skill {

using forum::Button;
using forum::HiddenLabel;
using forum::kLargeButtonTop;
using forum::kLargeHeight;
using forum::kLargeWidth;
using forum::kSmallButtonTop;
using forum::kSmallHeight;
using forum::kSmallWidth;
using forum::Label;
using forum::MenuItem;
using forum::Panel;
using forum::SmallLabel;
using shell::ScreenItem;

// The help pages of the skill-check screens.
inline constexpr const char* kSkillInfoPage = "MSkCh.htm";
inline constexpr const char* kSkillListInfoPage = "mSkCh.htm";
inline constexpr const char* kSkillTipsPage = "ISkCh.htm";

// The lasting title and its second form over it, shown first and hidden once the screen has
// appeared.
constexpr ScreenItem Title(bool secondForm, int hidden = 0) {
    ScreenItem row = forum::Title(secondForm, hidden);
    row.bitmapName = secondForm ? kSkillTitleSecondFaces : kSkillTitleFaces;
    return row;
}

}  // namespace instruction::skill
