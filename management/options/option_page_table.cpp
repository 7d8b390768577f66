/*
 * Holds the options tree as one fixed table of captions and page factories, together with the
 * index of the page shown. A row in the page list is also an index into this table, so the order
 * of entries ties the two together. The splitter gets a factory by index, builds the page with it
 * and then records the index as current.
 */
#include "management/options/option_page_table.h"

#include <iterator>

#include "management/options/challenge_level_pages.h"
#include "management/options/program_option_pages.h"
#include "management/options/user_preference_pages.h"

namespace management {
namespace {

// The caption points at a string literal and the page is a plain function pointer, so the table is
// built at compile time and no page exists until its factory is called.
struct OptionPageEntry {
    std::string_view caption;
    OptionPageFactory page;
};

// clang-format off
constexpr OptionPageEntry kPages[] = {
    {"Help",                                    &MakeOptionPage<COptionHelp>},
    {"User Preference Options",                 &MakeOptionPage<COptionUserPrefs>},
    {"    Sounds",                              &MakeOptionPage<COptionSound>},
    {"    Speech",                              &MakeOptionPage<COptionSpeech>},
    {"    Keyboard Display",                    &MakeOptionPage<COptionKeyboardDisplay>},
    {"    Skin Tone",                           &MakeOptionPage<COptionSkinTone>},
    {"    Screen Font",                         &MakeOptionPage<COptionScreenFont>},
    {"    Time Bar",                            &MakeOptionPage<COptionTimeBar>},
    {"    Editing",                             &MakeOptionPage<COptionEditing>},
    {"    Automatic Saving",                    &MakeOptionPage<COptionAutoSave>},
    {"Program Options",                         &MakeOptionPage<COptionProgOptions>},
    {"    Challenge Levels",                    &MakeOptionPage<COptionChalWhichLevels>},
    {"        Level 1",                         &MakeOptionPage<COptionChalLevel1>},
    {"        Level 2",                         &MakeOptionPage<COptionChalLevel2>},
    {"        Level 3",                         &MakeOptionPage<COptionChalLevel3>},
    {"        Set Your Own",                    &MakeOptionPage<COptionChalUser>},
    {"    Spacing",                             &MakeOptionPage<COptionSpaces>},
    {"    Shift Key Usage",                     &MakeOptionPage<COptionShiftKey>},
    {"    Sequence Control",                    &MakeOptionPage<COptionSequence>},
    {"    Skill Check Length",                  &MakeOptionPage<COptionLengthSkill>},
    {"    Typing Test Length",                  &MakeOptionPage<COptionLengthTest>},
    {"    Free Typing Length",                  &MakeOptionPage<COptionLengthFree>},
    {"    Speed Calculation",                   &MakeOptionPage<COptionSpeedCalc>},
    {"    What's Better",                       &MakeOptionPage<COptionWhatsBetter>},
    {"    Report Best or Last Results",         &MakeOptionPage<COptionResultSaved>},
    {"    Passwords",                           &MakeOptionPage<COptionPasswords>},
    {"    World Wide Web Access",               &MakeOptionPage<COptionWebAccess>},
    {"    User Access Functions",               &MakeOptionPage<COptionStudentFileIO>},
};
// clang-format on

constexpr int kPageCount = static_cast<int>(std::size(kPages));

// The index outlives the options window. Closing resets it to 0, because the next window builds
// its first page from this index while the list selects row 0.
int& CurrentPage() {
    static int current = 0;
    return current;
}

// An index outside the table falls back to "Help": both -1 and 28 give entry 0.
const OptionPageEntry& EntryAt(int index) {
    return kPages[index >= 0 && index < kPageCount ? index : 0];
}

}  // namespace

int OptionPageTable::GetCurrent() { return CurrentPage(); }

// Records the index without changing the page. The splitter calls it after a successful
// replacement, so a refused change keeps the old index.
void OptionPageTable::SetCurrent(int index) { CurrentPage() = index; }

OptionPageFactory OptionPageTable::GetClass(int index) { return EntryAt(index).page; }

std::string_view OptionPageTable::GetCaption(int index) { return EntryAt(index).caption; }

int OptionPageTable::GetCount() { return kPageCount; }

}  // namespace management
