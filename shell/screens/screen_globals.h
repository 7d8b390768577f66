// The values the screen switch writes for the rest of the program, and the seams by which
// screens reach what lives above them: the view that hosts them, and the help and movie
// launchers.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace shell {

// g_currentScreenId: the ID of the screen the switch is building or shows.
int& CurrentScreenIdGlobal();

// What the main view prints, previews or exports (g_printJobType).
enum PrintJob : int {
    kPrintJobStudentReports = 1,
    kPrintJobClassStatus = 2,
    kPrintJobSkillCheckPassage = 3,
    kPrintJobTypingTestPassage = 4,
    kPrintJobSkillCheckSection = 5,
    kPrintJobTypingTestSection = 6,
    kPrintJobFreeTyping = 7,
};
int& PrintJobType();
// g_reportOrientation: 1 portrait, 2 landscape (landscape until a report says otherwise).
int& ReportOrientation();

// The seven sections of the student report set, in the order of both section arrays: 0
// progress report, 1 skill-check overall performance, 2 the latest skill check, 3 typing-test
// performance report, 4 typing-test chart, 5 the latest typing test, 6 the skill-check charts
// by level. 1 chosen, 0 not.
inline constexpr int kReportSectionCount = 7;
using ReportSectionFlags = std::array<int, kReportSectionCount>;
// g_reportChoices: the student's last choice, kept while the program runs (all 1 at first).
ReportSectionFlags& ReportChoices();
// g_reportSections: the sections in force for the running report job (all 1 at first).
ReportSectionFlags& ReportSections();
// g_levelChartChoice, one per skill-check level: 0 no results at that level, 1 results but
// not chosen, 2 chosen for the skill-check charts by level (all 0 at first).
inline constexpr int kLevelChartChoiceCount = 13;
inline constexpr int kLevelChartNoResults = 0;
inline constexpr int kLevelChartNotChosen = 1;
inline constexpr int kLevelChartChosen = 2;
using LevelChartChoices = std::array<int, kLevelChartChoiceCount>;
LevelChartChoices& LevelChartChoice();
// g_printFilePath: the passage file that the passage print jobs print.
std::string& PrintFilePath();

// The tips' initial delay in milliseconds (the application's m_tipInitialDelay), stored by
// the view when it is created; the movie element waits as long before it acts on a hover.
int& TipInitialDelay();

// What a screen asks of the view it lives in.
class ScreenHost {
  public:
    virtual ~ScreenHost() = default;
    virtual void SetActivityCaption(const std::string& text) = 0;
};

// The help viewer and movie player launchers. Until the program installs them, a request
// does nothing.
struct ScreenLaunchers {
    std::function<void(const std::string& pageFile)> openHelpPage;
    std::function<void(const std::string& moviePath)> playMovieFile;
};
void SetScreenLaunchers(ScreenLaunchers launchers);
const ScreenLaunchers& CurrentScreenLaunchers();

}  // namespace shell
