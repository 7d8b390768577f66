// The general manager's entry into General Management, the manager's name and password, and
// the management access key, in the real program with its management folder on disk.
#include <functional>

#include "management/manage/tests/manage_test_support.h"
#include "platform/ui/controls.h"
#include "records/manager_password.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/elements/talking_buttons.h"

namespace management::testing {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using platform::testing::ModalScript;

// OnText takes a piece of the shown text, so kHideQuestion is just the opening words of its
// message. These four must match the program's wording, or the scripted answer finds no message to
// press.
constexpr const char* kWrongPassword = "That password is incorrect. Try again.";
constexpr const char* kMismatch = "That entry does not match new password. Try again.";
constexpr const char* kNotSaved = "Unable to save updated management files.";
constexpr const char* kHideQuestion = "You are about to hide the Management button";

// Sets up a manager, makes saves fail on demand and reads the result from two sides: Values() for
// what the program holds in memory, Stored() for what is in DRAVIMOX.DXP. The tests compare the
// two because a failed save leaves them different.
class ManagerAccessTest : public ManageAppTest {
  protected:
    // Returns a reference to the settings the running program uses, so an assignment takes effect
    // at once but reaches the disk only with a save.
    records::WorkstationValues& Values() { return records::ManagementSettings().m_workstation; }
    std::string OnDisk() { return ReadFile(Management() / "DRAVIMOX.DXP"); }
    // An absent key reads as "(none)" and a key with nothing after it as "", so expecting "" also
    // proves that the key was written.
    std::string Stored(const char* key) { return KeyValue(OnDisk(), key); }
    // The manager as a previous run left them, saved.
    void Manager(const std::string& name, int pInit, int pFlag, const std::string& password) {
        // Overwrites all four values each time, so a caller in a loop starts from the same state
        // whatever the previous round left in memory or on disk.
        Values().manager = name;
        Values().pInit = pInit;
        Values().pFlag = pFlag;
        records::ManagementSettings().SetManagerPassword(password);
        // The fields above were assigned directly, so the settings are told of the change here,
        // before the save.
        records::ManagementSettings().SetWorkstationModified();
        // A failed ASSERT leaves only this helper; the calling test would go on with the values
        // unsaved.
        ASSERT_EQ(
            records::ManagementSettings().SaveWorkstationFile(ManagementFolder() + "DRAVIMOX.DXP"),
            0);
    }
    // Saves fail from now on: for lack of space, or because the file cannot be written.
    void FailSaves(bool diskFull) {
        if (diskFull) {
            // Zero free bytes makes the save report carry "Error: 112" along with the name of the
            // process that was saving.
            records::SetFreeSpaceProbe([](const std::string&) { return uint64_t{0}; });
        } else {
            // A folder holding this name keeps a file from being created under it, and the program
            // then reports kNotSaved. The name has to be free first, which is why the tests that
            // use both failures run the disk-full one first and call SavesWork in between.
            fs::create_directory(Management() / "DRAVIMOX.ZXP");
        }
    }
    // Undoes both kinds of failure, so the caller need not know which was set; remove_all does
    // nothing when the path does not exist.
    void SavesWork() {
        records::SetFreeSpaceProbe({});
        fs::remove_all(Management() / "DRAVIMOX.ZXP");
    }
    // Joins what the button shows and what it speaks, for example "Manager: Ann Lee / Manager. Ann
    // Lee", so one comparison covers both. A missing item or one of another type gives "(none)"
    // instead of a crash.
    std::string NameButton() {
        auto* button = dynamic_cast<shell::CBitmapTextButton*>(Item(kCmdStudentInfo));
        return button ? button->Caption() + " / " + button->SpokenText() : "(none)";
    }
    // Settle runs whatever navigation the command posted. Without it, a test that expects to be
    // refused could look at the screen before a pending switch had happened, and pass wrongly.
    void EnterGeneralManagement() {
        Show(kScreenManagement);
        Choose(kCmdGeneralManagement);
        Settle();
    }
};

// The entry into General Management, by what the management data holds.
struct EntryCase {
    // Names the row in failure messages through SCOPED_TRACE.
    const char* what;
    const char* manager;
    // 1 once the password question has been decided. The last row has no name but a 1 here, and
    // its script answers only the name dialog.
    int pInit;
    // 1 when no password is required. With pInit at 1, a 0 here brings up the password prompt;
    // with pInit at 0 the new-password dialog comes instead.
    int pFlag;
    const char* password;
    // Queues the answers to the dialogs this row should meet, in the order they appear; an empty
    // function means that none is expected.
    std::function<void(ModalScript&)> answers;
    bool entered;
    const char* storedManager;  // MANAGER on disk afterwards
    const char* storedInit;     // PINIT on disk afterwards
};

// The rows do not depend on each other, since the test writes a row's starting values before using
// it.
const EntryCase kEntryCases[] = {
    {"fresh, no password wanted", "", 0, 0, "",
     [](ModalScript& s) {
         s.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann Lee").Press(kIdOk);
         s.OnDialog(kIddManagerNewPassword).Check(kIdcNoPassword).Press(kIdOk);
     },
     true, "Ann Lee", "1"},
    {"fresh, a password set", "", 0, 0, "",
     [](ModalScript& s) {
         s.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann Lee").Press(kIdOk);
         s.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "abcd").Press(kIdOk);
         // Typed in the other letter case on purpose: "ABCD" confirms "abcd", so verification
         // ignores case.
         s.OnDialog(kIddManagerPasswordVerify).Type(kIdcPassword, "ABCD").Press(kIdOk);
     },
     true, "Ann Lee", "1"},
    {"fresh, the name cancelled", "", 0, 0, "",
     [](ModalScript& s) { s.OnDialog(kIddManagerEntry).Press(kIdCancel); }, false, "", "0"},
    {"fresh, the password cancelled: the name is not stored", "", 0, 0, "",
     [](ModalScript& s) {
         // The name is accepted here, yet the row expects MANAGER to stay empty, so the entry must
         // not save before the password step is finished.
         s.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann Lee").Press(kIdOk);
         s.OnDialog(kIddManagerNewPassword).Press(kIdCancel);
     },
     false, "", "0"},
    {"named, no password required", "Ann Lee", 1, 1, "", [](ModalScript&) {}, true, "Ann Lee", "1"},
    {"named, the password until it is right", "Ann Lee", 1, 0, "secret",
     [](ModalScript& s) {
         // A wrong password costs two answers, the dialog and its message, after which the dialog
         // returns. The third try, "SeCrEt", matches "secret" because case is ignored.
         s.OnDialog(kIddManagerPassword).Type(kIdcPassword, "nope").Press(kIdOk);
         s.OnText(kWrongPassword).Press(kIdOk);
         s.OnDialog(kIddManagerPassword).Type(kIdcPassword, "wrong").Press(kIdOk);
         s.OnText(kWrongPassword).Press(kIdOk);
         s.OnDialog(kIddManagerPassword).Type(kIdcPassword, "SeCrEt").Press(kIdOk);
     },
     true, "Ann Lee", "1"},
    {"named, the password cancelled", "Ann Lee", 1, 0, "secret",
     [](ModalScript& s) { s.OnDialog(kIddManagerPassword).Press(kIdCancel); }, false, "Ann Lee",
     "1"},
    {"no name but a decision made", "", 1, 1, "",
     [](ModalScript& s) { s.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Bo").Press(kIdOk); },
     true, "Bo", "1"},
};

TEST_F(ManagerAccessTest, GeneralManagementIsEnteredByTheManagersNameAndPassword) {
    Start();
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.what);
        Manager(c.manager, c.pInit, c.pFlag, c.password);
        // Read after Manager has saved, so a refused entry is compared with this row's own
        // starting file.
        const std::string before = OnDisk();
        // A script for this row alone, apart from the fixture's m_script, which has already served
        // the first-run notice.
        ModalScript script;
        c.answers(script);
        EnterGeneralManagement();
        if (c.entered) {
            EXPECT_TRUE(WaitForScreen(kScreenGeneralManagement));
            // The button is built from the name just entered, so the row that begins with no name
            // and types "Bo" expects "Manager: Bo / Manager. Bo".
            EXPECT_EQ(NameButton(), std::string("Manager: ") + c.storedManager + " / Manager. " +
                                        c.storedManager);
        } else {
            EXPECT_EQ(ScreenId(), kScreenManagement);
            EXPECT_EQ(OnDisk(), before) << "nothing changed";
        }
        // Checked for refused rows as well: a cancelled fresh entry must leave MANAGER empty and
        // PINIT at 0.
        EXPECT_EQ(Stored("MANAGER"), c.storedManager);
        EXPECT_EQ(Stored("PINIT"), c.storedInit);
    }
}

