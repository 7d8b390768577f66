// The scenes of our movies, drawn with QPainter frame by frame in 320 x 240 coordinates; the
// build makes each movie at the size of its slot, its scene drawn scaled.
#pragma once

#include <QSize>

class QPainter;

namespace tools {

inline constexpr QSize kMovieSize(320, 240);
inline constexpr int kFramesPerSecond = 15;

struct Scene {
    const char* name;  // the movie's file name without ".mov"
    double seconds;
    void (*draw)(QPainter& painter, double t);  // t: seconds from the start
};

// Every scene the build can make, or nullptr for an unknown name.
const Scene* FindScene(const char* name);

}  // namespace tools
