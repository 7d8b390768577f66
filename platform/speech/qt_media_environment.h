// Qt Multimedia reads its back end from the environment when the first media object is
// made. The FFmpeg back end crashes on files with an audio track when there is no audio
// device, so the program runs on GStreamer unless the user chose otherwise.
#pragma once

namespace platform {

// Sets QT_MEDIA_BACKEND=gstreamer when it is unset. Call before the first media object.
void SelectQtMediaBackend();

}  // namespace platform
