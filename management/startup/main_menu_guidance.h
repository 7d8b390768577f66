// The guidance the main menu gives: which of its talking texts show for how far the student
// has come (0 posture not done, 1 posture done, 2 posture and fingers done) and whether a note
// on speech shows, under automatic speech saying so.
#pragma once

#include <vector>

#include "records/dravimox_doc.h"

namespace management {

// The guidance state: the one given when it is not 0, else the record's.
int GuidanceStateOf(int state, const records::CDravimoxDoc& doc);

struct MainMenuGuidance {
    std::vector<int> shown;  // the texts 26206 to 26214 that show
    // The speech note whose texts become the automatic-speech note; 0 for none.
    int automaticSpeechNote = 0;
};
MainMenuGuidance GuidanceFor(int state, bool speechAvailable, int speechMode);

}  // namespace management
