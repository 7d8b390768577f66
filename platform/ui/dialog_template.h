// Dialog resources: a dialog's size, caption, font and controls in dialog units, kept as
// constexpr tables and found by resource ID.
#pragma once

#include <span>
#include <string_view>

namespace platform {

enum class ControlKind {
    kPushButton,
    kDefPushButton,  // the button Enter presses
    kCheckBox,
    kRadioButton,
    kGroupBox,
    kStatic,
    kEdit,
    kListBox,
    kComboBox,
    kCheckList,  // a list whose lines have check boxes
    kListView,
    kScrollBar,
};

// Style flags of a control; each kind reads the ones that apply to it.
enum ControlStyle : unsigned {
    kStyleHidden = 1u << 0,           // created hidden
    kStyleDisabled = 1u << 1,         // created disabled
    kStyleGroup = 1u << 2,            // radio button: starts a new group
    kStyleCenter = 1u << 3,           // static: centred text
    kStyleRight = 1u << 4,            // static: right-aligned text
    kStyleNoPrefix = 1u << 5,         // static: "&" is shown, not taken as a mnemonic
    kStylePassword = 1u << 6,         // edit: characters shown masked
    kStyleMultiLine = 1u << 7,        // edit: several lines
    kStyleReadOnly = 1u << 8,         // edit
    kStyleUpperCase = 1u << 9,        // edit: letters become capitals as they are typed
    kStyleNumber = 1u << 10,          // edit: digits only
    kStyleSorted = 1u << 11,          // list, check list, combo box: lines kept in order
    kStyleMultiSelect = 1u << 12,     // list: a click toggles a line's selection
    kStyleExtendedSelect = 1u << 13,  // list: Shift and Ctrl extend the selection
    kStyleNotify = 1u << 14,  // list, check list, list view: report selection and double clicks
    kStyleDropDownList = 1u << 15,  // combo box: choose from the list only (no typing)
    kStyleVertical = 1u << 16,      // scroll bar: vertical (else horizontal)
};

// One control. The rectangle is in dialog units; for a combo box the height is that of its
// dropped list, as in the resources, and the box itself takes its natural height. limit is
// an edit box's maximum number of characters (0: none). Texts are 8-bit.
struct ControlTemplate {
    ControlKind kind = ControlKind::kStatic;
    int id = 0;
    std::string_view text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    unsigned style = 0;
    int limit = 0;
};

enum DialogStyle : unsigned {
    kDialogCaption = 1u << 0,     // a title bar with the caption
    kDialogSystemMenu = 1u << 1,  // a close button in the title bar
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    std::string_view fontFace;  // as the program names it ("MS Sans Serif"); see font.h
    int fontPoints = 8;
    int width = 0;  // dialog units
    int height = 0;
    unsigned style = 0;
    std::span<const ControlTemplate> controls;
};

// Registers a template under its ID; the table must outlive the program (a static table).
// Returns false, keeping the first, when the ID is taken. Templates are registered from a
// start-up function rather than by static initialisers, which a static library would drop.
bool RegisterDialogTemplate(const DialogTemplate& dialog);
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace platform
