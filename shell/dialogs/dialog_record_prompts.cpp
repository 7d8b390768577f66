/*
 * Forwards each call unchanged to the free function of the same name; the shell:: qualifier keeps
 * a member from calling itself.
 */
#include "shell/dialogs/dialog_record_prompts.h"

#include "shell/dialogs/message_dialogs.h"

namespace shell {

int DialogRecordPrompts::ShowMessage(int stringId, int type) {
    return shell::ShowMessage(stringId, type);
}

int DialogRecordPrompts::ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                                          int secondType) {
    return shell::ReportWriteError(extraSteps, tag, firstType, secondType);
}

}  // namespace shell
