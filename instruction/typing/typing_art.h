// The pictures of the typing-run screens, their choice screens and report pages, drawn in code
// in the program's colours: the navigation faces (Next, Back, more information, tips), the
// print, try-again and exit faces of the report pages, the two faces of the typed-text
// switch, the Riziza Duvov title in its two forms and the get-ready picture of hands over the
// home row.
#pragma once

#include <QSize>

#include "instruction/common/instruction_art.h"

namespace instruction {

// Button faces by name (name + "U" and name + "D"); the navigation faces and sizes are
// the shared ones of instruction_art.h.
inline constexpr const char* kPrintFaces = "IDB_PRINTRESULT";
inline constexpr const char* kAgainFaces = "IDB_TRYAGAIN";
inline constexpr const char* kExitFaces = "IDB_EXITMODULE";
inline constexpr const char* kTypedTextShownFaces = "IDB_TYPEDTEXTON";
inline constexpr const char* kTypedTextHiddenFaces = "IDB_TYPEDTEXTOFF";
inline constexpr const char* kForumTitleFaces = "IDB_FORUMTITLE";
inline constexpr const char* kForumTitleSecondFaces = "IDB_FORUMTITLE2";
inline constexpr const char* kSkillTitleFaces = "IDB_SKILLTITLE";
inline constexpr const char* kSkillTitleSecondFaces = "IDB_SKILLTITLE2";
// The get-ready picture.
inline constexpr int kGetReadyPicture = 669;

// Their sizes, which the layout tables give their rows.
inline constexpr QSize kGetReadySize(120, 96);

// Registers the pictures. The navigation faces are shared with the other instruction screens:
// one registered before is kept.
void RegisterTypingPictures();

}  // namespace instruction
