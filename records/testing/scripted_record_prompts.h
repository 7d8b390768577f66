// Record prompts for tests: the answers are scripted in the order the prompts are expected, and
// every prompt shown is written to a transcript ("owner 7110 Ann Lee", "message 7108 0", ...).
// A prompt with no answer left, or whose next answer is for another prompt, is answered Cancel
// and counted as unexpected, so a wrong sequence ends instead of looping.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "records/record_prompts.h"

namespace records {

class ScriptedRecordPrompts : public RecordPrompts {
  public:
    enum class Kind { kOwnerPassword, kNewPassword, kVerify, kMessage, kWriteError, kSavePath };

    ScriptedRecordPrompts& OwnerPassword(std::string entry, int result = kResultOk);
    ScriptedRecordPrompts& NewPassword(std::string password, bool noPassword = false,
                                       int result = kResultOk);
    ScriptedRecordPrompts& Verify(std::string entry, int result = kResultOk);
    ScriptedRecordPrompts& Message(int result);
    ScriptedRecordPrompts& WriteError(int result);
    // An empty path cancels the save dialog.
    ScriptedRecordPrompts& SavePath(std::string path);

    // What was shown, in order.
    const std::vector<std::string>& Transcript() const { return m_transcript; }
    int Unexpected() const { return m_unexpected; }
    // Answers not used yet.
    size_t Pending() const { return m_answers.size(); }

    int AskOwnerPassword(int promptId, const std::string& ownerName, std::string* entry) override;
    int AskNewPassword(int form, std::string* password, bool* noPassword) override;
    int AskPasswordVerify(std::string* entry) override;
    int ShowMessage(int stringId, int type) override;
    int ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                         int secondType) override;
    bool ChooseSavePath(std::string* path) override;

  private:
    struct Answer {
        Kind kind;
        int result = kResultOk;
        std::string text;
        bool noPassword = false;
    };
    ScriptedRecordPrompts& Add(Answer answer);
    // The next answer when it is of kind; otherwise a Cancel, counted as unexpected.
    Answer Next(Kind kind, std::string shown);

    std::deque<Answer> m_answers;
    std::vector<std::string> m_transcript;
    int m_unexpected = 0;
};

}  // namespace records
