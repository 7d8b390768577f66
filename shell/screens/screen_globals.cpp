#include "shell/screens/screen_globals.h"

namespace shell {

int& CurrentScreenIdGlobal() {
    static int id = 0;
    return id;
}

int& PrintJobType() {
    static int type = 0;
    return type;
}

int& ReportOrientation() {
    static int orientation = 1;
    return orientation;
}

LevelChartChoices& LevelChartChoice() {
    static LevelChartChoices choices{};
    return choices;
}

int& TipInitialDelay() {
    static int delay = 700;
    return delay;
}

namespace {
ScreenLaunchers& Launchers() {
    static ScreenLaunchers launchers;
    return launchers;
}
}  // namespace

void SetScreenLaunchers(ScreenLaunchers launchers) { Launchers() = std::move(launchers); }

const ScreenLaunchers& CurrentScreenLaunchers() { return Launchers(); }

}  // namespace shell
