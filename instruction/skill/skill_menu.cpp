/*
 * Lets the student pick a skill-check level and keeps the pick in g_skillLevel for the screens
 * that follow. Each start of the screen works out from the settings and the student's record which
 * levels are open, stores that in m_offer, and then marks the items and selects a starting level.
 * Clicks and keys test the offer before they reach Select, which updates m_selected and the global
 * together. OnNext then moves on to the passage list. The offer and the starting level are
 * computed by free functions that need no screen.
 */
#include "instruction/skill/skill_menu.h"

#include "instruction/forum/forum_menu.h"
#include "instruction/skill/skill_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/length_step_screen.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/ui/keys.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {

namespace {

constexpr int kKeyTab = 9;
constexpr int kFirstNumberItem = 9;  // levels 9 to 11 follow the N key
constexpr int kLastNumberItem = 11;
// Levels 0 to 11 fill two columns of six; the challenge level has a wide item of its own below
// them.
constexpr int kLevelsPerColumn = 6;
constexpr int kChallengeFrame = shell::Rgb(248, 224, 176);
constexpr int kChallengeSelectedFrame = shell::Rgb(240, 192, 120);

// Level 8 falls in column 1, row 2: on the small display its item runs from 276, 184 to 486, 212,
// on the large one from 316, 234 to 556, 268.
constexpr ScreenItem LevelItem(bool large, int level) {
    const int column = level / kLevelsPerColumn;
    const int row = level % kLevelsPerColumn;
    // Must come before the grid sums. Level 12 would give column 2, row 0, and since a column
    // other than 0 uses the right-hand position, it would land on top of level 6.
    if (level == kChallengeLevel) {
        ScreenItem item = large ? MenuItem(178, 404, 418, 438, kIdcItemFirst + level, 0)
                                : MenuItem(163, 322, 363, 350, kIdcItemFirst + level, 0);
        // The first parameter is the frame of the selected state, the second that of the normal
        // one.
        item.param1 = kChallengeSelectedFrame;
        item.param2 = kChallengeFrame;
        return item;
    }
    // Items are 34 high at a distance of 42. The last row ends at 394, above the challenge item at
    // 404; on the small display it ends at 314, above 322.
    if (large) {
        const int left = column == 0 ? 40 : 316;
        const int top = 150 + 42 * row;
        return MenuItem(left, top, left + 240, top + 34, kIdcItemFirst + level, 0);
    }
    const int left = column == 0 ? 40 : 276;
    const int top = 116 + 34 * row;
    return MenuItem(left, top, left + 210, top + 28, kIdcItemFirst + level, 0);
}

// Nine fixed rows and 13 levels give 22. A new fixed row needs this count and the offset 9 in
// MenuRows changed together.
constexpr std::size_t kMenuRowCount = 9 + kSkillLevelCount;
using MenuTable = std::array<ScreenItem, kMenuRowCount>;

constexpr MenuTable MenuRows(bool large) {
    MenuTable rows{};
    rows[0] = large ? Panel(kLargeWidth, kLargeHeight) : Panel(kSmallWidth, kSmallHeight);
    rows[1] = Title(false);
    rows[2] = Title(true);
    rows[3] = large ? Label(24, 70, 572, 140, kIdcText1, 0, 0, 1)
                    : Label(20, 60, 506, 110, kIdcText1, 0, 0, 1);
    rows[4] = HiddenLabel(kIdcText2, 0, 1);
    const int buttonTop = large ? kLargeButtonTop : kSmallButtonTop;
    // The left edge of the Next button; Back stands 36 to its left, at 514 or 444.
    const int right = large ? 550 : 480;
    rows[5] = Button(16, buttonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces);
    rows[6] = Button(52, buttonTop, kIdcTips, kIdsTipsTip, kTipsFaces);
    rows[7] = Button(right - 36, buttonTop, kIdcBack, kIdsBackTip, kBackFaces);
    rows[8] = Button(right, buttonTop, kIdcNext, kIdsNextTip, kNextFaces);
    for (int level = 0; level < kSkillLevelCount; ++level)
        rows[9 + static_cast<std::size_t>(level)] = LevelItem(large, level);
    return rows;
}

constexpr MenuTable kMenuSmall = MenuRows(false);
constexpr MenuTable kMenuLarge = MenuRows(true);

// Gives null when the screen has no hosting view, so callers must test the result.
records::CDravimoxDoc* Record(const QWidget* screen) {
    shell::CDravimoxView* view = HostView(screen);
    return view ? view->GetDocument() : nullptr;
}

}  // namespace

