/*
 * Counts the files directly inside :/sounds, leaving subfolders out.
 */
#include "resources/sounds/sound_resources.h"

#include <QDir>

namespace resources {

int EmbeddedSoundCount() {
    return static_cast<int>(QDir(":/sounds").entryList(QDir::Files).size());
}

}  // namespace resources
