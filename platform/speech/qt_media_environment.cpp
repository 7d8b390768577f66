/*
 * Puts the back-end choice into the environment; an existing value, even empty, wins.
 */
#include "platform/speech/qt_media_environment.h"

#include <cstdlib>

namespace platform {

void SelectQtMediaBackend() { setenv("QT_MEDIA_BACKEND", "gstreamer", /*overwrite=*/0); }

}  // namespace platform
