/*
 * Picks the Qt media backend before the shared runner starts the tests.
 */
#include "platform/speech/qt_media_environment.h"
#include "viewers/movie/cinvara_app.h"
#include "viewers/web/tests/viewers_test_support.h"

int main(int argc, char** argv) {
    platform::SelectQtMediaBackend();
    return viewers::RunViewerTests(argc, argv);
}
