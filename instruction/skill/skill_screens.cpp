/*
 * Ties the skill-check screen numbers to the classes that make them. Four choice screens and the
 * run have one number each, while the report takes a whole range with a single class and is told
 * which page to open.
 */
#include "instruction/skill/skill_screens.h"

#include <memory>

#include "instruction/skill/skill_choice.h"
#include "instruction/skill/skill_menu.h"
#include "instruction/skill/skill_report.h"
#include "instruction/skill/skill_run.h"
#include "resources/ids/screens.h"
#include "shell/screens/screen_registry.h"

namespace instruction::skill {

namespace {

template <typename Screen>
void Register(int screenId) {
    // First and last number are the same, so the maker can ignore the number it is given.
    shell::RegisterScreenFactory(screenId, screenId,
                                 [](int) { return std::make_unique<Screen>(); });
}

}  // namespace

void RegisterSkillScreens() {
    Register<CSkillMenu>(kScreenSkillMenu);
    Register<CSkillSelection>(kScreenSkillSelection);
    Register<CSkillStep>(kScreenSkillStep);
    Register<CGetReadySkill>(kScreenSkillGetReady);
    Register<CSkillCheck1>(kScreenSkillCheck);
    // The report's first page number leads to its result page.
    shell::RegisterScreenFactory(kScreenSkillReportFirst, kScreenSkillReportLast, [](int screenId) {
        // Numbers below 5164 are raised to it; higher ones open their own page, such as 5166 for
        // the advice.
        return std::make_unique<CSkillReport>(std::max(screenId, kPageSkillResult));
    });
}

}  // namespace instruction::skill
