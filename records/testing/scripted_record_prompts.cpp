/*
 * Plays back a queue of prepared answers to code that asks for passwords, message choices and save
 * paths. The chaining calls append to m_answers; each overridden prompt turns its arguments into a
 * transcript line and passes it with its kind to Next, which hands out the front answer. The
 * script must be queued in the order the prompts will come.
 */
#include "records/testing/scripted_record_prompts.h"

#include <utility>

namespace records {

ScriptedRecordPrompts& ScriptedRecordPrompts::Add(Answer answer) {
    m_answers.push_back(std::move(answer));
    return *this;
}

ScriptedRecordPrompts& ScriptedRecordPrompts::OwnerPassword(std::string entry, int result) {
    return Add({Kind::kOwnerPassword, result, std::move(entry)});
}

ScriptedRecordPrompts& ScriptedRecordPrompts::NewPassword(std::string password, bool noPassword,
                                                          int result) {
    return Add({Kind::kNewPassword, result, std::move(password), noPassword});
}

ScriptedRecordPrompts& ScriptedRecordPrompts::Verify(std::string entry, int result) {
    return Add({Kind::kVerify, result, std::move(entry)});
}

ScriptedRecordPrompts& ScriptedRecordPrompts::Message(int result) {
    return Add({Kind::kMessage, result, {}});
}

ScriptedRecordPrompts& ScriptedRecordPrompts::WriteError(int result) {
    return Add({Kind::kWriteError, result, {}});
}

ScriptedRecordPrompts& ScriptedRecordPrompts::SavePath(std::string path) {
    return Add({Kind::kSavePath, kResultOk, std::move(path)});
}

// The line is recorded before the check, so an unexpected prompt shows in the transcript too. An
// answer of another kind stays at the front: with a Message queued, a verify prompt gets Cancel
// and the Message still waits.
ScriptedRecordPrompts::Answer ScriptedRecordPrompts::Next(Kind kind, std::string shown) {
    m_transcript.push_back(std::move(shown));
    if (m_answers.empty() || m_answers.front().kind != kind) {
        ++m_unexpected;
        return {kind, kResultCancel, {}};
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

// The text is copied out on OK alone, so a script can pair typed text with a Cancel and the
// caller's string stays as it was.
int ScriptedRecordPrompts::AskOwnerPassword(int promptId, const std::string& ownerName,
                                            std::string* entry) {
    const Answer answer =
        Next(Kind::kOwnerPassword, "owner " + std::to_string(promptId) + " " + ownerName);
    if (answer.result == kResultOk) *entry = answer.text;
    return answer.result;
}

// Both pointers are read for the transcript before an answer is fetched, so the caller must set
// the presets first.
int ScriptedRecordPrompts::AskNewPassword(int form, std::string* password, bool* noPassword) {
    const Answer answer =
        Next(Kind::kNewPassword, "new " + std::to_string(form) + " preset '" + *password + "' no " +
                                     (*noPassword ? "1" : "0"));
    if (answer.result == kResultOk) {
        *password = answer.text;
        *noPassword = answer.noPassword;
    }
    return answer.result;
}

int ScriptedRecordPrompts::AskPasswordVerify(std::string* entry) {
    const Answer answer = Next(Kind::kVerify, "verify");
    if (answer.result == kResultOk) *entry = answer.text;
    return answer.result;
}

int ScriptedRecordPrompts::ShowMessage(int stringId, int type) {
    return Next(Kind::kMessage, "message " + std::to_string(stringId) + " " + std::to_string(type))
        .result;
}

int ScriptedRecordPrompts::ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                                            int secondType) {
    return Next(Kind::kWriteError, "write error " + std::to_string(extraSteps) + " '" + tag + "' " +
                                       std::to_string(firstType) + " " + std::to_string(secondType))
        .result;
}

bool ScriptedRecordPrompts::ChooseSavePath(std::string* path) {
    const Answer answer = Next(Kind::kSavePath, "save path");
    // The result is not looked at: an empty scripted path and the Cancel from Next both carry
    // empty text, and either leaves *path unchanged.
    if (answer.text.empty()) return false;
    *path = answer.text;
    return true;
}

}  // namespace records
