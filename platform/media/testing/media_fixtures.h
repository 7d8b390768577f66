// Small movies and panoramas made for a test, in its own folder.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "platform/media/panorama.h"

namespace platform::testing {

enum class MovieTracks { kPicture, kPictureAndSound, kSound };

// Writes a movie of the given length with a moving test picture (Motion JPEG) and/or a tone
// (PCM) to path, making its folder; returns path, or "" when ffmpeg failed.
QString MakeTestMovie(const QString& path, MovieTracks tracks = MovieTracks::kPicture,
                      QSize size = QSize(320, 240), double seconds = 1.0);

struct FixtureNode {
    int id = 0;
    int width = 0;  // the picture's width; the height is the box's
    std::vector<PanoramaHotSpot> hotSpots;
};

// The number of numbered sectors a fixture picture is divided into (30 degrees each).
inline constexpr int kFixtureSectors = 12;

// Writes a panorama for the movie at moviePath: its description beside it and one PNG per
// node. Each picture shows twelve sectors of 30 degrees in distinct colours, numbered 0 to 11
// from its left edge, with the node's ID and its hot spots outlined. Returns the description's
// path, or "" when something could not be written. The movie file itself is not made.
QString WriteFixturePanorama(const QString& moviePath, QSize box,
                             const std::vector<FixtureNode>& nodes);

// The colour a fixture picture gives sector (0 to 11) of the node.
unsigned FixtureSectorColour(int nodeId, int sector);

}  // namespace platform::testing