// The chain holds while each level so far has its lesson complete and its check passed. Say
// lessons 0 to 3 are complete and checks 0 and 1 passed but not 2: levels 0, 1 and 2 stay open,
// level 3 and the rest up to 11 close, and lessonMissing stays false because a check broke the
// chain.
SkillMenuOffer OfferedSkillLevels(bool inOrder, bool nineBeforeChallenge,
                                  const std::function<bool(int)>& lessonComplete,
                                  const std::function<bool(int)>& levelPassed) {
    SkillMenuOffer offer;
    offer.offered.fill(true);
    if (!inOrder) return offer;
    bool chain = true;
    for (int level = 0; level < kChallengeLevel; ++level) {
        // Tested on reaching level 9, when the chain covers levels 0 to 8 in full. An open level 8
        // whose check is not yet passed therefore also closes the challenge level.
        if (level == kFirstNumberItem && !chain && nineBeforeChallenge)
            offer.offered[kChallengeLevel] = false;
        const bool complete = lessonComplete(level);
        // The level itself stays open here whatever its check says; the result decides about the
        // levels after it. Once the chain is broken, levelPassed is not called again.
        if (complete && chain) {
            chain = levelPassed(level);
            continue;
        }
        offer.offered[static_cast<std::size_t>(level)] = false;
        // Looks at the chain before it is cleared below, so just the first break can set the flag:
        // a lesson missing further on, behind a failed check, does not count.
        if (chain && !complete) offer.lessonMissing = true;
        chain = false;
    }
    return offer;
}

// With levels 0 to 2 and 12 open, a remembered 5 starts on 2. A remembered 20 is first brought
// down to 12, a negative one up to 0.
int StartingSkillLevel(const SkillMenuOffer& offer, int remembered) {
    const int start = std::clamp(remembered, 0, kChallengeLevel);
    for (int level = start; level >= 0; --level) {
        if (offer.offered[static_cast<std::size_t>(level)]) return level;
    }
    // Reached when nothing at or below the start is open, as when lesson 0 is missing and the
    // challenge level alone is offered: a remembered 4 then starts on 12.
    for (int level = start + 1; level < kSkillLevelCount; ++level) {
        if (offer.offered[static_cast<std::size_t>(level)]) return level;
    }
    return -1;
}

CSkillMenu::CSkillMenu() {
    forum::BindHelpButtons(*this, kSkillInfoPage, kSkillTipsPage);
    BindCommand(kIdcBack, [this](const platform::Command&) { GoToScreen(kScreenMainMenu); });
    BindCommand(kIdcNext, [this](const platform::Command&) { OnNext(); });
    // The range takes in both ends, so the level is 0 to 12 and can index the offer directly,
    // which IsOffered does without a check of its own.
    BindCommandRange(kIdcItemFirst, kIdcItemFirst + kChallengeLevel,
                     [this](const platform::Command& command) {
                         const int level = command.id - kIdcItemFirst;
                         if (!IsOffered(level)) return;
                         // A double click moves on at once, so its selection is made without
                         // speech.
                         if (command.high == shell::kNotifyMenuItemDoubleClick) {
                             Select(level, false);
                             OnNext();
                         } else {
                             Select(level, true);
                         }
                     });
}

// The menu takes keys typed while it slides in: its creation discards no input.
void CSkillMenu::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsSkillCheckCaption));
    BuildScreenItems(
        shell::IsLargeScreen() ? shell::ScreenTable(kMenuLarge) : shell::ScreenTable(kMenuSmall),
        nullptr);
}

