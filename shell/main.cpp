// The dravimox program: the application object over Qt's event loop.
#include <QApplication>
#include <string>
#include <vector>

#include "shell/app/dravimox_app.h"
#ifdef DRAVIMOX_HAVE_INSTRUCTION
#include "instruction/instruction_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_MANAGEMENT
#include "management/startup/management_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_INSTRUCTION
#include "instruction/instruction_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_REPORTS
#include "reports/print/print_cycle.h"
#include "reports/print/report_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_CLASS_STATUS
#include "reports/status/class_status.h"
#endif
#if defined(DRAVIMOX_HAVE_MANAGEMENT) && defined(DRAVIMOX_HAVE_REPORTS)
#include "management/options/font_change.h"
#endif
#ifdef DRAVIMOX_HAVE_MANAGE_SCREENS
#include "management/manage/manage_commands.h"
#endif
#ifdef DRAVIMOX_HAVE_DIRECTORY
#include "management/directory/directory_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_PASSAGES
#include "management/passages/passages_setup.h"
#endif

int main(int argc, char** argv) {
    // Created first, because Qt needs its application object before any widget. It takes argc by
    // reference and removes the options Qt itself understands, so the list built below holds only
    // what is left.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravimox"));
    // Leaves out the program's name: with argc 3 the list holds argv[1] and argv[2]. With argc 0
    // both ends are argv, which gives an empty list instead of a range that runs backwards.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    shell::CDravimoxApp app(std::move(arguments));
#ifdef DRAVIMOX_HAVE_INSTRUCTION
    instruction::RegisterInstruction();
#endif
#ifdef DRAVIMOX_HAVE_MANAGEMENT
    // Each part that is built in registers itself here, after the app object exists and before Run
    // starts.
    management::RegisterManagement();
#endif
#ifdef DRAVIMOX_HAVE_INSTRUCTION
    instruction::RegisterInstruction();
#endif
#ifdef DRAVIMOX_HAVE_REPORTS
    reports::RegisterReports();
#endif
#ifdef DRAVIMOX_HAVE_CLASS_STATUS
    reports::RegisterClassStatusJob();
#endif
#if defined(DRAVIMOX_HAVE_MANAGEMENT) && defined(DRAVIMOX_HAVE_REPORTS)
    // File > Printing Font, after its notice, runs class management's printing font dialog.
    reports::SetPrintingFontChooser(management::RunFontChange);
#endif
#ifdef DRAVIMOX_HAVE_MANAGE_SCREENS
    management::RegisterManageScreens();
#endif
#ifdef DRAVIMOX_HAVE_DIRECTORY
    management::RegisterDirectoryCommands();
#endif
#ifdef DRAVIMOX_HAVE_PASSAGES
    management::RegisterPassageCommands();
#endif
    // The result of Run becomes the exit code. The app object is destroyed before the
    // QApplication, as it was created after it.
    return app.Run();
}
