/*
 * Prepares the web engine before RunViewerTests creates the QApplication, then runs the tests.
 */
#include "viewers/web/pagora_app.h"
#include "viewers/web/tests/viewers_test_support.h"

int main(int argc, char** argv) {
    pagora::PrepareWebEngine();
    return viewers::RunViewerTests(argc, argv);
}
