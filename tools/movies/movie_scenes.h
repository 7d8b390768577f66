// The scenes of our movies, drawn with QPainter frame by frame in 320 x 240 coordinates; a
// movie whose slot on screen is smaller is made at that size, its scene drawn scaled down.
#pragma once

#include <QSize>

class QPainter;

namespace tools {

inline constexpr QSize kMovieSize(320, 240);
// The start-up logo's slot on the start-up screen.
inline constexpr QSize kLogoMovieSize(160, 120);
inline constexpr int kFramesPerSecond = 15;

struct Scene {
    const char* name;  // the movie's file name without ".mov"
    double seconds;
    void (*draw)(QPainter& painter, double t);  // t: seconds from the start
    QSize size;                                 // the movie's frames
};

// Every scene the build can make, or nullptr for an unknown name.
const Scene* FindScene(const char* name);

}  // namespace tools
