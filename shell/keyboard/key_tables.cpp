/*
 * Maps characters to key table rows, and display settings to picture ids.
 */
#include "shell/keyboard/key_tables.h"

namespace shell::keyboard {

// Case matters: 'A' gives 0, but 'a' gives -1.
int KeyIndexRow(char character) {
    const size_t at = kKeyIndex.find(character);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// With all three false, 39 - 1 - 2 - 5 = 31; no combination gives 35.
int KeyboardPictureId(bool keyNames, bool colourCodes, bool largeScreen) {
    return kKeyboardPictureLarge - (keyNames ? 0 : 1) - (colourCodes ? 0 : 2) -
           (largeScreen ? 0 : 5);
}

// Both false gives 352, just past the mask's 351.
int EnterFaceId(bool keyNames, bool colourCodes) {
    return kEnterFaceFull - (keyNames ? 0 : 1) - (colourCodes ? 0 : 2);
}

}  // namespace shell::keyboard
