// Test entry for units with widgets and media: an application object on the offscreen
// platform unless the caller chose another, so that the tests run, and are listed, without a
// display.
#include <gtest/gtest.h>

#include <QApplication>

// Under LeakSanitizer: GStreamer loads plug-ins whose thread-local storage the leak checker's
// thread scan crashes on (GCC 12 with glibc 2.36), so that scan is off here; the suppressions
// cover what the system's audio and streaming libraries keep until exit.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_resize_dtv\nleak:libpulse\nleak:libsrt\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Objects left for deletion later (media players) go before the process ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