// Computes the offer anew at each start, so a level opened by a check just passed is there on
// return. The offer must be ready before the items are enabled and a level is selected.
void CSkillMenu::StartScreenWithId(int) {
    BeginPacing();
    records::CDravimoxDoc* record = Record(this);
    const records::SettingsValues& values = records::CurrentSettings().m_values;
    // Without a record no level counts as passed and, below, no lesson as complete. In order, that
    // closes levels 0 to 11.
    const auto passed = [record](int level) {
        return record && record->UpdateSkillCheckPassed(level);
    };
    m_offer = OfferedSkillLevels(
        values.seqFlags[1] != 0, values.seqFlags[4] != 0,
        [record](int lesson) { return record && record->IsLessonComplete(lesson); }, passed);

    ShowItem(kIdcTitleSecondForm);
    PaceStep(20);
    // lessonMissing can be true just when the levels go in order, so seqFlags[3] decides whether
    // the other intro is used.
    const bool limited =
        m_offer.lessonMissing && values.seqFlags[1] != 0 && values.seqFlags[3] != 0;
    const std::string intro =
        shell::LoadPlainString(limited ? kIdsSkillMenuLimited : kIdsSkillMenuIntro);
    SetItemTexts(kIdcText1, intro, intro + shell::LoadPlainString(kIdsMenuItemsSpeakHint));
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);

    // Enabled and checked are set separately: a level passed earlier can be closed now and still
    // show its check mark.
    for (int level = 0; level < kSkillLevelCount; ++level) {
        shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + level);
        if (!item) continue;
        if (level == kChallengeLevel) item->SetTextCentered(1);
        item->SetText(shell::LevelName(level));
        item->show();
        item->SetEnabled(IsOffered(level));
        item->SetChecked(passed(level));
    }

    // The selection is silent because the announcement below carries the spoken text. Select is
    // called for -1 too, as it then disables Next and clears the items.
    const int level = StartingSkillLevel(m_offer, g_skillLevel);
    Select(level, false);
    if (level >= 0) {
        const std::string announcement = CurrentlySelectedText(
            FindMenuItem(kIdcItemFirst + level) ? FindMenuItem(kIdcItemFirst + level)->SpokenText()
                                                : shell::LevelName(level));
        SetItemTexts(kIdcText2, announcement, announcement);
    }
    ShowItem(kIdcText2);
    EndPacing();
}

// For a negative level g_skillLevel is left alone, so the remembered level survives a menu with
// nothing open. Otherwise the member and the global change together, and the following screens
// rely on the global.
void CSkillMenu::Select(int level, bool speak) {
    m_selected = level;
    EnableItem(kIdcNext, level >= 0);
    if (level < 0) {
        for (int i = 0; i < kSkillLevelCount; ++i) {
            if (shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + i)) item->SetSelected(0);
        }
        return;
    }
    g_skillLevel = level;
    SelectMenuItem(*this, kIdcItemFirst, kSkillLevelCount, level, speak, m_speaker);
}

// The direction must be 1 or -1. Adding the level count keeps the sum from going negative, where %
// would give a negative index: from level 0 backwards, (0 - 1 + 13) % 13 is 12. The loop ends at
// 12 steps, since the thirteenth would be the selected level again.
void CSkillMenu::Step(int direction) {
    if (m_selected < 0) return;
    for (int n = 1; n < kSkillLevelCount; ++n) {
        const int level = (m_selected + direction * n + kSkillLevelCount) % kSkillLevelCount;
        if (IsOffered(level)) {
            Select(level, true);
            return;
        }
    }
}

void CSkillMenu::OnNext() {
    // The sign is tested first because -1 must not reach the array behind IsOffered.
    if (m_selected < 0 || !IsOffered(m_selected)) return;
    GoToScreen(kScreenSkillSelection);
}

int CSkillMenu::OnScreenKey(int keyCode, int, int) {
    // The prefix is taken and cleared before the key is looked at, so it holds for just the one
    // key after N.
    const bool numberPrefix = m_numberPrefix;
    m_numberPrefix = false;
    // A key selects only an offered level other than the current one.
    auto choose = [this](int level) {
        // The range test guards the array access in IsOffered and has to stay in front of it.
        if (level >= 0 && level < kSkillLevelCount && IsOffered(level) && level != m_selected)
            Select(level, true);
    };
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
        case platform::kKeyUp:
            Step(-1);
            return 0;
        case kKeyTab:
        case platform::kKeyRight:
        case platform::kKeyDown:
            Step(1);
            return 0;
        case platform::kKeyEnter:
        case platform::kKeySpace:
            OnNext();
            return 0;
        case platform::kKeyEscape:
            GoToScreen(kScreenMainMenu);
            return 0;
        case 'n':
        case 'N':
            // Goes to the first open number level and arms the prefix, even if that level was
            // already selected. With none open the prefix stays off, and a digit typed next picks
            // from levels 0 to 8.
            for (int level = kFirstNumberItem; level <= kLastNumberItem; ++level) {
                if (IsOffered(level)) {
                    choose(level);
                    m_numberPrefix = true;
                    break;
                }
            }
            return 0;
        case 'c':
        case 'C':
            choose(kChallengeLevel);
            return 0;
        default:
            if (keyCode >= '1' && keyCode <= '9') {
                const int digit = keyCode - '1';
                // Plain 2 picks level 1, but N and then 2 picks level 10. After N the digits 4 to
                // 9 are ignored, as the number levels end at 11.
                if (numberPrefix) {
                    if (digit <= kLastNumberItem - kFirstNumberItem)
                        choose(kFirstNumberItem + digit);
                } else {
                    choose(digit);
                }
            }
            return 0;
    }
}

}  // namespace instruction::skill
