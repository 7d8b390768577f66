// A panorama: for each node one picture that covers the whole turn, 0 degrees at its left
// edge, with hot spots given as ranges of pan angles, optionally limited to a band of rows.
// It is read from a small line-based description that lies beside the movie it stands for
// (same name, extension ".pano"); the node pictures are PNG or JPEG files in the same folder.
//
//   # comment lines and blank lines are skipped
//   panorama WIDTH HEIGHT          the view's size in pixels; the first line that counts
//   node ID PICTURE                a node: its ID (above 0) and its picture's file name
//   spot ID FROM TO [TOP BOTTOM]   a hot spot of the node above: its ID (above 0), the pan
//                                  angles from FROM rightwards to TO in degrees (0 to 360;
//                                  FROM > TO goes on past 0), and rows TOP (included) to
//                                  BOTTOM (excluded) of the picture, all rows when left out
//
// The first node is shown first. Every picture is as high as the view and at least as wide,
// at most kMaxPanoramaPictureWidth; where hot spots overlap, the one listed first counts.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

inline constexpr int kMinPanoramaSide = 16;
inline constexpr int kMaxPanoramaSide = 1024;
inline constexpr int kMaxPanoramaPictureWidth = 16384;
// The description is a few lines; anything longer is not one.
inline constexpr qint64 kMaxPanoramaDescriptionBytes = 64 * 1024;
// Bounds the memory all node pictures of one panorama may take.
inline constexpr qint64 kMaxPanoramaPixels = 64LL * 1024 * 1024;

struct PanoramaHotSpot {
    int id = 0;
    double from = 0;  // degrees, 0 <= from < 360
    double to = 0;    // degrees, 0 <= to < 360; from > to wraps past 0
    int top = 0;      // rows top <= y < bottom
    int bottom = 0;

    bool Contains(double angle, int row) const;
};

struct PanoramaNode {
    int id = 0;
    QImage picture;  // the whole turn, in a format that draws fast
    std::vector<PanoramaHotSpot> hotSpots;

    // The hot spot at the pan angle and row, 0 for none.
    int HotSpotAt(double angle, int row) const;
};

struct Panorama {
    QSize box;
    std::vector<PanoramaNode> nodes;

    const PanoramaNode* FindNode(int id) const;
};

// The description that stands for the movie at moviePath: the same name with ".pano".
QString PanoramaDescriptionPath(const QString& moviePath);

// An angle in degrees brought into 0 <= angle < 360.
double WrapDegrees(double degrees);

// Reads the description and the pictures it names. Null when anything is missing, damaged
// or out of bounds; then *error (when given) says what, naming the line.
std::optional<Panorama> LoadPanorama(const QString& descriptionPath, QString* error = nullptr);

}  // namespace platform
