// The help and movie launchers: a help page opens in the help viewer Pagora, or in the
// desktop's default browser when the management has chosen so; a movie plays in the movie
// player Cinvara. The programs are started and left to run; a start that fails is reported.
// Also the commands that lead there: the Help menu, F1 by the user's role and File > Connect
// to WWW.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Window;
}

namespace shell {

// What starts the companion programs and the default browser; each answers 0 when the start
// succeeded, else the system error code. Tests put a recorder in the place of the real one.
struct HelpProgramStarter {
    std::function<int(const std::string& program, const std::vector<std::string>& arguments)> start;
    std::function<int(const std::string& target)> openInDefaultProgram;
};
// An empty member stands for the real start.
void SetHelpProgramStarter(HelpProgramStarter starter);

// The page of File > Connect to WWW for the user role and the web-access option.
std::string SupportPageFor(int role, bool webAccess);
// The movie of Help > Correct Posture VR for the display in use.
std::string PostureVrMovie();

// Binds the Help menu's movie and page commands, F1 and File > Connect to WWW on the window.
void BindHelpCommands(platform::Window& window);
// Makes the launchers the ones the screens' help, topic and movie buttons reach; null
// (tests, the end of the program) puts none back.
void InstallScreenLaunchers(bool install);

}  // namespace shell
