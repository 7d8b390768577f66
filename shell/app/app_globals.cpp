/*
 * Keeps the start-up state in function-local statics, each built on first use and returned by
 * reference, so callers read and write it in place.
 */
#include "shell/app/app_globals.h"

namespace shell {

int& WindowClassRegistered() {
    static int registered = 0;
    return registered;
}

int& QuickTimeState() {
    static int state = 0;
    return state;
}

int& RecordOnCommandLine() {
    static int named = 0;
    return named;
}

VoiceModeId& SavedVoiceMode() {
    static VoiceModeId mode{};
    return mode;
}

std::string& SavedVoiceName() {
    static std::string name;
    return name;
}

}  // namespace shell
