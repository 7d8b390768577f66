// Bringing the passage indexes of every group in a management folder into line with its
// passage folder: the general index (students without a class) and each class's own. Each
// index then lists exactly the passages of the folder; a passage it listed before under the
// same file name (letter case ignored) and title keeps its availability mark, every other one
// gets the make-available choice. No user interface.
#pragma once

#include <string>

#include "records/passage_doc.h"

namespace management {

// Make-available choices.
inline constexpr int kDontMakeAvailable = 0;
inline constexpr int kMakeAvailable = 1;

// g_makeAvailableChoice: the choice last made in an index update dialog (1 at start).
int& MakeAvailableChoice();

// What the update does with a class whose stored index cannot be read (missing or damaged).
enum class UnreadableClassIndex {
    kRefreshAsEmpty,  // the class gets an index of the folder's passages, marks = the choice
    kFail,            // the update stops at that class
};

struct IndexUpdateFailure {
    int code = 0;       // 112 disk full, the system code, or -1 when the passages could not be read
    std::string label;  // the general label, or class name + " [" + class file + "]"
};

// The label of the general index: " [General]".
std::string GeneralIndexLabel();
std::string ClassIndexLabel(const std::string& className, const std::string& classFile);

// Refreshes the kind's indexes in managementFolder (ending in "/"): the general index first,
// then each class, in the order of the class files' names; class files whose names cannot
// name a class folder are passed over. Stops at the first failure, leaving the targets after
// it untouched: 0, or the failure's code with its label in failure. A passage folder that
// cannot be read replaces no index (the general label is given).
int UpdateIndexesOfKind(records::PassageKind kind, const std::string& managementFolder, int choice,
                        UnreadableClassIndex unreadable, IndexUpdateFailure& failure);

}  // namespace management