TEST_F(ManagerAccessTest, ThePromptNamesTheManagerAndAPasswordIsStoredOnlyAsAHash) {
    Start();
    Manager("Ann Lee", 1, 0, "secret");
    m_script.OnDialog(kIddManagerPassword).Type(kIdcPassword, "secret").Press(kIdOk);
    EnterGeneralManagement();
    ASSERT_TRUE(WaitForScreen(kScreenGeneralManagement));
    EXPECT_TRUE(
        m_script.WasShownText("Ann Lee is the General Manager of this copy of Dravimox "
                              "or Management Directory.  Enter password now."));
    const std::string stored = Stored("PTEXT");
    EXPECT_TRUE(records::IsHashedPassword(stored)) << stored;
    // Searches the whole file, not just PTEXT, for the password as it was typed.
    EXPECT_EQ(OnDisk().find("secret"), std::string::npos);
}

TEST_F(ManagerAccessTest, ManagerPasswordVerifiesANewPasswordAndSavesNothingForTheSameOne) {
    Start();
    Manager("Ann Lee", 1, 0, "secret");
    Show(kScreenGeneralManagement);
    const std::string before = OnDisk();

    // The same password in any letter case ends the command without a verification.
    m_script.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "SECRET").Press(kIdOk);
    Choose(kCmdManagerPassword);
    EXPECT_FALSE(m_script.WasShown(kIddManagerPasswordVerify));
    EXPECT_EQ(OnDisk(), before);

    // A mismatch goes back to an empty entry; then the verification's own text is stored.
    m_script.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "tulip").Press(kIdOk);
    m_script.OnDialog(kIddManagerPasswordVerify).Type(kIdcPassword, "tulop").Press(kIdOk);
    m_script.OnText(kMismatch).Press(kIdOk);
    m_script.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "tulip").Press(kIdOk);
    // Cancelling the verification does not end the command either; it leads back to the
    // new-password dialog, which the next answer serves.
    m_script.OnDialog(kIddManagerPasswordVerify).Press(kIdCancel);
    m_script.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "tulipx").Press(kIdOk);
    m_script.OnDialog(kIddManagerPasswordVerify).Type(kIdcPassword, "TULIPX").Press(kIdOk);
    Choose(kCmdManagerPassword);
    EXPECT_TRUE(m_script.WasShownText(kMismatch));
    // The verification was typed as "TULIPX", and the check with "tulipx" still succeeds.
    EXPECT_TRUE(records::ManagementSettings().VerifyManagerPassword("tulipx"));
    EXPECT_EQ(Stored("PFLAG"), "0");
    EXPECT_NE(OnDisk(), before);

    m_script.OnDialog(kIddManagerNewPassword).Check(kIdcNoPassword).Press(kIdOk);
    Choose(kCmdManagerPassword);
    EXPECT_EQ(Stored("PFLAG"), "1");
    // Dropping the password also empties its stored text, so no old hash stays behind the flag.
    EXPECT_EQ(Stored("PTEXT"), "");
}

