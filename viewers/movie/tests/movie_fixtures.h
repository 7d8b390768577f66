// Small movies made for a test by ffmpeg.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace cinvara {

enum class Track { kPicture, kPictureAndSound, kSound };

// Writes a one-second movie of width x height to path; returns path ("" on failure).
inline QString MakeMovie(const QString& path, Track track, int width = 320, int height = 240) {
    QDir().mkpath(QFileInfo(path).path());
    QStringList arguments = {"-loglevel", "error", "-y"};
    if (track != Track::kSound) {
        arguments << "-f"
                  << "lavfi"
                  << "-i" << QString("testsrc=size=%1x%2:rate=10").arg(width).arg(height);
    }
    if (track != Track::kPicture)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "sine=frequency=440";
    arguments << "-t"
              << "1";
    if (track != Track::kSound)
        arguments << "-c:v"
                  << "mjpeg";
    if (track != Track::kPicture)
        arguments << "-c:a"
                  << "pcm_s16le";
    arguments << path;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) return {};
    return path;
}

}  // namespace cinvara
