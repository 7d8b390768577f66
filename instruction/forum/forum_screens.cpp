/*
 * Ties screen ids to factories, so that the screen switch can make a forum screen when its id is
 * asked for. Most screens need no arguments and go through one template; the list and the report
 * have factories of their own.
 */
#include "instruction/forum/forum_screens.h"

#include <memory>

#include "instruction/forum/forum_get_ready.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/forum/forum_report.h"
#include "instruction/forum/forum_run.h"
#include "instruction/forum/forum_selection.h"
#include "instruction/forum/forum_step.h"
#include "instruction/typing/typing_art.h"
#include "resources/ids/screens.h"
#include "shell/screens/screen_registry.h"

namespace instruction::forum {

namespace {

template <typename Screen>
void Register(int screenId) {
    shell::RegisterScreenFactory(screenId, screenId,
                                 [](int) { return std::make_unique<Screen>(); });
}

}  // namespace

void RegisterForumScreens() {
    RegisterTypingPictures();
    Register<CForumMenu>(kScreenForumMenu);
    Register<CForumSelection>(kScreenForumSelection);
    // CForumSelection2 must be told where a chosen passage leads, so the template's argument-free
    // construction does not fit.
    shell::RegisterScreenFactory(kScreenForumSelection2, kScreenForumSelection2, [](int) {
        return std::make_unique<CForumSelection2>(kScreenForumStep2);
    });
    Register<CForumStep>(kScreenForumStep);
    Register<CForumStep2>(kScreenForumStep2);
    Register<CForumGetReady>(kScreenForumGetReady);
    Register<CForumGetReady2>(kScreenForumGetReady2);
    Register<CForum1>(kScreenFreeTyping);
    Register<CForum2>(kScreenTypingTest);
    // One class serves the ids 5189 to 5191, and the id asked for becomes its opening page.
    shell::RegisterScreenFactory(kPageTestResult, kPageFreeTypingResult, [](int screenId) {
        return std::make_unique<CForumReport>(screenId);
    });
}

}  // namespace instruction::forum
