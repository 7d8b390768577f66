// The scenes of the posture and finger movies, drawn from the typist of resources/art.
#pragma once

class QPainter;

namespace tools {

// "PostureI": someone at a desk sits up from a slouch, and the marks of good posture follow.
void DrawPostureIntroduction(QPainter& painter, double t);
// "FingersL": an experienced typist's hands from above; they stay put while the fingers tap
// the keys quickly and lightly, and the words appear.
void DrawTypistAtWork(QPainter& painter, double t);
// "PostVRSm": one turn around the posture panorama's first node.
void DrawPostureTurn(QPainter& painter, double t);

}  // namespace tools
