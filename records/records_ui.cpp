/*
 * Routes calls to whichever user interface is installed, falling back to a console one that writes
 * notices to standard error and sleeps.
 */
#include "records/records_ui.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace records {

namespace {

RecordsUi* g_installedUi = nullptr;

}  // namespace

void ConsoleRecordsUi::ShowDelayNotice(const std::string& firstText,
                                       const std::string& secondText) {
    std::fprintf(stderr, "%s\n%s\n", firstText.c_str(), secondText.c_str());
}

void ConsoleRecordsUi::UpdateDelayNotice(const std::string& firstText,
                                         const std::string& secondText) {
    ShowDelayNotice(firstText, secondText);
}

int64_t ConsoleRecordsUi::NowMilliseconds() {
    using namespace std::chrono;
    // Only differences between two readings mean anything; a change of the system time does not
    // disturb them.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ConsoleRecordsUi::WaitBriefly(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

RecordsUi& CurrentRecordsUi() {
    static ConsoleRecordsUi console;
    return g_installedUi ? *g_installedUi : console;
}

// The pointer is kept without taking ownership, so ui must outlive its installation.
RecordsUi* InstallRecordsUi(RecordsUi* ui) {
    RecordsUi* previous = g_installedUi;
    g_installedUi = ui;
    return previous;
}

}  // namespace records
