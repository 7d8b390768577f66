// The values the lesson screens share beside the activity state: the keys of the lesson in
// progress, the remedial drill handed between the sentences and the lesson screen, and the
// spoken hints of the drill on display. Plain values of the one user-interface thread; no Qt.
#pragma once

#include <string>

namespace instruction {

extern std::string g_lessonKeys;        // the keys the lesson introduces, one step each
extern std::string g_learnedKeys;       // the keys of every earlier lesson, run together
extern std::string g_troubleDrill;      // letter pairs run together; may end in "*"
extern unsigned char g_lessonFinished;  // the lesson screen's remedial page shows its end
extern unsigned char g_offerWarmUp;     // the warm-up is offered once while it is 1
extern int g_homeKeyIndex;              // 0-8: the home-row key the letter introduction teaches
extern std::string g_repeatText;        // spoken again after a wrong key
extern std::string g_spelledText;       // the current practice word spelled out
extern std::string g_nextKeyText;       // the next one or two keys of a line, as spoken
extern int g_morePracticeRepeats;       // remedial cycles run so far in this lesson
extern int g_morePracticeMaxRepeats;    // remedial cycles allowed

// What the first screen does for the next user: no remedial cycle counted, no lesson
// finished, the warm-up offered again. The keys and the drill are left as they are.
void ResetLessonState();

}  // namespace instruction
