// The two ways the passage indexes of every group are brought up to date with the user: Update
// All of a passage library (one kind, the management directory in use) and the update after
// a merge of management directories (both kinds, a given directory). Each asks whether new
// passages are to be made available, shows the processing notice while it works and reports
// the first failure.
#pragma once

#include <optional>
#include <string>

#include "records/passage_doc.h"

class QWidget;

namespace management {

// Update All of the library of the kind: nullopt when the user cancelled (nothing changed),
// else 0 or the failure's code. A class without an index gets one.
std::optional<int> UpdateAllIndexes(records::PassageKind kind, QWidget* parent);

// UpdateClassIndexes: skill-check indexes when skillChecks > 0, then typing-test indexes when
// typingTests > 0 and the first part succeeded, in managementFolder (ending in "/"). A class
// whose index cannot be read stops the update. 0 also after Cancel; else the failure's code.
int UpdateClassIndexes(QWidget* parent, const std::string& managementFolder, int skillChecks,
                       int typingTests);

}  // namespace management
