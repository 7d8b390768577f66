// The posture panorama: a well-seated typist to walk around. Node 127 shows the whole typist
// from the front, the left side, behind and the right side; node 128 comes close to the desk:
// the body centred on the keyboard from above, the curled fingers, the elbows at the sides and
// the level wrists. Each fact of the posture screen has its hot spot where the panorama turns
// for it. Written as a panorama description with one PNG per node (platform/media/panorama.h).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace tools {

// The view's box, and the nodes' pictures: four pixels per degree all round.
inline constexpr QSize kPanoramaBox(320, 208);
inline constexpr int kPanoramaWidth = 1440;
inline constexpr int kNodeWhole = 127;
inline constexpr int kNodeClose = 128;

struct HotSpotRange {
    int id;
    double from;  // degrees; from > to goes on past 0
    double to;
    int top;  // rows top <= y < bottom
    int bottom;
};

// The hot spots of a node.
const std::vector<HotSpotRange>& PanoramaHotSpots(int node);
// The picture of a node (kPanoramaWidth x kPanoramaBox.height()).
QImage DrawPanoramaNode(int node);
// Writes NAME.pano and NAME_<node>.png into the folder; false when something was not written.
bool WritePosturePanorama(const QString& folder, const QString& name);

}  // namespace tools
