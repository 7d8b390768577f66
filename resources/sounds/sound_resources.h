// The sound resources embedded in this library, by the names the player looks up.
#pragma once

namespace resources {

// The number of sounds embedded; also keeps the library (and with it the resources) linked.
int EmbeddedSoundCount();

}  // namespace resources
