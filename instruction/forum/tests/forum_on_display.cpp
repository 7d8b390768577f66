// The program as a student meets the Riziza Duvov on a real X display, for a script that drives
// it with real key presses (forum_on_display.sh): the program's own start-up in the program
// folder given by DRAVIMOX_HOME with class management's screens, a student's record open, the
// main menu, then the program's own event loop until the script ends it.
#include <QApplication>
#include <string>

#include "instruction/forum/tests/forum_test_support.h"
#include "management/startup/management_setup.h"
#include "resources/ids/screens.h"
#include "shell/utility/data_folders.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    shell::CDravimoxApp app(std::vector<std::string>{});
    instruction::RegisterInstruction();
    management::RegisterManagement();
    if (app.InitInstance() != 1) return 1;
    const std::string record =
        shell::GetDirectoryPath(shell::kDirManagement) + "GENERAL/FILE1000.DX4";
    if (!instruction::forum::testing::OpenStudentRecord(*app.Document(), record)) return 2;
    shell::UserRole() = shell::kRoleStudent;
    if (!app.MainFrame()->View()->CreateScreen(kScreenMainMenu)) return 3;
    QApplication::exec();
    return app.ExitInstance();
}
