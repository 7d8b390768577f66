// The program as a student meets it on a real X display, with the reports in place, for a
// script that takes a skill check and a typing test with real key presses and prints from
// their report screens (latest_on_display.sh). As the Riziza Duvov's display program, plus
// one trace line for the script: where the report screen's Print button is on the display
// ("print-button <screen> <x> <y>"), once each time a report screen shows it.
#include <QApplication>
#include <QTimer>
#include <string>

#include "instruction/forum/tests/forum_test_support.h"
#include "instruction/typing/typing_ids.h"
#include "management/startup/management_setup.h"
#include "platform/core/trace.h"
#include "reports/print/report_setup.h"
#include "resources/ids/screens.h"
#include "shell/utility/data_folders.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    shell::CDravimoxApp app(std::vector<std::string>{});
    instruction::RegisterInstruction();
    management::RegisterManagement();
    reports::RegisterReports();
    if (app.InitInstance() != 1) return 1;
    const std::string record =
        shell::GetDirectoryPath(shell::kDirManagement) + "GENERAL/FILE1000.DX4";
    if (!instruction::forum::testing::OpenStudentRecord(*app.Document(), record)) return 2;
    shell::UserRole() = shell::kRoleStudent;
    shell::CDravimoxView& view = *app.MainFrame()->View();
    if (!view.CreateScreen(kScreenMainMenu)) return 3;

    QTimer watch;
    QWidget* traced = nullptr;
    QObject::connect(&watch, &QTimer::timeout, [&view, &traced] {
        shell::CTVCScreen* screen = view.CurrentScreen();
        QWidget* button = screen ? screen->FindItemById(instruction::kIdcPrint, screen) : nullptr;
        if (!button || !button->isVisible()) {
            traced = nullptr;
            return;
        }
        if (button == traced) return;
        traced = button;
        const QPoint centre = button->mapToGlobal(button->rect().center());
        platform::TraceLine("print-button", std::to_string(view.CurrentScreenId()) + " " +
                                                std::to_string(centre.x()) + " " +
                                                std::to_string(centre.y()));
    });
    watch.start(100);
    QApplication::exec();
    return app.ExitInstance();
}
