// Checks of how a dialog or form looks, for tests: what does not fit (a text whose lines need
// more height than its label has, a caption wider than its button, a control reaching out of
// the form), and grabs saved for a look into the folder DRAVIMOX_GRAB_DIR names.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace platform::testing {

// The visible direct children of form that do not fit, each as "<class> <ID> <what>".
std::vector<std::string> LayoutMisfits(QWidget& form);

// Saves a grab of the widget as NAME.png when DRAVIMOX_GRAB_DIR is set.
void SaveGrab(QWidget& widget, const std::string& name);

}  // namespace platform::testing