TEST_F(ManagerAccessTest, AFailedPasswordSaveIsReportedAndCancelOffersTheDialogAgain) {
    Start();
    Manager("Ann Lee", 1, 0, "secret");
    Show(kScreenGeneralManagement);
    FailSaves(true);
    // "Don't require password." not saved: Cancel in the report shows the dialog again.
    m_script.OnDialog(kIddManagerNewPassword).Check(kIdcNoPassword).Press(kIdOk);
    m_script.OnText("[Process: mgr pswd -- Error: 112]").Press(kIdCancel);
    // This answers the dialog that came back after the report; cancelling it ends the command.
    m_script.OnDialog(kIddManagerNewPassword).Press(kIdCancel);
    Choose(kCmdManagerPassword);
    // Neither the failed save nor the later cancel rolls the value back.
    EXPECT_EQ(Values().pFlag, 1) << "the new value stays in memory";

    m_script.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "abcd").Press(kIdOk);
    m_script.OnDialog(kIddManagerPasswordVerify).Type(kIdcPassword, "abcd").Press(kIdOk);
    // Setting a password reports "mgr pswrd", while dropping it above reported "mgr pswd"; the two
    // paths have separate texts.
    m_script.OnText("[Process: mgr pswrd -- Error: 112]").Press(kIdOk);
    Choose(kCmdManagerPassword);

    // Frees the DRAVIMOX.ZXP name and the space probe before the second kind of failure is set up.
    SavesWork();
    FailSaves(false);
    m_script.OnDialog(kIddManagerNewPassword).Type(kIdcPassword, "efgh").Press(kIdOk);
    m_script.OnDialog(kIddManagerPasswordVerify).Type(kIdcPassword, "efgh").Press(kIdOk);
    m_script.OnText(kNotSaved).Press(kIdOk);
    Choose(kCmdManagerPassword);
    EXPECT_EQ(Stored("PFLAG"), "0") << "the file kept what it had";
}

