// Test screens for the framework's tests: a screen built from small layout tables that records
// what the view does to it (creation, start, keys, deletion) in one shared event list, and
// registration of such screens for screen IDs.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "shell/screens/screen_item.h"
#include "shell/screens/tvc_screen.h"

namespace shell::testing {

// What fixture screens did, in order: "construct 5120", "create 5120", "show 5120",
// "hide 5120", "start 5120" (the base start routine) or "start-own 5120", "destroy 5120".
std::vector<std::string>& ScreenEvents();

// The fixture's pictures: button faces by name ("IDB_FIXTUREU", "IDB_FIXTURED",
// "IDB_OTHERU", "IDB_OTHERD") and by ID (9100 and 9101), and picture 9200.
void RegisterFixturePictures();
inline constexpr int kFixtureBitmapId = 9100;
inline constexpr int kFixturePictureId = 9200;

// Control IDs of the standard fixture table.
inline constexpr int kIdcFixturePanel = 26205;
inline constexpr int kIdcFixtureLabel = 26206;
inline constexpr int kIdcFixtureSecondLabel = 26207;
inline constexpr int kIdcFixtureNext = 26203;
inline constexpr int kIdcFixtureButton = 26210;
inline constexpr int kIdcFixtureList = 26236;
// Its two tables: a container panel holding a label, a second label, a Next button, a plain
// talking button and a list.
ScreenTable FixtureTable(bool large);

class FixtureScreen : public CTVCScreen {
  public:
    FixtureScreen(int screenId, ScreenTable small, ScreenTable large);
    ~FixtureScreen() override;

    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreen() override;
    void StartScreenWithId(int screenId) override;

    std::vector<int> keys;      // every key the screen was given
    std::vector<int> commands;  // every command that reached the screen
    int timerTicks = 0;         // how often its timer 1 fired
    bool makeKeyboardPanel = false;
    // Runs at the end of either start routine.
    std::function<void(FixtureScreen&)> onStart;

  protected:
    void OnCreate() override;
    bool OnCommand(const platform::Command& command) override;
    void OnTimer(int id) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    int m_id;
    ScreenTable m_small;
    ScreenTable m_large;
};

// Registers fixture screens with the standard table for every ID the switch table lists; the
// setup, when given, runs on each new screen before its window is created.
void RegisterFixtureScreens(std::function<void(FixtureScreen&)> setup = {});

}  // namespace shell::testing
