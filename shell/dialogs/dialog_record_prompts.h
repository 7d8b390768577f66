// What the student record asks of the user, answered with the program's dialogs: its
// messages and the disk-full report are the talking message dialogs. The password dialogs
// and the file chooser for a record without a file belong to the record dialogs, which are
// not here yet; until they are, those questions are answered Cancel, so that nothing is
// written or dropped on a guess.
#pragma once

#include "records/record_prompts.h"

namespace shell {

class DialogRecordPrompts final : public records::UnattendedRecordPrompts {
  public:
    int ShowMessage(int stringId, int type) override;
    int ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                         int secondType) override;
};

}  // namespace shell
