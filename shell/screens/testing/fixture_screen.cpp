/*
 * Supplies a screen whose life can be followed from a test. Each FixtureScreen builds one of two
 * small layout tables when its window is created and adds a line to the shared event list when it
 * is constructed, created, started, shown, hidden and destroyed; keys, commands and timer ticks go
 * into its own members instead. RegisterFixtureScreens puts such screens behind the IDs of the
 * switch table, so a screen switch can run without the real screens.
 */
#include "shell/screens/testing/fixture_screen.h"

#include <QPainter>

#include "resources/pictures/pictures.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/switch_table.h"
#include "shell/utility/texts.h"

namespace shell::testing {
namespace {

// Fills a picture of the given size with one colour, so a test can tell from a single pixel which
// picture an element uses.
QImage Square(QSize size, QColor colour) {
    QImage image = resources::NewPicture(size);
    image.fill(colour);
    return image;
}

// Strings of the shell's own table, so the fixture needs none of its own.
constexpr int kLabelText = 7007;   // "Main Screen"
constexpr int kSecondText = 7008;  // "Posture [Ctrl+1]"
constexpr int kTip = 7013;         // "Reads screen [Ctrl+T]"

// clang-format off
constexpr ScreenItem kSmall[] = {
    {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, kIdcFixturePanel, "", 0, 0, 0, ""},
    {20, 20, 300, 60, 0, kKindSpeakText, kLabelText, 0, 0, kIdcFixtureLabel, "", 0, 0, 0, ""},
    {20, 70, 300, 110, 0, kKindSpeakText, kSecondText, 0, 0, kIdcFixtureSecondLabel, "", 0, 0, 0, ""},
    {437, 361, 466, 384, 0, kKindBitmapButton, 0, kTip, 0, kIdcFixtureNext, "", 0, 0, 1, "IDB_FIXTURE"},
    {20, 300, 140, 330, 0, kKindSimpleButton, kLabelText, kTip, 0, kIdcFixtureButton, "", 0, 0, 1, ""},
    {320, 20, 500, 200, 0, kKindListBox, 0, 0, 0, kIdcFixtureList, "", 0, 0, 0, ""},
};
// Has the same rows in the same order as kSmall, with only the rectangles changed. LayoutFor
// accepts the pair only when the row counts are equal.
constexpr ScreenItem kLarge[] = {
    {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, kIdcFixturePanel, "", 0, 0, 0, ""},
    {24, 24, 360, 70, 0, kKindSpeakText, kLabelText, 0, 0, kIdcFixtureLabel, "", 0, 0, 0, ""},
    {24, 80, 360, 126, 0, kKindSpeakText, kSecondText, 0, 0, kIdcFixtureSecondLabel, "", 0, 0, 0, ""},
    {537, 451, 566, 474, 0, kKindBitmapButton, 0, kTip, 0, kIdcFixtureNext, "", 0, 0, 1, "IDB_FIXTURE"},
    {24, 380, 164, 414, 0, kKindSimpleButton, kLabelText, kTip, 0, kIdcFixtureButton, "", 0, 0, 1, ""},
    {380, 24, 570, 240, 0, kKindListBox, 0, 0, 0, kIdcFixtureList, "", 0, 0, 0, ""},
};
// clang-format on

}  // namespace

// One list for all fixture screens, which shows the order of events between two screens. It keeps
// growing until a test clears it.
std::vector<std::string>& ScreenEvents() {
    static std::vector<std::string> events;
    return events;
}

// A row names its faces without the last letter: IDB_FIXTURE stands for IDB_FIXTUREU, the up face,
// and IDB_FIXTURED, the down face. By number, the down face is the up face's ID plus 1. The 29 x
// 23 faces fill the Next row, which runs from 437 to 466 and from 361 to 384.
void RegisterFixturePictures() {
    resources::RegisterPictureByName("IDB_FIXTUREU", [] { return Square({29, 23}, Qt::green); });
    resources::RegisterPictureByName("IDB_FIXTURED", [] {
        return Square({29, 23}, Qt::darkGreen);
    });
    resources::RegisterPictureByName("IDB_OTHERU", [] { return Square({29, 23}, Qt::blue); });
    resources::RegisterPictureByName("IDB_OTHERD", [] { return Square({29, 23}, Qt::darkBlue); });
    resources::RegisterPicture(kFixtureBitmapId, [] { return Square({40, 30}, Qt::red); });
    resources::RegisterPicture(kFixtureBitmapId + 1, [] { return Square({40, 30}, Qt::darkRed); });
    resources::RegisterPicture(kFixturePictureId, [] { return Square({320, 240}, Qt::yellow); });
}

ScreenTable FixtureTable(bool large) { return LayoutFor(kSmall, kLarge, large); }

FixtureScreen::FixtureScreen(int screenId, ScreenTable small, ScreenTable large)
    : m_id(screenId), m_small(small), m_large(large) {
    ScreenEvents().push_back("construct " + std::to_string(screenId));
}

FixtureScreen::~FixtureScreen() { ScreenEvents().push_back("destroy " + std::to_string(m_id)); }

void FixtureScreen::OnCreate() {
    ScreenEvents().push_back("create " + std::to_string(m_id));
    BuildScreenItems(IsLargeScreen() ? m_large : m_small, nullptr);
    // Read only here, so the setup function has to set the flag; onStart comes too late for it.
    if (makeKeyboardPanel) CreateKeyboardPanel();
}

void FixtureScreen::StartScreen() {
    ScreenEvents().push_back("start " + std::to_string(m_id));
    if (onStart) onStart(*this);
}

// Logs the ID it is passed, not m_id, so a switch that hands over the wrong ID shows up in the
// events.
void FixtureScreen::StartScreenWithId(int screenId) {
    ScreenEvents().push_back("start-own " + std::to_string(screenId));
    if (onStart) onStart(*this);
}

void FixtureScreen::showEvent(QShowEvent* event) {
    CTVCScreen::showEvent(event);
    ScreenEvents().push_back("show " + std::to_string(m_id));
}

void FixtureScreen::hideEvent(QHideEvent* event) {
    CTVCScreen::hideEvent(event);
    ScreenEvents().push_back("hide " + std::to_string(m_id));
}

int FixtureScreen::OnScreenKey(int keyCode, int, int) {
    keys.push_back(keyCode);
    return 1;
}

bool FixtureScreen::OnCommand(const platform::Command& command) {
    commands.push_back(command.id);
    // Recording does not use the command up; the base class still handles it and decides the
    // result.
    return CTVCScreen::OnCommand(command);
}

void FixtureScreen::OnTimer(int id) {
    if (id == 1) ++timerTicks;
}

void RegisterFixtureScreens(std::function<void(FixtureScreen&)> setup) {
    for (const ScreenSwitchEntry& entry : ScreenSwitchTable()) {
        // The factory outlives this call, so it holds its own copy of setup. It gets the ID that
        // was asked for, not the start of the range: a request for 5122 in the row 5120 to 5125
        // logs "construct 5122".
        RegisterScreenFactory(entry.firstId, entry.lastId, [setup](int screenId) {
            auto screen =
                std::make_unique<FixtureScreen>(screenId, FixtureTable(false), FixtureTable(true));
            if (setup) setup(*screen);
            return screen;
        });
    }
}

}  // namespace shell::testing
