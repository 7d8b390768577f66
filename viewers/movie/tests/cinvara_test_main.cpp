#include "viewers/movie/cinvara_app.h"
#include "viewers/web/tests/viewers_test_support.h"

int main(int argc, char** argv) {
    cinvara::PrepareMediaBackend();
    return viewers::RunViewerTests(argc, argv);
}
