// What the student record asks of the user, answered with the record password dialogs, the
// talking messages and a save chooser for a record that has no file yet.
#pragma once

#include <QFont>
#include <functional>
#include <string>

#include "records/record_prompts.h"

namespace management {

class RecordDialogPrompts final : public records::RecordPrompts {
  public:
    int AskOwnerPassword(int promptId, const std::string& ownerName, std::string* entry) override;
    int AskNewPassword(int form, std::string* password, bool* noPassword) override;
    int AskPasswordVerify(std::string* entry) override;
    int ShowMessage(int stringId, int type) override;
    int ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                         int secondType) override;
    bool ChooseSavePath(std::string* path) override;
};

// The font the student's dialogs take: the program's standard display font.
QFont StudentDialogFont();

// The record files' chooser filter ("Dravimox 4.0 Files (*.dx4)").
std::string RecordFilterName();
std::string RecordFilterPattern();

}  // namespace management
