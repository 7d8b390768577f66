/*
 * Checks how a student record opens, asks for passwords, saves and closes, using scripted prompts
 * for the user and real files in a scratch folder. A test sets the password, automatic saving or
 * practice settings, queues the user's answers, then calls the document. The prompts log each
 * question, and that transcript is compared with the exact sequence expected. Files are compared
 * byte for byte or loaded into a second document, so what the first one holds in memory cannot
 * hide what reached the disk. Settings, practice mode and installed prompts live outside the
 * document, so they must be in place before the call they affect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/filesystem.h"
#include "records/dravimox_doc.h"
#include "records/record_session.h"
#include "records/side_file.h"
#include "student_record_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::ReadFile;
using testing::ResultAt;
using Transcript = std::vector<std::string>;

// A record whose saves fail with a given error before anything is written.
class FailingSaveDoc : public CDravimoxDoc {
  public:
    explicit FailingSaveDoc(platform::FileError failure) : m_failure(failure) {}
    // Replaces the point where the document obtains its file, so SaveModified runs its real
    // failure handling with an error the test picks.
    std::unique_ptr<CSafeSaveFile> GetFile(const std::string& path, unsigned flags,
                                           platform::FileError* error) override {
        // Only opens for writing fail; a read still goes to the base class.
        if (platform::WantsWrite(flags)) {
            *error = m_failure;
            // The null pointer goes together with the error filled in above; a default-constructed
            // error gives a failure that names no cause.
            return nullptr;
        }
        return CDravimoxDoc::GetFile(path, flags, error);
    }

  private:
    platform::FileError m_failure;
};

// Holds the state the tests share. Settings are changed through the helpers below, and m_prompts
// answers unless a test installs prompts of its own for one round of a loop.
class StudentRecordOpenSave : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return m_folder / name; }

    // Writes a record of Ann Lee with the password given (none when empty).
    std::string WriteRecord(const std::string& name, const std::string& password) {
        // A separate document does the writing, so the one under test learns about the record from
        // the file alone.
        CDravimoxDoc doc;
        doc.m_firstName = "Ann";
        doc.m_lastName = "Lee";
        doc.m_password = password;
        // The flag has to agree with the password: 1 for an empty one, 0 otherwise.
        doc.m_noPassword = password.empty() ? 1 : 0;
        EXPECT_EQ(doc.SaveRecord(Path(name)), 0);
        return Path(name);
    }

    // The values used here are 0 for no passwords, 1 for optional and 2 for required.
    void SetPasswords(int setting) { CurrentSettings().m_values.passwords[0] = setting; }
    void SetAutoSave(bool on) { CurrentSettings().m_values.autoSave[0] = on ? 1 : 0; }

    testing::StudentRecordState m_state;
    // Refers into m_state, which must therefore stay declared before it.
    ScriptedRecordPrompts& m_prompts = m_state.prompts;
    testing::ScratchFolder m_folder;
};

// The expected transcripts fix both the number of questions and their order, so an extra or
// missing prompt fails even when the record opens as it should.
TEST_F(StudentRecordOpenSave, OwnerPasswordIgnoresLetterCaseAndAsksAgainWhenWrong) {
    struct Case {
        const char* stored;
        std::function<void(ScriptedRecordPrompts&)> script;
        bool opens;
        Transcript shown;
    };
    const std::string kAsk = "owner 7110 Ann Lee";
    const std::string kWrong = "message 7108 0";
    // The last row types the right password but cancels: the result of the dialog outranks its
    // text, and the record stays closed.
    const Case kCases[] = {
        {"Tulip", [](auto& p) { p.OwnerPassword("tulip"); }, true, {kAsk}},
        {"tulip", [](auto& p) { p.OwnerPassword("TULIP"); }, true, {kAsk}},
        {"Tulip",
         [](auto& p) {
             // Neither "rose" nor the empty answer matches "Tulip", so each draws message 7108 and
             // another question; "tULIP" then matches. That makes three questions and two
             // messages, and shows that an empty answer is a wrong password, not a cancel.
             p.OwnerPassword("rose").Message(kResultOk).OwnerPassword("").Message(kResultOk);
             p.OwnerPassword("tULIP");
         },
         true,
         {kAsk, kWrong, kAsk, kWrong, kAsk}},
        {"Tulip",
         [](auto& p) {
             // Cancelling the second question ends the open without another message, hence ask,
             // wrong, ask.
             p.OwnerPassword("rose").Message(kResultOk).OwnerPassword("", kResultCancel);
         },
         false,
         {kAsk, kWrong, kAsk}},
        {"Tulip", [](auto& p) { p.OwnerPassword("Tulip", kResultCancel); }, false, {kAsk}},
    };
    SetPasswords(1);
    for (const Case& c : kCases) {
        const std::string path = WriteRecord("r.DX4", c.stored);
        // Fresh prompts for each row keep one round's transcript and leftover answers out of the
        // next.
        ScriptedRecordPrompts prompts;
        ScopedRecordPrompts scope(&prompts);
        c.script(prompts);
        CDravimoxDoc doc;
        EXPECT_EQ(doc.OnOpenDocument(path), c.opens) << c.stored;
        EXPECT_EQ(doc.IsRecordOpen(), c.opens);
        EXPECT_EQ(doc.FollowsSettingsInForce(), c.opens);
        EXPECT_EQ(prompts.Transcript(), c.shown) << c.stored;
        EXPECT_EQ(prompts.Unexpected(), 0);
        // No answer may be left over: a pending one would mean that a question the script expected
        // was never put.
        EXPECT_EQ(prompts.Pending(), 0u);
    }
}

TEST_F(StudentRecordOpenSave, RecordsOpenWithoutAPromptWhenNoneIsDue) {
    struct Case {
        const char* what;
        int passwords;
        const char* stored;
        bool skip;
        const char* passwordAfter;
    };
    // The second and third rows show that the opener's authorisation suppresses both the owner's
    // question and the demand to choose a password, even where passwords are required.
    const Case kCases[] = {
        {"optional, record without one", 1, "", false, ""},
        {"required, opener authorised it", 2, "Tulip", true, "Tulip"},
        {"required, none, opener authorised it", 2, "", true, ""},
        {"optional, opener authorised it", 1, "Tulip", true, "Tulip"},
        {"no passwords: the record loses its own", 0, "Tulip", false, ""},
    };
    for (const Case& c : kCases) {
        SetPasswords(c.passwords);
        const std::string path = WriteRecord("r.DX4", c.stored);
        // The flag outlives the document, so it is set just before the open and cleared right
        // after it.
        SetSkipOwnerPassword(c.skip);
        CDravimoxDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(path)) << c.what;
        SetSkipOwnerPassword(false);
        EXPECT_TRUE(m_prompts.Transcript().empty()) << c.what;
        // Holds for the last row too: dropping the stored password on opening does not count as a
        // change to be saved.
        EXPECT_FALSE(doc.IsModified()) << c.what;
        // Saving explicitly and loading again shows which password the opened document held. In
        // the last row "Tulip" goes in and an empty password comes out.
        ASSERT_EQ(doc.SaveRecord(path), 0);
        CDravimoxDoc check;
        ASSERT_EQ(check.LoadRecord(path), 0);
        EXPECT_EQ(check.m_password, c.passwordAfter) << c.what;
    }
}

TEST_F(StudentRecordOpenSave, RequiredPasswordsMakeTheStudentChooseOne) {
    for (bool autoSave : {true, false}) {
        SetPasswords(2);
        SetAutoSave(autoSave);
        const std::string path = WriteRecord("r.DX4", "");
        const std::string before = ReadFile(path);
        ScriptedRecordPrompts prompts;
        ScopedRecordPrompts scope(&prompts);
        // "abce" does not repeat "abcd", so message 7109 appears and the procedure starts over
        // from the new password, not from the verification.
        prompts.NewPassword("abcd").Verify("abce").Message(kResultOk);
        // Verification ignores letter case, so "ABCD" confirms "abcd"; the checks below show that
        // the first spelling is the one kept.
        prompts.NewPassword("abcd").Verify("ABCD");
        CDravimoxDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        EXPECT_EQ(prompts.Transcript(),
                  (Transcript{"new 1 preset '' no 0", "verify", "message 7109 0",
                              "new 1 preset '' no 0", "verify"}));
        EXPECT_EQ(doc.m_password, "abcd");
        EXPECT_EQ(doc.m_noPassword, 0);
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(doc.IsModified(), !autoSave) << "saved at once only under automatic saving";
        const std::string after = ReadFile(path);
        EXPECT_EQ(after.find("<PASSWORD>abcd\r\n") != std::string::npos, autoSave);
        if (!autoSave) {
            // Without automatic saving the new password exists only in memory, and the modified
            // flag is what gets it saved later.
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(StudentRecordOpenSave, RequiredPasswordRefusedFailsTheOpen) {
    SetPasswords(2);
    const std::string path = WriteRecord("r.DX4", "");
    // Cancelling the choice refuses the record as a whole: it is not left open without a password,
    // nor marked as changed.
    m_prompts.NewPassword("", false, kResultCancel);
    CDravimoxDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_FALSE(doc.IsRecordOpen());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(StudentRecordOpenSave, NewPasswordProcedure) {
    struct Case {
        const char* what;
        std::function<void(ScriptedRecordPrompts&)> script;
        int result;
        const char* password;
        int noPassword;
        Transcript shown;
    };
    // Each row starts from the password "Tulip". Retyping it as "TULIP" needs no verification and
    // keeps the old spelling, while "rose" must be verified. Cancel and Go back leave both the
    // password and its flag untouched.
    const Case kCases[] = {
        {"declined",
         [](auto& p) { p.NewPassword("", true); },
         kResultOk,
         "",
         1,
         {"new 1 preset 'Tulip' no 0"}},
        {"the same password in other letters",
         [](auto& p) { p.NewPassword("TULIP"); },
         kResultOk,
         "Tulip",
         0,
         {"new 1 preset 'Tulip' no 0"}},
        {"verified",
         [](auto& p) { p.NewPassword("rose").Verify("ROSE"); },
         kResultOk,
         "rose",
         0,
         {"new 1 preset 'Tulip' no 0", "verify"}},
        {"verification cancelled, then cancelled",
         [](auto& p) { p.NewPassword("rose").Verify("", kResultCancel).NewPassword("", false, 2); },
         kResultCancel,
         "Tulip",
         0,
         {"new 1 preset 'Tulip' no 0", "verify", "new 1 preset 'Tulip' no 0"}},
        {"back in the wizard",
         [](auto& p) { p.NewPassword("", false, kResultGoBack); },
         kResultGoBack,
         "Tulip",
         0,
         {"new 1 preset 'Tulip' no 0"}},
    };
    for (const Case& c : kCases) {
        ScriptedRecordPrompts prompts;
        ScopedRecordPrompts scope(&prompts);
        c.script(prompts);
        CDravimoxDoc doc;
        // Set directly, without a file; it is also the preset that the prompts report in each
        // transcript.
        doc.m_password = "Tulip";
        EXPECT_EQ(doc.EnterNewPassword(kNewPasswordOkForm), c.result) << c.what;
        EXPECT_EQ(doc.m_password, c.password) << c.what;
        EXPECT_EQ(doc.m_noPassword, c.noPassword) << c.what;
        EXPECT_EQ(prompts.Transcript(), c.shown) << c.what;
        EXPECT_EQ(prompts.Pending(), 0u) << c.what;
    }
}

TEST_F(StudentRecordOpenSave, EmptyRecordFileNeverOpens) {
    testing::WriteFile(Path("empty.DX4"), "");
    CDravimoxDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(Path("empty.DX4")));
    // The empty file is refused before any question is put to the user.
    EXPECT_TRUE(m_prompts.Transcript().empty());
    EXPECT_FALSE(doc.OnOpenDocument(Path("missing.DX4")));
    EXPECT_EQ(doc.GetLastFileError(), static_cast<int>(platform::FileCause::kFileNotFound));
}

TEST_F(StudentRecordOpenSave, SavesAutomaticallyOnlyWhenItShould) {
    struct Case {
        const char* what;
        bool autoSave;
        bool openedForStudent;  // else read by LoadRecord, as management does
        bool practice;
        bool written;
        bool modified;
    };
    // Written and modified are separate results: a change that is not saved stays marked as
    // modified, except in practice mode, where it is neither written nor marked.
    const Case kCases[] = {
        {"automatic saving on", true, true, false, true, false},
        {"automatic saving off", false, true, false, false, true},
        {"record not open for its student", true, false, false, false, true},
        {"practice mode", true, true, true, false, false},
    };
    SetPasswords(1);
    for (const Case& c : kCases) {
        SetAutoSave(c.autoSave);
        const std::string path = WriteRecord("FILE1000.DX4", "");
        // A save over the previous round's file can leave a side file; removing it lets the check
        // after reading show that reading creates none.
        platform::RemoveFile(MakeSideFileName(path));
        const std::string before = ReadFile(path);
        // Practice mode must come after WriteRecord, since saves write nothing while it is on.
        SetPracticeMode(c.practice);
        CDravimoxDoc doc;
        if (c.openedForStudent) {
            ASSERT_TRUE(doc.OnOpenDocument(path)) << c.what;
        } else {
            ASSERT_EQ(doc.LoadRecord(path), 0) << c.what;
        }
        // Gives the document a path however it was read, so a missing path cannot be the reason
        // that nothing is saved.
        doc.SetPathName(path);
        EXPECT_EQ(ReadFile(path), before) << c.what << ": reading never writes";
        EXPECT_FALSE(Exists(MakeSideFileName(path))) << c.what;

        // Adding a result is the change that sets off automatic saving; the test itself calls no
        // save.
        doc.AddTypingTestResult(ResultAt(95, 30));
        SetPracticeMode(false);
        EXPECT_EQ(ReadFile(path) != before, c.written) << c.what;
        EXPECT_EQ(doc.IsModified(), c.modified) << c.what;
        CDravimoxDoc check;
        ASSERT_EQ(check.LoadRecord(path), 0);
        // The count on disk separates a real save from any other change to the bytes: 1 if the
        // result was written, otherwise 0.
        EXPECT_EQ(check.GetTypingTestCount(), c.written ? 1 : 0) << c.what;
    }
}

TEST_F(StudentRecordOpenSave, SaveDropsThePreviousVersionOutsideTheManagementFolder) {
    ASSERT_TRUE(platform::CreateDirectories(m_folder / "DMOXMGMT/ROOM1"));
    for (const std::string& path : {Path("FILE1000.DX4"), Path("DMOXMGMT/ROOM1/FILE1000.DX4")}) {
        CDravimoxDoc doc;
        doc.m_firstName = "First";
        // The first save has no earlier version to set aside; the second one does, and decides
        // whether a side file remains.
        ASSERT_TRUE(doc.OnSaveDocument(path));
        doc.m_firstName = "Second";
        ASSERT_TRUE(doc.OnSaveDocument(path));
        const bool managed = path.find("DMOXMGMT") != std::string::npos;
        // Only the path under DMOXMGMT keeps the previous version beside the record.
        EXPECT_EQ(Exists(MakeSideFileName(path)), managed) << path;
        CDravimoxDoc check;
        ASSERT_EQ(check.LoadRecord(path), 0);
        EXPECT_EQ(check.m_firstName, "Second");
    }
}

TEST_F(StudentRecordOpenSave, PracticeModeWritesNothingAndReportsSuccess) {
    SetPracticeMode(true);
    CDravimoxDoc doc;
    EXPECT_TRUE(doc.OnSaveDocument(Path("FILE1000.DX4")));
    EXPECT_FALSE(Exists(Path("FILE1000.DX4")));
    doc.SetModifiedFlag();
    // Practice mode ignores the request to mark the record, so closing finds nothing to save and
    // succeeds.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.SaveModified());
}

TEST_F(StudentRecordOpenSave, ClosingAfterAFailedSaveTellsTheUserAndKeepsTheChanges) {
    using platform::FileCause;
    struct Case {
        const char* what;
        platform::FileError failure;
        bool diskFullReport;
        int answer;
        bool closes;
    };
    const platform::FileError kDiskFull{FileCause::kDiskFull, 112};
    const platform::FileError kDenied{FileCause::kAccessDenied, 5};
    const platform::FileError kNoCause{};
    // Disk full gets the write error report, any other failure message 7315. In both, only Exit
    // lets the record close; Cancel and Escape count as staying.
    const Case kCases[] = {
        {"disk full, Go back", kDiskFull, true, kResultGoBack, false},
        {"disk full, Cancel", kDiskFull, true, kResultCancel, false},
        {"disk full, Exit", kDiskFull, true, kResultExit, true},
        {"denied, Go back", kDenied, false, kResultGoBack, false},
        {"denied, Escape", kDenied, false, kResultCancel, false},
        {"denied, Exit", kDenied, false, kResultExit, true},
        {"no cause, Go back", kNoCause, false, kResultGoBack, false},
        {"no cause, Exit", kNoCause, false, kResultExit, true},
    };
    for (const Case& c : kCases) {
        ScriptedRecordPrompts prompts;
        ScopedRecordPrompts scope(&prompts);
        if (c.diskFullReport) {
            prompts.WriteError(c.answer);
        } else {
            prompts.Message(c.answer);
        }
        FailingSaveDoc doc(c.failure);
        // With a path set, closing goes straight to the failing save instead of asking where to
        // save.
        doc.SetPathName(Path("FILE1000.DX4"));
        doc.SetModifiedFlag();
        EXPECT_EQ(doc.SaveModified(), c.closes) << c.what;
        // Exit clears the modified flag although nothing was saved, which abandons the changes;
        // the other answers keep them for another try.
        EXPECT_EQ(doc.IsModified(), !c.closes) << c.what;
        EXPECT_EQ(prompts.Transcript(),
                  Transcript{c.diskFullReport ? "write error 1 'student close' 1 24650"
                                              : "message 7315 24650"})
            << c.what;
    }
}

TEST_F(StudentRecordOpenSave, ClosingAfterARealFailureOffersGoBack) {
    m_prompts.Message(kResultGoBack);
    CDravimoxDoc doc;
    // The folder does not exist, so the document's own file opening fails here, without the error
    // FailingSaveDoc supplies.
    doc.SetPathName(Path("no-such-folder/FILE1000.DX4"));
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(m_prompts.Transcript(), Transcript{"message 7315 24650"});
}

TEST_F(StudentRecordOpenSave, ClosingSavesAModifiedRecord) {
    CDravimoxDoc doc;
    // An unmodified document closes at once, even without a path, and asks nothing.
    EXPECT_TRUE(doc.SaveModified()) << "nothing to save";
    doc.SetPathName(Path("FILE1000.DX4"));
    doc.m_firstName = "Ann";
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_prompts.Transcript().empty());
    CDravimoxDoc check;
    ASSERT_EQ(check.LoadRecord(Path("FILE1000.DX4")), 0);
    EXPECT_EQ(check.m_firstName, "Ann");
}

TEST_F(StudentRecordOpenSave, ClosingARecordWithoutAFileAsksForOne) {
    CDravimoxDoc doc;
    doc.SetModifiedFlag();
    // An empty path means that no file was chosen: closing stops and the changes remain.
    m_prompts.SavePath("");
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    // The same document can be closed again after the refusal; the chosen path then becomes its
    // own and the record is written there.
    m_prompts.SavePath(Path("chosen.DX4"));
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(doc.GetPathName(), Path("chosen.DX4"));
    EXPECT_TRUE(Exists(Path("chosen.DX4")));
}

}  // namespace
}  // namespace records
