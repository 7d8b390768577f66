// The process-wide speech state that the facade and both engines share, and the rules every
// engine applies to it: the end of an utterance, the bookkeeping of a stop, the checks
// before speaking.
#pragma once

#include <set>
#include <string>

#include "platform/speech/speech_service.h"
#include "shell/speech/speaker.h"

namespace shell {

struct SpeechState {
    int engineKind = kSpeechEngineNone;
    bool speechOpen = false;
    int enginesAlive = 0;  // live engine objects; the last one to die closes the engine
    std::string voiceName;
    VoiceModeId voiceModeId{};
    std::string pendingText;  // text being handed to the engine
    int utteranceCounter = 0;
    int stopState = 0;
    bool badEngine = false;
    // Which texts the counter holds, and which texts a stop took off it whose end has not been
    // reported yet: an end report counts only for the text it belongs to, and only once.
    std::set<platform::UtteranceId> countedTexts;
    std::set<platform::UtteranceId> stoppedTexts;
};

SpeechState& SharedSpeechState();

// An engine reported that the text with that id ended: a counted text leaves the counter;
// once the last text a stop discarded has reported its end, the stop state is idle again and
// any text left pending is spoken. Reports of other texts change nothing.
void OnUtteranceEnded(platform::UtteranceId id);
// What every engine does after discarding its queue. The stop state waits only when a
// discarded text has an end still to report.
void RecordSpeechStopped();
// What every engine does once closed: it hears no more ends, so none is awaited.
void RecordSpeechClosed();

// The checks before speaking: the message when speech is not available or switched off
// (false then). Otherwise opens speech through the engine when it is closed; true when it is
// open afterwards.
bool PrepareToSpeak(CSpeaker& engine);
// Opens the engine with the shared voice mode id and voice name, both updated in place.
int OpenWithSharedVoice(CSpeaker& opener);

// What the Speak of both engines does: the checks, the spoken substitutions, then SpeakRaw.
void SpeakWithSubstitutions(CSpeaker& engine, const std::string& text);
// Hands the pending speech text to the speech service as markup and empties it; counted, it
// is added to the utterance counter unless the service refuses it. The service's id, 0 when
// refused.
platform::UtteranceId QueuePendingText(bool counted);

// Shows a speech message through the installed handler.
void ShowSpeechMessage(int stringId);

// The installed Change Voice dialogs.
const VoiceDialogs& CurrentVoiceDialogs();

}  // namespace shell
