// The name and password dialogs of the manager and of classes: when OK may be pressed as the
// user types, "Don't require password." against typing, the name that still reaches OK, and
// how the access key reads.
#include "management/manage/manager_dialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "resources/dialogs/manage_dialogs.h"
#include "resources/ids/controls.h"

namespace management {
namespace {

using Make = std::function<std::unique_ptr<platform::TemplateDialog>()>;

// Returns a factory rather than a dialog, because the static case table is built before main runs
// and a Qt widget needs an application object first. Each call of the factory gives a new dialog,
// so no typed text carries over from one case to the next.
template <typename Dialog>
Make Maker() {
    return [] { return std::make_unique<Dialog>(); };
}

// One row: the keys in typed go to the control entry, and okEnabled is the state expected after
// the last of them. The dialog text only labels a failure.
struct EntryCase {
    const char* dialog;
    Make make;
    int entry;
    const char* typed;
    bool okEnabled;
};

// Rows sit on both sides of a limit: three characters are too few for a new manager password and
// four are enough, while verifying needs two. The rows with a leading blank are long enough
// otherwise (" abcd" has five characters), so the blank alone must keep OK disabled. An empty
// class password is accepted, an empty manager name is not.
const EntryCase kEntryCases[] = {
    {"manager name", Maker<CManagerEntry>(), kIdcFirstName, "", false},
    {"manager name", Maker<CManagerEntry>(), kIdcFirstName, "A", true},
    {"manager name", Maker<CManagerEntry>(), kIdcFirstName, " Ann", false},
    {"class name", Maker<CTeacherEntry>(), kIdcFirstName, "Room 5", true},
    {"class name", Maker<CTeacherEntry>(), kIdcFirstName, " Room", false},
    {"class password", Maker<CClassPassword>(), kIdcPassword, "", true},
    {"new manager password", Maker<CManagerNewPassword>(), kIdcPassword, "abc", false},
    {"new manager password", Maker<CManagerNewPassword>(), kIdcPassword, "abcd", true},
    {"new manager password", Maker<CManagerNewPassword>(), kIdcPassword, " abcd", false},
    {"new class password", Maker<CClassNewPassword>(), kIdcPassword, "abcdefgh", true},
    {"verify", Maker<CManagerPasswordVerify>(), kIdcPassword, "a", false},
    {"verify", Maker<CManagerPasswordVerify>(), kIdcPassword, "ab", true},
    {"verify", Maker<CClassPasswordVerify>(), kIdcPassword, " ab", false},
};

class ManagerDialogsTest : public ::testing::Test {
  protected:
    // Runs before each test body, so the templates are registered before a dialog is created from
    // one.
    void SetUp() override { resources::RegisterManageDialogs(); }

