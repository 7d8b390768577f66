/*
 * Attaches an audio output to a movie player, except when there is neither an audio device nor the
 * GStreamer back end.
 */
#include "platform/media/movie_audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "platform/speech/qt_media_environment.h"

namespace platform {

void GiveAudioOutput(QMediaPlayer& player) {
    SelectQtMediaBackend();
    const bool hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    const bool onGStreamer = qEnvironmentVariable("QT_MEDIA_BACKEND") == "gstreamer";
    // The player is the output's parent and so deletes it.
    if (hasDevice || onGStreamer) player.setAudioOutput(new QAudioOutput(&player));
}

}  // namespace platform
