#include "speechdriver/tvctalk.h"

#define TVCTALK_EXPORT __attribute__((visibility("default")))

namespace {

// Nothing ever sets the flag; the last result is written and never read.
std::int32_t g_speechAvailable = 0;
std::int32_t g_lastSpeakResult = 0;

}  // namespace

extern "C" {

TVCTALK_EXPORT void TVCChangeVoice(std::int32_t /*voice*/) {}

TVCTALK_EXPORT void TVCCloseSpeech(void) {}

TVCTALK_EXPORT void TVCKillSpeaking(void) {}

TVCTALK_EXPORT std::int32_t TVCOpenSpeech(std::int32_t /*window*/) {
    return g_speechAvailable != 0 ? 1 : 0;
}

TVCTALK_EXPORT std::int32_t TVCSpeakText(std::int32_t /*text*/, std::int32_t /*flags*/) {
    g_lastSpeakResult = 0;
    return g_lastSpeakResult;
}
}
