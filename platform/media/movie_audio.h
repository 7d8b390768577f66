// The sound of movies. A movie with a sound track fails to play when its player has no audio
// output ("Internal data stream error"), so every player gets one: the default device, or,
// with no device, GStreamer's own null sink, which takes the sound at real-time pace. The
// FFmpeg back end crashes on sound without a device; there the player is left without output.
#pragma once

class QMediaPlayer;

namespace platform {

// Call before the player is given its source.
void GiveAudioOutput(QMediaPlayer& player);

}  // namespace platform
