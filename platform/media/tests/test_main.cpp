// Test entry for units with widgets and media: an application object on the offscreen
// platform unless the caller chose another, so that the tests run, and are listed, without a
// display.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/speech/tests/lsan_defaults.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Objects left for deletion later (media players) go before the process ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