    // The id must name a line edit of a dialog already created: qobject_cast gives null for
    // another kind of control, and the tests use the result unchecked.
    static QLineEdit* Edit(platform::TemplateDialog& dialog, int id) {
        return qobject_cast<QLineEdit*>(dialog.Item(id));
    }
    static bool OkEnabled(platform::TemplateDialog& dialog) {
        return dialog.Item(platform::kIdOk)->isEnabled();
    }
};

TEST_F(ManagerDialogsTest, OkFollowsTheEntryRuleAsTheUserTypes) {
    for (const EntryCase& c : kEntryCases) {
        std::unique_ptr<platform::TemplateDialog> dialog = c.make();
        // Modeless creation returns at once, where a modal run would hold the test in its own
        // loop. With an empty typed text no key follows, so that row checks the state OK opens in.
        dialog->CreateModeless();
        QTest::keyClicks(Edit(*dialog, c.entry), QString::fromLatin1(c.typed));
        EXPECT_EQ(OkEnabled(*dialog), c.okEnabled) << c.dialog << " \"" << c.typed << "\"";
    }
}

TEST_F(ManagerDialogsTest, EntriesTakeNoMoreThanTheirLimit) {
    CManagerEntry name;
    name.CreateModeless();
    // Thirty keys against a limit of 27: the last three are dropped and the first 27 stay.
    QTest::keyClicks(Edit(name, kIdcFirstName), QString(30, 'n'));
    EXPECT_EQ(name.ItemText(kIdcFirstName).size(), 27u);
    CClassNewPassword password;
    password.CreateModeless();
    QTest::keyClicks(Edit(password, kIdcPassword), QStringLiteral("abcdefghij"));
    EXPECT_EQ(password.ItemText(kIdcPassword), "abcdefgh");
    // Masking changes only what is displayed; the text read back above is still the real one.
    EXPECT_EQ(Edit(password, kIdcPassword)->echoMode(), QLineEdit::Password);
}

// Walks one dialog through the states in order, each step starting from what the last one left:
// too short an entry, the check in its place, then typing again.
TEST_F(ManagerDialogsTest, DontRequirePasswordAndTypingTakeEachOtherBack) {
    CManagerNewPassword dialog;
    dialog.CreateModeless();
    QWidget* check = dialog.Item(kIdcNoPassword);
    QTest::keyClicks(Edit(dialog, kIdcPassword), QStringLiteral("ab"));
    EXPECT_FALSE(OkEnabled(dialog));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(platform::IsControlChecked(check));
    EXPECT_EQ(dialog.ItemText(kIdcPassword), "") << "checking empties the entry";
    EXPECT_TRUE(OkEnabled(dialog));
    // One character replaces the check, and a new manager password needs four, so OK goes off
    // again.
    QTest::keyClicks(Edit(dialog, kIdcPassword), QStringLiteral("x"));
    EXPECT_FALSE(platform::IsControlChecked(check)) << "typing clears the check";
    EXPECT_FALSE(OkEnabled(dialog));
}

TEST_F(ManagerDialogsTest, ABlankLedNameThatStillReachesOkIsRefused) {
    platform::testing::ModalScript script;
    // The answer must be scripted before accept() is called, since the message is modal and would
    // otherwise wait for a user.
    script.OnText("Name must consist of 1 or more characters.").Press(platform::kIdOk);
    CTeacherEntry dialog;
    dialog.CreateModeless();
    dialog.SetItemText(kIdcFirstName, " Room");
    // Calls accept() directly, so the state of the OK button plays no part and the check made on
    // accepting is what gets tested. An accepted QDialog hides itself, which is why staying
    // visible shows the refusal.
    static_cast<QDialog&>(dialog).accept();
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for the name";
    EXPECT_TRUE(script.WasShownText("Name must consist of 1 or more characters."));
}

// The flags come in the order shift, control, alt. A zero flag drops its word together with the
// separator, as in the first case, where no "Alt" appears.
TEST_F(ManagerDialogsTest, TheAccessKeyReadsAsItsModifiersAndLetter) {
    EXPECT_EQ(AccessKeyText(1, 1, 0, 'M'), "Shift - Control - M");
    EXPECT_EQ(AccessKeyText(1, 1, 1, 'Q'), "Shift - Control - Alt - Q");
    EXPECT_EQ(AccessKeyText(0, 1, 1, 'K'), "Control - Alt - K");
}

TEST_F(ManagerDialogsTest, SetAccessKeyTakesOnlyACapitalLetterAndSetsTheModifiersByChoice) {
    CSetAccessKey dialog;
    // The members are set before creation because the controls are filled from them; the "M" is
    // what makes OK available at the start.
    dialog.m_shift = 1;
    dialog.m_ctrl = 1;
    dialog.m_alt = 0;
    dialog.m_key = "M";
    dialog.CreateModeless();
    EXPECT_TRUE(OkEnabled(dialog));
    QLineEdit* key = Edit(dialog, kIdcAccessKeyLetter);
    key->clear();
    QTest::keyClicks(key, QStringLiteral("7"));
    EXPECT_FALSE(OkEnabled(dialog));
    key->clear();
    QTest::keyClicks(key, QStringLiteral("k"));
    EXPECT_EQ(dialog.ItemText(kIdcAccessKeyLetter), "K") << "letters become capitals";
    EXPECT_TRUE(OkEnabled(dialog));

    struct Choice {
        int radio;
        int shift, ctrl, alt;
    };
    // The dialog starts as Shift and Control, so this order makes each click change at least one
    // flag, ending on the starting combination. The members are read straight after the click,
    // without OK.
    for (const Choice& c : {Choice{kIdcCtrlAlt, 0, 1, 1}, Choice{kIdcShiftCtrlAlt, 1, 1, 1},
                            Choice{kIdcShiftCtrl, 1, 1, 0}}) {
        QTest::mouseClick(dialog.Item(c.radio), Qt::LeftButton);
        EXPECT_EQ(dialog.m_shift, c.shift) << c.radio;
        EXPECT_EQ(dialog.m_ctrl, c.ctrl) << c.radio;
        EXPECT_EQ(dialog.m_alt, c.alt) << c.radio;
    }
}

}  // namespace
}  // namespace management
