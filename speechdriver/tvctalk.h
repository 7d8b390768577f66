// TVCTALK, the speech-driver library: five functions with C linkage that speak nothing.
// Opening always reports that speech is not available. No program of Dravimox loads it.
#pragma once

#include <cstdint>

extern "C" {

// Does nothing.
void TVCChangeVoice(std::int32_t voice);
// Does nothing.
void TVCCloseSpeech(void);
// Does nothing.
void TVCKillSpeaking(void);
// 1 when speech is available, else 0; it never is, so always 0.
std::int32_t TVCOpenSpeech(std::int32_t window);
// Speaks nothing; always 0.
std::int32_t TVCSpeakText(std::int32_t text, std::int32_t flags);
}
