/*
 * Holds the values that screens share, each in a static inside its accessor, so a value is set up
 * on first use whichever source file asks first. Callers get a reference and so read and write the
 * same object.
 */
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
    static int orientation = 2;
    return orientation;
}

ReportSectionFlags& ReportChoices() {
    static ReportSectionFlags choices = {1, 1, 1, 1, 1, 1, 1};
    return choices;
}

ReportSectionFlags& ReportSections() {
    static ReportSectionFlags sections = {1, 1, 1, 1, 1, 1, 1};
    return sections;
}

LevelChartChoices& LevelChartChoice() {
    static LevelChartChoices choices{};
    return choices;
}

std::string& PrintFilePath() {
    static std::string path;
    return path;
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

// Replaces both launchers at once, so one left empty in the argument is empty afterwards too.
void SetScreenLaunchers(ScreenLaunchers launchers) { Launchers() = std::move(launchers); }

const ScreenLaunchers& CurrentScreenLaunchers() { return Launchers(); }

}  // namespace shell
