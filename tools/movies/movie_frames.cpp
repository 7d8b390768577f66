// Renders one movie scene into numbered PNG frames, which the build then encodes.
//   dravimox_movie_frames SCENE OUTPUT_FOLDER [WIDTHxHEIGHT]
// writes OUTPUT_FOLDER/frame_000.png, frame_001.png, ... after removing older frames there.
// The scenes are drawn for 320 x 240; a larger size draws them scaled, as sharp as ever.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "tools/movies/movie_scenes.h"

int main(int argc, char** argv) {
    // This must come before QGuiApplication, which picks its platform plugin when constructed.
    // Offscreen needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: dravimox_movie_frames SCENE OUTPUT_FOLDER [WIDTHxHEIGHT]\n");
        return 2;
    }
    QSize size = tools::kMovieSize;
    if (argc == 4) {
        const QStringList parts = QString::fromLocal8Bit(argv[3]).split('x');
        // Both kinds of bad input end in the test below: toInt gives 0 for a part that is no
        // number, and a default QSize is -1 x -1.
        size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
        if (size.width() <= 0 || size.height() <= 0) {
            std::fprintf(stderr, "dravimox_movie_frames: %s is no size\n", argv[3]);
            return 2;
        }
    }
    const tools::Scene* scene = tools::FindScene(argv[1]);
    if (!scene) {
        std::fprintf(stderr, "dravimox_movie_frames: no scene named %s\n", argv[1]);
        return 1;
    }
    QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "dravimox_movie_frames: cannot make %s\n", argv[2]);
        return 1;
    }
    // A scene with fewer frames than the last run would otherwise keep that run's tail.
    for (const QString& old : folder.entryList({"frame_*.png"}, QDir::Files)) folder.remove(old);

    // The fraction is dropped: 10.5 seconds at 15 per second is 157.5, so 157 frames, the last one
    // showing 10.4 seconds.
    const int frames = static_cast<int>(scene->seconds * tools::kFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        // The pixels start uninitialised, so a scene has to paint its whole background.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        // Each axis has its own factor: 640x480 doubles both, while another aspect ratio stretches
        // the picture.
        painter.scale(double(size.width()) / tools::kMovieSize.width(),
                      double(size.height()) / tools::kMovieSize.height());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene->draw(painter, double(i) / tools::kFramesPerSecond);
        painter.end();
        const QString path = folder.filePath(QString::asprintf("frame_%03d.png", i));
        if (!image.save(path)) {
            std::fprintf(stderr, "dravimox_movie_frames: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