TEST_F(ManagerAccessTest, TheEntrysSaveIsChecked) {
    Start();
    Manager("", 1, 1, "");
    // Has to follow Manager, whose own save must succeed.
    FailSaves(true);
    m_script.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann").Press(kIdOk);
    // OK accepts the failed save and the entry carries on, so General Management opens with the
    // name held only in memory.
    m_script.OnText("[Process: mgr pswd -- Error: 112]").Press(kIdOk);
    EnterGeneralManagement();
    EXPECT_TRUE(WaitForScreen(kScreenGeneralManagement));
    EXPECT_EQ(Values().manager, "Ann");
}

TEST_F(ManagerAccessTest, ManagerNameRetitlesTheNameButtonOnceItIsSaved) {
    Start();
    Manager("Ann Lee", 1, 1, "");
    Show(kScreenGeneralManagement);
    EXPECT_EQ(NameButton(), "Manager: Ann Lee / Manager. Ann Lee");

    m_script.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann Lee Jones").Press(kIdOk);
    Choose(kCmdManagerName);
    EXPECT_EQ(NameButton(), "Manager: Ann Lee Jones / Manager. Ann Lee Jones");
    EXPECT_EQ(Stored("MANAGER"), "Ann Lee Jones");

    // The name button itself asks too; a save that fails keeps the button as it was.
    for (const bool diskFull : {true, false}) {
        FailSaves(diskFull);
        m_script.OnDialog(kIddManagerEntry)
            .Type(kIdcFirstName, diskFull ? "Ann" : "Bo")
            .Press(kIdOk);
        // The order matters: disk-full first with "Ann", then the blocked file with "Bo", so "Bo"
        // is the name left in memory at the end.
        m_script.OnText(diskFull ? "[Process: mgr edit name -- Error: 112]" : kNotSaved)
            .Press(kIdOk);
        Click(kCmdStudentInfo);
        // The caption follows the last saved name, not the one in memory, which has already
        // changed by now.
        EXPECT_EQ(NameButton(), "Manager: Ann Lee Jones / Manager. Ann Lee Jones");
        SavesWork();
    }
    EXPECT_EQ(Values().manager, "Bo") << "the new name stays in memory";
    EXPECT_EQ(Stored("MANAGER"), "Ann Lee Jones");
}

// The user of "Management Access Key": Escape first, then Change and Done; the dialogs it
// opens go to the script.
class AccessKeyUser final : public platform::ModalHook {
  public:
    // Puts itself in front of the current hook and remembers it. The destructor puts that one
    // back, so hooks must be destroyed in the reverse order of their creation.
    AccessKeyUser() : m_previous(platform::InstallModalHook(this)) {}
    ~AccessKeyUser() override { platform::InstallModalHook(m_previous); }

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        auto* dialog = qobject_cast<QDialog*>(request.widget);
        // Change opens a second dialog while this one is still up; its request arrives here too
        // and is passed to the script.
        if (request.dialogId != kIddAccessKey || !dialog) return m_previous->Answer(request);
        shown.push_back(request.texts);
        // Stays -1 if the dialog has not finished by the time the user's actions are done.
        int result = -1;
        const auto connection =
            QObject::connect(dialog, &QDialog::finished, dialog, [&](int r) { result = r; });
        dialog->show();
        // The texts were recorded just above, so a size of 1 means the first showing.
        if (shown.size() == 1) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(platform::FindItemById(dialog, kIdcChangeAccessKey), Qt::LeftButton);
            // Reads the key's text after the change and before Done. This makes the third entry in
            // shown, although the dialog was shown only twice.
            shown.push_back({platform::ControlText(platform::FindItemById(dialog, 25006))});
            QTest::mouseClick(platform::FindItemById(dialog, kIdOk), Qt::LeftButton);
        }
        // The connected function writes to a local variable, so it must be cut off before this
        // call returns.
        QObject::disconnect(connection);
        return {result, {}};
    }

    // In order: the texts of the first showing, those of the second, then the key's text after the
    // change.
    std::vector<std::vector<std::string>> shown;

  private:
    platform::ModalHook* m_previous;
};

