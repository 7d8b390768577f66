/*
 * Hands the arguments to RunViewerTests and returns its result.
 */
#include "viewers/web/tests/viewers_test_support.h"

int main(int argc, char** argv) { return viewers::RunViewerTests(argc, argv); }
