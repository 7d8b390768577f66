// A program that leaks 4 KB inside a slot run from the event loop, as a fault of ours would,
// and then ends normally. The leak-check test runs it with the suppressions of ./test.sh and
// expects the leak to be reported.
#include <QCoreApplication>
#include <QTimer>

namespace {

// Kept out of line so that the report names it.
[[gnu::noinline]] void LeakFourKilobytesInSlot() {
    char* volatile lost = new char[4096];
    lost[0] = 1;
    lost = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTimer::singleShot(0, &application, [&application] {
        LeakFourKilobytesInSlot();
        application.quit();
    });
    return QCoreApplication::exec();
}