TEST_F(ManagerAccessTest, TheAccessKeyIsShownChangedAndOnlyDoneEndsItsDialog) {
    Start();
    Manager("Ann Lee", 1, 1, "");
    Show(kScreenGeneralManagement);
    m_script.OnDialog(kIddSetAccessKey)
        .Check(kIdcCtrlAlt)
        .Type(kIdcAccessKeyLetter, "k")
        .Press(kIdOk);
    {
        // Lives only in this block, so the messages further down go straight to the script again.
        AccessKeyUser user;
        Choose(kCmdSetAccessKey);
        // An ASSERT, because the lines below index into the list.
        ASSERT_EQ(user.shown.size(), 3u) << "Escape showed the dialog again";
        EXPECT_EQ(user.shown[0], (std::vector<std::string>{
                                     "Current Management access key is:", "Shift - Control - M",
                                     "Click Done or Change."}));
        EXPECT_EQ(user.shown[2], (std::vector<std::string>{"Control - Alt - K"}));
    }
    // The key is stored as a character code in decimal: typing "k" gives 'K', which is "75" on
    // disk.
    EXPECT_EQ(Stored("ACCCHAR"), std::to_string('K'));
    // The default key had Shift on; the new choice replaces the modifiers and does not add to
    // them.
    EXPECT_EQ(Stored("ACCSHIFT"), "0");
    EXPECT_EQ(Stored("ACCCTRL"), "1");
    EXPECT_EQ(Stored("ACCALT"), "1");

    // The new key works on the first screen; the old one no longer does.
    Show(kScreenStartup);
    Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Values().accShow, 1);
    // Queued only now, so the old key pressed above had no answer waiting for a question.
    m_script.OnText(kHideQuestion).Press(kIdOk);
    Key(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Values().accShow, 0);
}

TEST_F(ManagerAccessTest, TheAccessKeyHidesAndShowsTheManagementButton) {
    Start();
    ModalSpy spy;
    // The same pointer serves the whole test, which works because the first screen is never left.
    QWidget* button = Item(kIdcManagementButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());

    m_script.OnText(kHideQuestion).Press(kIdCancel);
    Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(button->isVisible());
    // The default is Cancel, so pressing Enter by habit does not hide the button.
    EXPECT_EQ(spy.defaults, (std::vector<std::string>{"Cancel"}));

    m_script.OnText(kHideQuestion).Press(kIdOk);
    Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(Stored("ACCSHOW"), "0");
    EXPECT_FALSE(Enabled(kCmdHideManagementAccess));

    // An extra modifier is another key; showing asks nothing.
    Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(button->isVisible());
    Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(Stored("ACCSHOW"), "1");
    // Still the two questions asked when hiding, one cancelled and one confirmed; showing the
    // button added none.
    EXPECT_EQ(spy.defaults.size(), 2u);

    // The menu hides it too, from any start-up screen.
    m_script.OnText(kHideQuestion).Press(kIdOk);
    Choose(kCmdHideManagementAccess);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(Values().accShow, 0);
}

TEST_F(ManagerAccessTest, HidingAndShowingReportAFailedSave) {
    Start();
    struct Case {
        bool diskFull;
        const char* hidden;
        const char* shown;
    };
    for (const Case& c :
         {Case{true, "[Process: mgr hide -- Error: 112]", "[Process: mgr show mgmt -- Error: 112]"},
          Case{false, kNotSaved, kNotSaved}}) {
        FailSaves(c.diskFull);
        // Hiding meets two messages, the question and then the failure report; showing meets only
        // the report.
        m_script.OnText(kHideQuestion).Press(kIdOk);
        m_script.OnText(c.hidden).Press(kIdOk);
        Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
        // The value changes in memory despite the failed save, which is why the next press of the
        // same key shows the button instead of asking again.
        EXPECT_EQ(Values().accShow, 0);
        m_script.OnText(c.shown).Press(kIdOk);
        Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(Values().accShow, 1);
        SavesWork();
    }
}

TEST_F(ManagerAccessTest, TheAccessKeyDoesNothingAwayFromTheFirstScreen) {
    Start();
    Show(kScreenManagement);
    Key(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    // Lets anything the key may have posted run first, so the unchanged value really means that
    // nothing happened.
    Settle();
    EXPECT_EQ(Values().accShow, 1);
    EXPECT_FALSE(Enabled(kCmdHideManagementAccess));
}

}  // namespace
}  // namespace management::testing
