// The title pictures of the finger screens, in the style of every instruction title: "Fingers"
// with a hand and "Finger Names" with the home keys, each with its brighter second form.
#pragma once

namespace instruction {

inline constexpr const char* kFingersTitleFaces = "IDB_FINGERSTITLE";
inline constexpr const char* kFingersTitleSecondFaces = "IDB_FINGERSTITLE2";
inline constexpr const char* kFingerNamesTitleFaces = "IDB_FINGERNAMESTITLE";
inline constexpr const char* kFingerNamesTitleSecondFaces = "IDB_FINGERNAMESTITLE2";

// Registers both titles. Safe to call more than once.
void RegisterFingerPictures();

}  // namespace instruction
