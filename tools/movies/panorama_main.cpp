// Writes the posture panorama: the description and one picture per node.
//   dravimox_posture_panorama FOLDER NAME
// writes FOLDER/NAME.pano and FOLDER/NAME_127.png, FOLDER/NAME_128.png.
#include <QGuiApplication>
#include <cstdio>

#include "tools/movies/posture_panorama.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dravimox_posture_panorama FOLDER NAME\n");
        return 2;
    }
    if (!tools::WritePosturePanorama(QString::fromLocal8Bit(argv[1]),
                                     QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "dravimox_posture_panorama: cannot write %s into %s\n", argv[2],
                     argv[1]);
        return 1;
    }
    return 0;
}
