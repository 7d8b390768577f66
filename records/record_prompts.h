// What the student record asks of the user: the owner password, a new password and its
// verification, talking messages by string ID, the disk-full report and the file name for a
// record that has none. The shell installs the real dialogs at start-up; without them every
// question is answered Cancel (so nothing is written or dropped on a guess); tests install
// ScriptedRecordPrompts.
#pragma once

#include <string>

namespace records {

// Dialogs the record runs.
inline constexpr int kIddRecordNewPassword = 24537;
inline constexpr int kIddRecordPassword = 24538;
inline constexpr int kIddRecordPasswordVerify = 24539;

// Texts the record shows.
inline constexpr int kIdsWrongPassword = 7108;        // "That password is incorrect. ..."
inline constexpr int kIdsPasswordMismatch = 7109;     // "That entry does not match ..."
inline constexpr int kIdsOwnerPasswordPrompt = 7110;  // "^0 is the owner of this ..."
inline constexpr int kIdsRecordNotUpdated = 7315;     // "... not been able to update ..."

// Message types.
inline constexpr int kMessageOk = 0;
inline constexpr int kMessageOkCancel = 1;
inline constexpr int kMessageYesNo = 4;
inline constexpr int kMessageGoBackExit = 24650;

// Dialog results.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;
inline constexpr int kResultGoBack = 25016;
inline constexpr int kResultExit = 25190;

// The form of the new-password dialog.
inline constexpr int kNewPasswordOkForm = 1;
inline constexpr int kNewPasswordWizardForm = 2;

class RecordPrompts {
  public:
    virtual ~RecordPrompts() = default;

    // The owner password dialog with the prompt text promptId, its "^0" the owner's name; the
    // entry starts empty. Returns kResultOk (with *entry) or kResultCancel.
    virtual int AskOwnerPassword(int promptId, const std::string& ownerName,
                                 std::string* entry) = 0;
    // The new-password dialog in form, preset with *password and *noPassword ("Don't require
    // password"); on kResultOk both hold what the user chose. Returns kResultOk, kResultCancel
    // or kResultGoBack (wizard form).
    virtual int AskNewPassword(int form, std::string* password, bool* noPassword) = 0;
    // The verification dialog with an empty entry: kResultOk (with *entry) or kResultCancel.
    virtual int AskPasswordVerify(std::string* entry) = 0;
    // A talking message of type with the text stringId; returns the dialog's result.
    virtual int ShowMessage(int stringId, int type) = 0;
    // The disk-full report naming the operation tag, with extraSteps further messages; returns
    // the result of the last dialog shown.
    virtual int ReportWriteError(int extraSteps, const std::string& tag, int firstType,
                                 int secondType) = 0;
    // The save dialog for a record without a file; false when the user cancels.
    virtual bool ChooseSavePath(std::string* path) = 0;
};

// No user to ask: every dialog is cancelled.
class UnattendedRecordPrompts : public RecordPrompts {
  public:
    int AskOwnerPassword(int, const std::string&, std::string*) override { return kResultCancel; }
    int AskNewPassword(int, std::string*, bool*) override { return kResultCancel; }
    int AskPasswordVerify(std::string*) override { return kResultCancel; }
    int ShowMessage(int, int) override { return kResultCancel; }
    int ReportWriteError(int, const std::string&, int, int) override { return kResultCancel; }
    bool ChooseSavePath(std::string*) override { return false; }
};

// The prompts in use (the unattended ones until others are installed).
RecordPrompts& CurrentRecordPrompts();
// Installs prompts (nullptr: the unattended ones again); returns the previous ones.
RecordPrompts* InstallRecordPrompts(RecordPrompts* prompts);

// Installs prompts for the life of a scope.
class ScopedRecordPrompts {
  public:
    explicit ScopedRecordPrompts(RecordPrompts* prompts)
        : m_previous(InstallRecordPrompts(prompts)) {}
    ~ScopedRecordPrompts() { InstallRecordPrompts(m_previous); }
    ScopedRecordPrompts(const ScopedRecordPrompts&) = delete;
    ScopedRecordPrompts& operator=(const ScopedRecordPrompts&) = delete;

  private:
    RecordPrompts* m_previous;
};

}  // namespace records
