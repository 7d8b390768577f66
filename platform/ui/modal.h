// The one way modal user interface runs: every modal dialog, message box and file or folder
// chooser goes through RunModal, which first asks an installable hook. Tests install a
// script that answers (and records what was shown); without a hook the real modal loop runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/font.h"

class QWidget;

namespace platform {

// Dialog and message box results.
enum DialogResult : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7,
};

enum class ModalKind { kDialog, kMessageBox, kOpenFile, kSaveFile, kChooseFolder, kChooseFont };

// What is about to be shown. Texts are 8-bit.
struct ModalRequest {
    ModalKind kind = ModalKind::kDialog;
    int dialogId = 0;                // the dialog's resource ID; 0 for the others
    std::string caption;             // title bar text
    std::vector<std::string> texts;  // message text, or a dialog's static texts in order
    // The dialog, message box or font chooser, built and filled; null for the file choosers.
    QWidget* widget = nullptr;
    std::string filter;       // choosers: the file filter as given
    std::string initialPath;  // choosers: the folder or file offered first
    LogicalFont font;         // the font chooser: the font offered first
};

struct ModalAnswer {
    int result = kIdCancel;  // the dialog or button result
    std::string path;        // choosers: the chosen path; empty when cancelled
};

class ModalHook {
  public:
    virtual ~ModalHook() = default;
    // Answers the request instead of the real modal loop. A hook that acts on the dialog
    // (types into its controls, presses a button) reports the result the dialog ended with.
    virtual ModalAnswer Answer(const ModalRequest& request) = 0;
};

// Installs the hook (null removes it) and returns the one it replaces. The caller keeps
// ownership.
ModalHook* InstallModalHook(ModalHook* hook);
ModalHook* CurrentModalHook();

// Runs a modal request: the hook answers when one is installed, otherwise realLoop runs.
ModalAnswer RunModal(const ModalRequest& request, const std::function<ModalAnswer()>& realLoop);

}  // namespace platform
