// The system's own modal dialogs: plain message boxes, the file and folder choosers and the
// font chooser. All
// run through the modal hook (modal.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"

class QFont;
class QWidget;

namespace platform {

enum class MessageButtons { kOk, kOkCancel, kAbortRetryIgnore, kYesNoCancel, kYesNo, kRetryCancel };
enum class MessageIcon { kNone, kStop, kQuestion, kWarning, kInformation };

// A message box with the text (8-bit) and buttons; returns the result of the button chosen
// (kIdOk ... kIdNo). defaultButton is the position of the default button (1 to 3), in the
// order the buttons' name gives. Escape chooses Cancel, or OK in a box with OK alone; other
// boxes can only be answered by a button. An empty caption shows the program's name.
// Pending keyboard and mouse input is discarded first, so a key typed before the box opened
// cannot answer it.
int ShowMessageBox(std::string_view text, MessageButtons buttons = MessageButtons::kOk,
                   MessageIcon icon = MessageIcon::kNone, int defaultButton = 1,
                   std::string_view caption = {}, QWidget* parent = nullptr);

// One entry of a chooser's filter: its name ("Report files (*.txt)") and patterns ("*.txt",
// several separated by ";"). Patterns match either letter case of the name as given (both
// "*.dx4" and "*.DX4"), as the data folders may come from systems that ignore case.
struct FileFilter {
    std::string name;
    std::string pattern;
};

struct FileChoice {
    std::string caption;  // 8-bit
    std::vector<FileFilter> filters;
    std::string initialPath;    // a folder or file; native path
    std::string defaultSuffix;  // added to a saved name without one ("txt")
};

// The chosen path (native), or nullopt when the user cancelled.
std::optional<std::string> ChooseOpenFile(const FileChoice& choice, QWidget* parent = nullptr);
// Asks before replacing an existing file.
std::optional<std::string> ChooseSaveFile(const FileChoice& choice, QWidget* parent = nullptr);
std::optional<std::string> ChooseFolder(std::string_view caption, const std::string& initialPath,
                                        QWidget* parent = nullptr);

// The system's font chooser for screen fonts, offering underline and strike-out with the font
// and starting from initial. The chosen font, its height as a character height in pixels and
// its face under the name initial gives it when that is the face chosen; nullopt when the user
// cancelled.
std::optional<LogicalFont> ChooseFont(const LogicalFont& initial, QWidget* parent = nullptr);
// The font the font chooser shows for a font of the program (its size in points).
QFont FontChooserFontOf(const LogicalFont& font);

// The filter as the Qt choosers take it: "Report files (*.txt *.TXT)", entries joined by ";;".
std::string QtFilterOf(const std::vector<FileFilter>& filters);

}  // namespace platform
