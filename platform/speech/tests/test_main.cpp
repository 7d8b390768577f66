// Test entry for units that need Qt's event loop (posted signals, the output's thread).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/speech/tests/lsan_defaults.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
