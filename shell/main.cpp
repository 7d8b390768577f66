// The dravimox program: the application object over Qt's event loop.
#include <QApplication>
#include <string>
#include <vector>

#include "shell/app/dravimox_app.h"
#ifdef DRAVIMOX_HAVE_MANAGEMENT
#include "management/startup/management_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_INSTRUCTION
#include "instruction/instruction_setup.h"
#endif
#ifdef DRAVIMOX_HAVE_REPORTS
#include "reports/print/report_setup.h"
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravimox"));
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    shell::CDravimoxApp app(std::move(arguments));
#ifdef DRAVIMOX_HAVE_MANAGEMENT
    management::RegisterManagement();
#endif
#ifdef DRAVIMOX_HAVE_INSTRUCTION
    instruction::RegisterInstruction();
#endif
#ifdef DRAVIMOX_HAVE_REPORTS
    reports::RegisterReports();
#endif
    return app.Run();
}
