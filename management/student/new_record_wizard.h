// The new-record wizard: the name, password, challenge level and finish pages one after the
// other with Next, Back and Cancel, then the new record file ("FILE" + number + ".DX4") in the
// current class folder. In practice mode it asks only the name and the level and writes no
// file.
#pragma once

#include <functional>
#include <string>

#include "records/dravimox_doc.h"

namespace management {

// True when the name (first name, a blank, last name) is already on the student list shown.
using StudentNameCheck = std::function<bool(const std::string& displayName)>;

enum class WizardOutcome {
    kCompleted,  // the record is filled (and written, unless in practice mode)
    kEnded,      // cancelled, or a write failed; nothing is left on disk
};

// Runs the wizard over the document, whose names (empty, or those of an imported record) the
// first page starts with. On kCompleted the caller takes the record's names as the student's
// display name and goes to the main menu.
WizardOutcome RunNewRecordWizard(records::CDravimoxDoc& doc, const StudentNameCheck& nameUsed);

}  // namespace management
