/*
 * Describes in one constant table what the screen switch does for each screen ID, and works out
 * where a screen goes. A caller looks up the row of an ID, reads the role, menu, module and action
 * bits from it, and passes the row's placement to PlacementRect for the rectangle. One row may
 * serve a range of IDs, and a column that holds kSame tells the switch to leave that setting
 * alone. Nothing here changes at run time.
 */
#include "shell/screens/switch_table.h"

#include "instruction/state/activity_state.h"
#include "resources/ids/menus.h"
#include "resources/ids/screens.h"
#include "shell/utility/data_folders.h"

namespace shell {
namespace {

using instruction::kModuleFingers;
using instruction::kModuleLessons;
using instruction::kModuleMainMenu;
using instruction::kModulePosture;
using instruction::kModuleSkillChecks;
using instruction::kModuleTypingForum;
using P = Placement;
using S = StartRoutine;

// Only the first start-up screen selects the saved voice and makes the Save button active; the
// sets for the other two start-up screens lack those bits.
constexpr unsigned kStartupFirst = kActResetClass | kActSelectSavedVoice | kActStartupPanels |
                                   kActClearPracticeMode | kActSaveActive;
constexpr unsigned kStartupClass = kActResetClass | kActStartupPanels | kActClearPracticeMode;
// Has no kActResetClass, unlike the two sets above, so going to the student start-up screen leaves
// the current class as it is.
constexpr unsigned kStartupStudent = kActStartupPanels | kActClearPracticeMode;
constexpr unsigned kActivity = kActActivityPanels;
// The activity set plus the background bit, used by the rows for 5140 to 5149, 5161, 5184, 5185
// and 5200 to 5203.
constexpr unsigned kKeyboard = kActActivityPanels | kActKeyboardBackground;
// Marks a setting that carries over from the screen before. For example, 5138 sets the lessons
// module and the rows for 5139 to 5149 hold kSame in that column, so a user who goes on from the
// lesson menu through them stays in the lessons module.
constexpr int kSame = kUnchanged;

// clang-format off
constexpr ScreenSwitchEntry kTable[] = {
    // first  last   class                   window name        visible placement           start    role                 menu                     module              actions
    {5105, 5105, "CStartup",              "Startup",          true,  P::kStartup,         S::kBase, kRoleStartUp,        kMenuStartup,            kSame,              kStartupFirst},
    {5106, 5106, "CStartupClass",         "StartupClass",     true,  P::kStartup,         S::kBase, kRoleStartUp,        kMenuStartup,            kSame,              kStartupClass},
    {5107, 5107, "CStartupStudent",       "StartupStudent",   true,  P::kStartup,         S::kBase, kRoleStartUp,        kMenuStartup,            kSame,              kStartupStudent},
    {5110, 5110, "CManageScr",            "Management",       true,  P::kManagementEntry, S::kOwn,  kRoleStartUp,        kMenuManagement,         kSame,              0},
    {5111, 5111, "CManageGenScr",         "Management",       true,  P::kManagement,      S::kOwn,  kRoleGeneralManager, kMenuGeneralManagement,  kSame,              kActManagementSettings},
    {5112, 5112, "CManageClassLogonScr",  "Management",       true,  P::kStartup,         S::kBase, kRoleStartUp,        kMenuClassLogon,         kSame,              0},
    {5113, 5113, "CManageClassScr",       "Management",       true,  P::kManagement,      S::kOwn,  kRoleClassManager,   kMenuManageClass,        kSame,              0},
    {5114, 5114, "CManageClassScr",       "Management",       true,  P::kManagement,      S::kOwn,  kRoleClassManager,   kMenuGeneralRecords,     kSame,              kActResetClass | kActNewClassSettings},
    {5115, 5115, "CManageClassLogonScr",  "Management",       true,  P::kStartup,         S::kBase, kSame,               kMenuClassLogonGeneral,  kSame,              0},
    {5116, 5116, "CManageClassScr",       "Management",       true,  P::kManagement,      S::kOwn,  kRoleClassManager,   kMenuManageClassGeneral, kSame,              0},
    {5119, 5119, "CMenuScr",              "Menu",             true,  P::kSlide,           S::kOwn,  kRoleStudent,        kMenuMainMenu,           kModuleMainMenu,    kActMainMenu},
    {5120, 5125, "CPosture",              "Posture",          true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kModulePosture,     kActivity},
    {5130, 5132, "CFinger",               "Finger",           true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kModuleFingers,     kActivity},
    {5133, 5133, "CFinger",               "Finger",           true,  P::kSlide,           S::kBase, kSame,               kSame,                   kModuleFingers,     kActivity},
    {5138, 5138, "CLessonMenu",           "LessonMenu",       true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kModuleLessons,     kActivity},
    {5139, 5139, "CLessonStep",           "LessonStep",       true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5140, 5147, "CLesson",               "Lesson",           true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kSame,              kKeyboard},
    {5148, 5148, "CLesson",               "Lesson",           true,  P::kSlide,           S::kBase, kSame,               kSame,                   kSame,              kKeyboard},
    {5149, 5149, "CLesson",               "Lesson",           true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kSame,              kKeyboard},
    {5158, 5158, "CSkillMenu",            "SkillMenu",        true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kModuleSkillChecks, kActivity},
    {5159, 5159, "CSkillStep",            "SkillStep",        true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5160, 5160, "CSkillSelection",       "SkillSelection",   true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5161, 5161, "CGetReadySkill",        "SkillGetReady",    true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kSame,              kKeyboard},
    {5162, 5162, "CSkillCheck1",          "SkillScreen",      false, P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5163, 5167, "CSkillReport",          "SkillReport",      true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5180, 5180, "CForumMenu",            "ForumMenu",        true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kModuleTypingForum, kActivity},
    {5181, 5181, "CForumSelection",       "ForumSelection",   true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5182, 5182, "CForumStep",            "ForumStep",        true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5183, 5183, "CForumStep2",           "ForumStep2",       true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5184, 5184, "CForumGetReady",        "ForumGetReady",    true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kSame,              kKeyboard},
    {5185, 5185, "CForumGetReady2",       "ForumGetReady2",   true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kSame,              kKeyboard},
    {5186, 5186, "CForum1",               "ForumScreen1",     true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5187, 5187, "CForum2",               "ForumScreen2",     true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5188, 5191, "CForumReport",          "ForumReport",      true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5192, 5192, "CForumSelection2",      "ForumSelection2",  true,  P::kDirect,          S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
    {5200, 5203, "CFingers",              "Finger",           true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kModuleFingers,     kKeyboard},
    {5300, 5301, "CLessonsNoHands",       "LessonNoHands",    true,  P::kSlide,           S::kOwn,  kSame,               kSame,                   kSame,              kActivity},
};
// clang-format on

constexpr QRect Box(int left, int top, int right, int bottom) {
    // Takes right and bottom as the first column and row outside the rectangle, while the corner
    // points of a QRect lie inside it, hence the - 1. Box(59, 31, 585, 429) has its last pixel at
    // 584, 428 and is 526 wide and 398 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

// The span points into kTable, which lasts as long as the program, so a caller may keep it or a
// pointer to one of its rows.
std::span<const ScreenSwitchEntry> ScreenSwitchTable() { return kTable; }

// The ranges do not overlap, so at most one row fits an ID. An ID inside a range gets the shared
// row: 5122 finds the CPosture row of 5120 to 5125. Keep the ranges apart when adding a row,
// because the first match is returned and would hide a later one.
const ScreenSwitchEntry* FindScreenSwitchEntry(int screenId) {
    // A class has more than one row where a column differs between its IDs: 5148 stands apart from
    // 5140 to 5147 and from 5149 because it starts with the base routine.
    for (const ScreenSwitchEntry& entry : kTable)
        if (screenId >= entry.firstId && screenId <= entry.lastId) return &entry;
    // IDs in the gaps between ranges, such as 5117 or 5126, end here.
    return nullptr;
}

// The start-up placement depends on viewSize and ignores large; the other placements depend on
// large and ignore viewSize.
QRect PlacementRect(Placement placement, bool large, QSize viewSize) {
    switch (placement) {
        case Placement::kStartup: {
            QRect rect(QPoint(0, 0), QSize(518, 396));
            // In an 800 x 600 view the centre is 399, 299 and the rectangle's own centre is 258,
            // 197 from its corner, so it moves to 141, 102. That leaves 141 pixels free on the
            // left and right and 102 above and below.
            rect.moveCenter(QRect(QPoint(0, 0), viewSize).center());
            return rect;
        }
        case Placement::kManagementEntry:
            // The large rectangle is the one the activity screens use. The small one has their
            // size, 526 x 398, but starts 4 pixels further left.
            return large ? Box(100, 46, 696, 544) : Box(55, 31, 581, 429);
        case Placement::kManagement:
            return large ? Box(0, 0, 800, 600) : Box(0, 0, 636, 480);
        case Placement::kSlide:
        case Placement::kDirect:
            // Sliding and direct screens end up in the same place, so changing a row from one to
            // the other does not move the screen. The size is 526 x 398, or 596 x 498 when large.
            return large ? Box(100, 46, 696, 544) : Box(59, 31, 585, 429);
    }
    // Reached only by a value outside the enumeration, which gets an empty rectangle. With no
    // default label, the compiler can warn about a new Placement that has no case.
    return {};
}

}  // namespace shell
