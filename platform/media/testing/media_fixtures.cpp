/*
 * Makes media files for tests at run time: movies by running ffmpeg on its synthetic sources,
 * panoramas by painting one PNG per node and writing a text description that names them. Both
 * report failure as an empty string and leave behind what was already written. The sector colours
 * come from a function that tests can call too, so a pixel read back can be matched to its sector.
 */
#include "platform/media/testing/media_fixtures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>

namespace platform::testing {

QString MakeTestMovie(const QString& path, MovieTracks tracks, QSize size, double seconds) {
    QDir().mkpath(QFileInfo(path).path());
    QStringList arguments = {"-nostdin", "-loglevel", "error", "-y"};
    if (tracks != MovieTracks::kSound) {
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << QString("testsrc=size=%1x%2:rate=10").arg(size.width()).arg(size.height());
    }
    if (tracks != MovieTracks::kPicture) {
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "sine=frequency=440";
    }
    // Both sources are endless, so this limit is what ends the run. Standing after the inputs, it
    // applies to the output file: 1.0 second at 10 pictures a second gives ten pictures.
    arguments << "-t" << QString::number(seconds);
    if (tracks != MovieTracks::kSound) {
        arguments << "-c:v"
                  << "mjpeg"
                  << "-pix_fmt"
                  << "yuvj420p";
    }
    if (tracks != MovieTracks::kPicture) {
        arguments << "-c:a"
                  << "pcm_s16le";
    }
    arguments << path;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    // Only bounds a failure: a busy machine may take its time.
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0) return {};
    return path;
}

unsigned FixtureSectorColour(int nodeId, int sector) {
    // Hue tells the sectors apart and saturation the nodes. For ids from 0 up it stays within 120
    // to 239: node 1 gets 157, node 2 gets 194.
    const int saturation = 120 + (nodeId * 37) % 120;
    return QColor::fromHsv(sector * 360 / kFixtureSectors, saturation, 230).rgb();
}

namespace {

QImage DrawNode(const FixtureNode& node, int height) {
    QImage picture(node.width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QFont number("Liberation Sans");
    number.setPixelSize(std::max(8, height / 4));
    number.setBold(true);
    QFont label("Liberation Sans");
    label.setPixelSize(std::max(8, height / 10));
    for (int sector = 0; sector < kFixtureSectors; ++sector) {
        // Both edges are worked out from the sector number, so rounding leaves no gap between
        // neighbours: a width of 100 gives 0 to 8, 8 to 16, 16 to 25, and the last sector ends at
        // 100.
        const int left = node.width * sector / kFixtureSectors;
        const int right = node.width * (sector + 1) / kFixtureSectors;
        const QRect area(left, 0, right - left, height);
        painter.fillRect(area, QColor::fromRgb(FixtureSectorColour(node.id, sector)));
        painter.setPen(Qt::black);
        painter.setFont(number);
        painter.drawText(area, Qt::AlignCenter, QString::number(sector));
        painter.setFont(label);
        painter.drawText(area.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom,
                         QString("node %1").arg(node.id));
    }
    return picture;
}

QString SpotLine(const PanoramaHotSpot& spot, int height) {
    QString line = QString("spot %1 %2 %3").arg(spot.id).arg(spot.from).arg(spot.to);
    // Rows are written only when they narrow the spot. Top 0 with bottom 0 or the full height
    // leaves them out, which the reader takes as all rows.
    if (spot.top != 0 || (spot.bottom != 0 && spot.bottom != height)) {
        line += QString(" %1 %2").arg(spot.top).arg(spot.bottom);
    }
    return line;
}

}  // namespace

QString WriteFixturePanorama(const QString& moviePath, QSize box,
                             const std::vector<FixtureNode>& nodes) {
    const QString descriptionPath = PanoramaDescriptionPath(moviePath);
    const QDir folder = QFileInfo(descriptionPath).dir();
    if (!QDir().mkpath(folder.path())) return {};
    QStringList lines = {"# made for a test",
                         QString("panorama %1 %2").arg(box.width()).arg(box.height())};
    for (const FixtureNode& node : nodes) {
        const QString picture = QString("node%1.png").arg(node.id);
        if (!DrawNode(node, box.height()).save(folder.filePath(picture), "PNG")) return {};
        lines << QString("node %1 %2").arg(node.id).arg(picture);
        for (const PanoramaHotSpot& spot : node.hotSpots) lines << SpotLine(spot, box.height());
    }
    // The description comes last, after every picture has been saved, so a picture that fails
    // leaves no new description naming it.
    QFile file(descriptionPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write((lines.join('\n') + '\n').toUtf8());
    return file.error() == QFile::NoError ? descriptionPath : QString();
}

}  // namespace platform::testing
