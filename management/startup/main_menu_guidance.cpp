/*
 * Chooses the guidance texts of the main menu and the note, if there is one, for automatic speech.
 * GuidanceStateOf derives a state from the dates in the student's record, and GuidanceFor turns
 * such a state and the speech settings into text ids; neither keeps anything between calls.
 */
#include "management/startup/main_menu_guidance.h"

#include "shell/speech/speaker.h"

namespace management {

namespace {

// The talking texts of the main menu.
constexpr int kMovieNote = 26206;
constexpr int kBeginWithPosture = 26207;
constexpr int kInfoButtonNote = 26208;
constexpr int kPostureDone = 26209;
constexpr int kSpeakNoteAfterPosture = 26210;
constexpr int kAllDone = 26211;
constexpr int kSkillCheckNote = 26212;
constexpr int kForumNote = 26213;
constexpr int kSpeakNoteAtStart = 26214;

}  // namespace

int GuidanceStateOf(int state, const records::CDravimoxDoc& doc) {
    if (state != 0) return state;
    // Posture comes first: a finger date without a posture date still gives 0.
    if (!doc.HasPostureDate()) return 0;
    return doc.HasFingerDate() ? 2 : 1;
}

MainMenuGuidance GuidanceFor(int state, bool speechAvailable, int speechMode) {
    const bool automatic = speechAvailable && speechMode == shell::kSpeechModeAutomatic;
    MainMenuGuidance guidance;
    switch (state) {
        case 0:
            guidance.shown = {kMovieNote, kBeginWithPosture, kInfoButtonNote};
            // Unlike in state 1, this note is left out when speech is unavailable or off.
            if (speechAvailable && speechMode > shell::kSpeechModeOff) {
                guidance.shown.push_back(kSpeakNoteAtStart);
                if (automatic) guidance.automaticSpeechNote = kSpeakNoteAtStart;
            }
            break;
        case 1:
            // The note on speech shows whatever speech can do.
            guidance.shown = {kPostureDone, kSpeakNoteAfterPosture};
            if (automatic) guidance.automaticSpeechNote = kSpeakNoteAfterPosture;
            break;
        // Takes 2 and any other value.
        default:
            guidance.shown = {kAllDone, kSkillCheckNote, kForumNote};
            break;
    }
    return guidance;
}

}  // namespace management
