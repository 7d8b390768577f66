/*
 * Builds dialogs from constant templates and checks the Qt controls that result, the values
 * exchanged with them and the notifications they send. Two TemplateDialog subclasses bind fields
 * to controls in DoDataExchange and log each OnCommand call before handing it to the base.
 * UpdateData(false) moves fields into the controls and UpdateData(true) reads them back. Modal
 * tests create a ModalScript and queue its answers first, because DoModal gives control back to
 * the test only once the dialog has ended. The other tests reach controls through Item() and drive
 * them directly.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/template_dialog.h"
#include "platform/ui/testing/scripted_modals.h"

namespace platform {
namespace {

using testing::ModalScript;

constexpr int kIdName = 25015;
constexpr int kIdPrompt = 25001;
constexpr int kIdCount = 25020;

// Each row gives kind, control ID, text, then x, y, width and height in dialog units. Two optional
// values follow: style flags and a text limit, so the name box has no style and takes at most 27
// characters.
constexpr ControlTemplate kNameControls[] = {
    {ControlKind::kStatic, kIdPrompt, "Enter the &name now.", 55, 14, 160, 36},
    {ControlKind::kEdit, kIdName, "", 76, 59, 120, 14, 0, 27},
    {ControlKind::kEdit, kIdCount, "", 76, 80, 40, 14},
    {ControlKind::kDefPushButton, kIdOk, "OK", 210, 122, 50, 16},
    {ControlKind::kPushButton, kIdCancel, "Cancel", 10, 122, 50, 16},
};
// The 8 is the font size in points, while 272 by 147 is the dialog's size in dialog units, so its
// size in pixels depends on the font.
constexpr DialogTemplate kNameDialog{24528, "Manager Name", "MS Sans Serif", 8, 272,
                                     147,   kDialogCaption, kNameControls};

// A dialog with a name and a number exchanged with its controls.
class NameDialog : public TemplateDialog {
  public:
    NameDialog() : TemplateDialog(kNameDialog) {}
    std::string name = "Ann";
    int count = 5;
    // Pairs of control ID and notification code, in order of arrival.
    std::vector<std::pair<int, int>> notifications;

  protected:
    // One routine serves both directions. The fields are bound to control IDs here, and the
    // argument of UpdateData decides which side is copied to the other.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.Text(kIdName, name);
        exchange.Number(kIdCount, count);
    }
    // Logs before calling the base, so the entry exists whatever the base then does with the
    // command.
    bool OnCommand(int id, int notification) override {
        notifications.emplace_back(id, notification);
        return TemplateDialog::OnCommand(id, notification);
    }
};

TEST(DialogTest, TypedTextComesBackToTheCallerOnOk) {
    ModalScript script;
    // The typed keys go after the text already in the box: "Ann" from the field plus "ette" gives
    // "Annette".
    script.OnDialog(24528).Type(kIdName, "ette").Press(kIdOk);
    NameDialog dialog;
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.name, "Annette") << "the field went into the box on opening and came back";
    EXPECT_TRUE(script.WasShown(24528));
    EXPECT_TRUE(script.WasShownText("Enter the &name now."));
    EXPECT_EQ(script.Shown()[0].caption, "Manager Name");
}

// The typed "xyz" reaches the edit box, but only OK copies controls back into fields, so name
// keeps its starting value.
TEST(DialogTest, CancelLeavesTheFieldsAlone) {
    ModalScript script;
    script.OnDialog(24528).Type(kIdName, "xyz").Press(kIdCancel);
    NameDialog dialog;
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(dialog.name, "Ann");
}

TEST(DialogTest, PoundSignTypedIntoAnEditBoxIsReadBackAsByteA3) {
    NameDialog dialog;
    // Puts "Ann" into the box without showing the dialog, so the key typed next is appended to it.
    dialog.UpdateData(false);
    QWidget* edit = dialog.Item(kIdName);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_sterling, QStringLiteral("£"), Qt::NoModifier);
    ASSERT_TRUE(dialog.UpdateData(true));
    // The pound sign is the single byte A3 in the field, not the two bytes C2 A3 it has in UTF-8.
    EXPECT_EQ(dialog.name, "Ann\xA3");
}

// Omega is dropped, while the euro sign is kept as the one byte 80. That byte counts towards the
// limit of 27, so only 26 of the 40 typed letters still fit.
TEST(DialogTest, EditBoxRefusesCharactersWithoutAn8BitFormAndKeepsItsLimit) {
    NameDialog dialog;
    QWidget* edit = dialog.Item(kIdName);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("Ω"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
    EXPECT_EQ(ControlText(edit), "\x80");
    QTest::keyClicks(edit, QString(40, u'a'));
    EXPECT_EQ(ControlText(edit).size(), 27u);
}

TEST(DialogTest, NumberThatIsNoWholeNumberKeepsTheDialogOpen) {
    ModalScript script;
    // The box holds "5", so typing makes it "5x". The first Press fails the exchange and brings up
    // the message box, which the second answer closes. The dialog is then still open, and the
    // script goes on to its next step, Cancel.
    script.OnDialog(24528).Type(kIdCount, "x").Press(kIdOk).Press(kIdCancel);
    script.OnText("Please enter an integer.").Press(kIdOk);
    NameDialog dialog;
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    // The failed read leaves the field at its old value instead of storing a partial 5 or a zero.
    EXPECT_EQ(dialog.count, 5);
    EXPECT_TRUE(script.WasShownText("Please enter an integer."));
}

TEST(DialogTest, NumberFieldsReadSignsAndBlanks) {
    // Blanks around a number are accepted but not inside it. Empty text is refused rather than
    // read as 0, and 99999999999 is refused because it does not fit a 32-bit int.
    const struct {
        const char* text;
        bool ok;
        int value;
    } kCases[] = {{"42", true, 42}, {" -7 ", true, -7}, {"+3", true, 3},
                  {"", false, 0},   {"4 2", false, 0},  {"99999999999", false, 0}};
    for (const auto& c : kCases) {
        ModalScript script;
        // The answer is queued only for bad text. An unused answer and an unanswered message box
        // both fail the test, so this also proves that good text brings up no message.
        if (!c.ok) script.OnText("Please enter an integer.").Press(kIdOk);
        NameDialog dialog;
        // Sets the whole text at once, so the case does not depend on how the box treats single
        // key presses.
        SetControlText(dialog.Item(kIdCount), c.text);
        EXPECT_EQ(dialog.UpdateData(true), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(dialog.count, c.value) << c.text;
        }
    }
}

TEST(DialogTest, EscapeCancelsAndButtonsNotifyTheDialog) {
    NameDialog dialog;
    dialog.CreateModeless();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), kIdCancel);
    // The dialog object outlives its cancelling, and a later click on OK replaces the stored
    // result.
    qobject_cast<QPushButton*>(dialog.Item(kIdOk))->click();
    EXPECT_EQ(dialog.result(), kIdOk);
    // Only the last entry is compared, so anything logged for Escape does not matter. The casts
    // make the expected pair a pair of ints like the logged ones.
    EXPECT_EQ(dialog.notifications.back(), std::make_pair(int(kIdOk), int(kNotifyClicked)));
}

TEST(DialogTest, DialogUnitsBecomePixelsFromTheFontsCharacterSize) {
    // Across, a dialog unit is a quarter of the base width; down, it is an eighth of the base
    // height. With base units 7 and 16, x = 27 gives 27 * 7 / 4 = 47.25, rounded to 47, and y = 55
    // gives 55 * 16 / 8 = 110.
    const struct {
        int x, y, width, height;
        DialogBaseUnits units;
        QRect expected;
    } kCases[] = {
        {4, 8, 40, 16, {6, 13}, QRect(6, 13, 60, 26)},
        {1, 1, 2, 3, {6, 13}, QRect(2, 2, 3, 5)},  // 1.5 -> 2, 1.625 -> 2, 4.875 -> 5
        {27, 55, 120, 14, {7, 16}, QRect(47, 110, 210, 28)},
        {0, 0, 0, 0, {8, 16}, QRect(0, 0, 0, 0)},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(PixelsFromDialogUnits(c.x, c.y, c.width, c.height, c.units), c.expected)
            << c.x << "," << c.y;
    }
}

TEST(DialogTest, ControlsAreWhereTheTemplatePutsThemInTheDialogFont) {
    NameDialog dialog;
    const QFont font = DialogFontOf(kNameDialog);
    // QFontInfo reports the font Qt resolved, not the one requested, so this test needs Liberation
    // Sans installed.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(font.pixelSize(), 11);
    const DialogBaseUnits units = BaseUnitsOf(font);
    // Only lower bounds are checked, since exact metrics depend on the installed font. The
    // geometry below is computed from the same measured units and so can be compared exactly.
    EXPECT_GT(units.x, 3);
    EXPECT_GT(units.y, 9);
    EXPECT_EQ(dialog.size(), PixelsFromDialogUnits(0, 0, 272, 147, units).size());
    EXPECT_EQ(dialog.Item(kIdName)->geometry(), PixelsFromDialogUnits(76, 59, 120, 14, units));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Manager Name"));
}

// Positions do not matter here, so all rows sit at the origin. The rows differ in kind and style
// flags; the two combo boxes are 80 units high because that height includes the dropped list.
constexpr ControlTemplate kEveryKind[] = {
    {ControlKind::kPushButton, 1, "OK", 0, 0, 10, 10},
    {ControlKind::kDefPushButton, 2, "Go", 0, 0, 10, 10},
    {ControlKind::kCheckBox, 3, "Check", 0, 0, 10, 10},
    {ControlKind::kRadioButton, 4, "Radio", 0, 0, 10, 10},
    {ControlKind::kGroupBox, 5, "Group", 0, 0, 10, 10},
    {ControlKind::kStatic, 6, "Text", 0, 0, 10, 10},
    {ControlKind::kEdit, 7, "", 0, 0, 10, 10, kStylePassword, 8},
    {ControlKind::kEdit, 8, "", 0, 0, 10, 10, kStyleMultiLine | kStyleReadOnly},
    {ControlKind::kListBox, 9, "", 0, 0, 10, 10, kStyleExtendedSelect},
    {ControlKind::kComboBox, 10, "", 0, 0, 10, 80, kStyleDropDownList},
    {ControlKind::kCheckList, 11, "", 0, 0, 10, 10},
    {ControlKind::kListView, 12, "", 0, 0, 10, 10},
    {ControlKind::kScrollBar, 13, "", 0, 0, 10, 10, kStyleVertical},
    {ControlKind::kStatic, 14, "Hidden", 0, 0, 10, 10, kStyleHidden | kStyleDisabled},
    {ControlKind::kComboBox, 15, "", 0, 0, 10, 80},
};
constexpr DialogTemplate kEveryKindDialog{9001, "", "MS Sans Serif", 10, 100, 100, 0, kEveryKind};

TEST(DialogTest, BuilderMakesTheQtControlOfEachKind) {
    TemplateDialog dialog(kEveryKindDialog);
    // An edit control becomes a QLineEdit or, with the multi-line style, a QPlainTextEdit. List
    // box and check list share QListWidget. Controls 14 and 15 are left out because the checks
    // after the loop cover their styles.
    const struct {
        int id;
        const char* className;
    } kCases[] = {{1, "QPushButton"},  {2, "QPushButton"},    {3, "QCheckBox"},
                  {4, "QRadioButton"}, {5, "QGroupBox"},      {6, "QLabel"},
                  {7, "QLineEdit"},    {8, "QPlainTextEdit"}, {9, "QListWidget"},
                  {10, "QComboBox"},   {11, "QListWidget"},   {12, "QTreeWidget"},
                  {13, "QScrollBar"}};
    for (const auto& c : kCases) {
        QWidget* control = dialog.Item(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        // The meta-object names the most derived class that has Q_OBJECT, so a control subclass
        // with its own Q_OBJECT would fail here even though qobject_cast would accept it.
        EXPECT_STREQ(control->metaObject()->className(), c.className) << c.id;
    }
    EXPECT_FALSE(qobject_cast<QPushButton*>(dialog.Item(1))->isDefault());
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.Item(2))->isDefault());
    auto* password = qobject_cast<QLineEdit*>(dialog.Item(7));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->maxLength(), 8);
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(dialog.Item(8))->isReadOnly());
    EXPECT_EQ(qobject_cast<QListWidget*>(dialog.Item(9))->selectionMode(),
              QAbstractItemView::ExtendedSelection);
    // The drop-down list style makes the text of combo 10 fixed; combo 15 has no style and can be
    // typed into.
    EXPECT_FALSE(qobject_cast<QComboBox*>(dialog.Item(10))->isEditable());
    EXPECT_TRUE(qobject_cast<QComboBox*>(dialog.Item(15))->isEditable());
    EXPECT_LT(dialog.Item(10)->height(),
              PixelsFromDialogUnits(0, 0, 0, 80, BaseUnitsOf(dialog.font())).height())
        << "a combo box takes its own height, not its dropped list's";
    EXPECT_EQ(qobject_cast<QScrollBar*>(dialog.Item(13))->orientation(), Qt::Vertical);
    // The dialog is never shown, so isVisible() would be false for all its controls. isHidden()
    // tells whether this control was itself hidden.
    EXPECT_TRUE(dialog.Item(14)->isHidden());
    EXPECT_FALSE(dialog.Item(14)->isEnabled());
    EXPECT_FALSE(dialog.Item(6)->isHidden());
}

constexpr ControlTemplate kEditKinds[] = {
    {ControlKind::kEdit, 1, "", 0, 0, 50, 10, kStyleUpperCase},
    {ControlKind::kEdit, 2, "", 0, 0, 50, 10, kStyleNumber},
    {ControlKind::kEdit, 3, "", 0, 0, 50, 30, kStyleMultiLine, 4},
    {ControlKind::kStatic, 4, "&Name && more", 0, 0, 50, 10},
    {ControlKind::kStatic, 5, "&Name", 0, 0, 50, 10, kStyleNoPrefix},
};
constexpr DialogTemplate kEditDialog{9002, "", "MS Sans Serif", 8, 100, 100, 0, kEditKinds};

TEST(DialogTest, EditAndStaticStylesApply) {
    TemplateDialog dialog(kEditDialog);
    QTest::keyClicks(dialog.Item(1), "key");
    EXPECT_EQ(ControlText(dialog.Item(1)), "KEY");
    // The number style drops the letter and keeps the digits on both sides of it.
    QTest::keyClicks(dialog.Item(2), "1a2");
    EXPECT_EQ(ControlText(dialog.Item(2)), "12");

    QWidget* multiLine = dialog.Item(3);
    // The text is 4 bytes outside but 3 characters in the widget, because CR LF becomes a single
    // line feed on the way in and is restored by ControlText.
    SetControlText(multiLine, "a\r\nb");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(multiLine)->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(ControlText(multiLine), "a\r\nb");
    // Puts the caret at the end, where the letter would be appended if the limit left room for it.
    qobject_cast<QPlainTextEdit*>(multiLine)->moveCursor(QTextCursor::End);
    QTest::keyClicks(multiLine, "c");
    EXPECT_EQ(ControlText(multiLine), "a\r\nb") << "the limit of 4 counts the line break as two";

    // The label shows the text with its prefix marks resolved: a single & disappears and &&
    // becomes one &. ControlText still returns the text as the template gave it.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Item(4))->text(), QStringLiteral("Name & more"));
    EXPECT_EQ(ControlText(dialog.Item(4)), "&Name && more");
    // With the no-prefix style the & is an ordinary character and stays visible.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Item(5))->text(), QStringLiteral("&Name"));
    SetControlText(dialog.Item(5), "<b>bold?</b>");
    // QLabel detects rich text by default and would draw this string in bold; plain text format
    // shows the tags as they are written.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Item(5))->textFormat(), Qt::PlainText);
}

// kStyleGroup marks the first button of a radio group, and the buttons after it belong to that
// group until the next mark: 10 to 12 form one group, 20 and 21 another.
constexpr ControlTemplate kChoiceControls[] = {
    {ControlKind::kRadioButton, 10, "SHIFT-CTRL", 0, 0, 50, 10, kStyleGroup},
    {ControlKind::kRadioButton, 11, "SHIFT-CTRL-ALT", 0, 10, 50, 10},
    {ControlKind::kRadioButton, 12, "CTRL-ALT", 0, 20, 50, 10},
    {ControlKind::kRadioButton, 20, "Small", 60, 0, 50, 10, kStyleGroup},
    {ControlKind::kRadioButton, 21, "Large", 60, 10, 50, 10},
    {ControlKind::kCheckBox, 30, "Don't require password.", 0, 40, 90, 10},
    {ControlKind::kListBox, 40, "", 0, 50, 90, 40, kStyleSorted | kStyleNotify},
    {ControlKind::kCheckList, 41, "", 0, 90, 90, 40},
    {ControlKind::kComboBox, 42, "", 0, 130, 90, 40, kStyleDropDownList},
    {ControlKind::kDefPushButton, kIdOk, "OK", 100, 180, 40, 14},
};
constexpr DialogTemplate kChoiceDialog{9003, "Choices", "MS Sans Serif", 8,
                                       200,  200,       kDialogCaption,  kChoiceControls};

class ChoiceDialog : public TemplateDialog {
  public:
    ChoiceDialog() : TemplateDialog(kChoiceDialog) {}
    // Position of the chosen button within its group, counted from 0, so 1 means control 11; -1
    // means that no button is chosen.
    int modifiers = 1;
    int size = 0;
    int noPassword = 1;
    int line = -1;
    std::vector<std::pair<int, int>> notifications;

  protected:
    void DoDataExchange(DataExchange& exchange) override {
        // Radio is given the ID of the group's first button, and the value is the offset from it.
        exchange.Radio(10, modifiers);
        exchange.Radio(20, size);
        exchange.Check(30, noPassword);
        exchange.ListIndex(40, line);
    }
    bool OnCommand(int id, int notification) override {
        notifications.emplace_back(id, notification);
        return TemplateDialog::OnCommand(id, notification);
    }
};

TEST(DialogTest, RadioGroupsCheckBoxesAndListsExchangeTheirValues) {
    ChoiceDialog dialog;
    QWidget* list = dialog.Item(40);
    for (const char* name : {"Carol", "alice", "Bob"}) ListAdd(list, name);
    dialog.UpdateData(false);
    EXPECT_TRUE(IsControlChecked(dialog.Item(11)));
    EXPECT_TRUE(IsControlChecked(dialog.Item(20))) << "each group keeps its own choice";
    EXPECT_TRUE(IsControlChecked(dialog.Item(30)));

    qobject_cast<QRadioButton*>(dialog.Item(12))->click();
    qobject_cast<QCheckBox*>(dialog.Item(30))->click();
    ListSetCurrent(list, 1);
    ASSERT_TRUE(dialog.UpdateData(true));
    // Control 12 is two places after the group's first button, 10.
    EXPECT_EQ(dialog.modifiers, 2);
    EXPECT_EQ(dialog.size, 0);
    EXPECT_EQ(dialog.noPassword, 0);
    EXPECT_EQ(dialog.line, 1);
    EXPECT_EQ(ListText(list, 1), "Bob");

    // A value of -1 clears the whole group, including the button the user chose before.
    dialog.modifiers = -1;
    dialog.UpdateData(false);
    for (int id : {10, 11, 12}) EXPECT_FALSE(IsControlChecked(dialog.Item(id))) << id;
}

// Adding lines and ListSetCurrent are silent, so a dialog can fill its lists without setting off
// its own handlers. A change made on the Qt widget itself counts as the user's and is reported.
TEST(DialogTest, ListsNotifyOnlyForTheUsersOwnChoices) {
    ChoiceDialog dialog;
    QWidget* list = dialog.Item(40);
    ListAdd(list, "one");
    ListAdd(list, "two");
    ListSetCurrent(list, 0);
    EXPECT_TRUE(dialog.notifications.empty());
    qobject_cast<QListWidget*>(list)->setCurrentRow(1);  // as a click would
    ASSERT_FALSE(dialog.notifications.empty());
    EXPECT_EQ(dialog.notifications.back(), std::make_pair(40, int(kNotifySelectionChange)));
}

TEST(DialogTest, ListHelpersKeepSortedOrderDataAndChecks) {
    ChoiceDialog dialog;
    QWidget* sorted = dialog.Item(40);
    EXPECT_EQ(ListAdd(sorted, "Mike"), 0);
    EXPECT_EQ(ListAdd(sorted, "alpha"), 0);
    EXPECT_EQ(ListAdd(sorted, "Zulu"), 2);
    EXPECT_EQ(ListAdd(sorted, "bravo"), 1);
    EXPECT_EQ(ListInsert(sorted, -1, "after"), 4) << "an insert goes where it is told";
    ListSetData(sorted, 2, 77);
    EXPECT_EQ(ListData(sorted, 2), 77);
    EXPECT_EQ(ListFindPrefix(sorted, -1, "MI"), 2);
    EXPECT_EQ(ListFindPrefix(sorted, 2, "a"), 4) << "search starts after the given line";
    EXPECT_EQ(ListFindPrefix(sorted, 4, "a"), 0) << "and wraps round";
    EXPECT_EQ(ListFindPrefix(sorted, -1, "x"), -1);
    EXPECT_TRUE(ListDelete(sorted, 0));
    // After one deletion 4 lines are left; a line number out of range is refused and changes
    // nothing.
    EXPECT_FALSE(ListDelete(sorted, 9));
    EXPECT_EQ(ListCount(sorted), 4);

    QWidget* checks = dialog.Item(41);
    ListAdd(checks, "Passage one");
    ListAdd(checks, "Passage two");
    ListSetChecked(checks, 1, true);
    EXPECT_FALSE(ListChecked(checks, 0));
    EXPECT_TRUE(ListChecked(checks, 1));
    // Setting a check mark through the helper is silent, like setting the selection.
    EXPECT_TRUE(dialog.notifications.empty());
    qobject_cast<QListWidget*>(checks)->item(0)->setCheckState(Qt::Checked);  // the user ticks it
    EXPECT_EQ(dialog.notifications.back(), std::make_pair(41, int(kNotifyCheckChange)));

    QWidget* combo = dialog.Item(42);
    ListAdd(combo, "Light");
    ListAdd(combo, "Heavy");
    // On a drop-down list, setting the text selects the line that equals it without regard to
    // case, and reading back gives the line's own spelling.
    SetControlText(combo, "heavy");
    EXPECT_EQ(ListCurrent(combo), 1);
    EXPECT_EQ(ControlText(combo), "Heavy");
    // On a control that is not a list, ListAdd reports -1 instead of a line.
    EXPECT_EQ(ListAdd(dialog.Item(30), "not a list"), -1);
}

TEST(DialogTest, ScriptSelectsAndChecksAsTheUserWould) {
    ModalScript script;
    script.OnDialog(9003).Select(40, 1).Check(30, false).Check(21).Press(kIdOk);
    ChoiceDialog dialog;
    ListAdd(dialog.Item(40), "a");
    ListAdd(dialog.Item(40), "b");
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.line, 1);
    EXPECT_EQ(dialog.noPassword, 0);
    EXPECT_EQ(dialog.size, 1);
    // The first logged entry is the script's selection, so filling the controls on opening sent no
    // notification.
    EXPECT_EQ(dialog.notifications.front(), std::make_pair(40, int(kNotifySelectionChange)));
}

constexpr ControlTemplate kRegistered[] = {
    {ControlKind::kStatic, 25001, "Choose a voice.", 8, 8, 100, 10},
    {ControlKind::kDefPushButton, kIdOk, "OK", 8, 30, 40, 14},
};
// The lookup below returns the address of this very object, so a registered template must stay
// alive as long as it can be looked up.
constexpr DialogTemplate kRegisteredDialog{24527, "Change Voice", "MS Sans Serif", 10, 196,
                                           147,   kDialogCaption, kRegistered};

TEST(DialogTest, TemplatesAreFoundByResourceId) {
    EXPECT_TRUE(RegisterDialogTemplate(kRegisteredDialog));
    // A second registration under an ID already taken is refused.
    EXPECT_FALSE(RegisterDialogTemplate(kRegisteredDialog));
    EXPECT_EQ(FindDialogTemplate(24527), &kRegisteredDialog);
    EXPECT_EQ(FindDialogTemplate(1), nullptr);

    ModalScript script;
    // The text matches a static control inside the dialog, so this answer works without the
    // dialog's ID.
    script.OnText("Choose a voice.").Press(kIdOk);
    TemplateDialog dialog(24527);
    EXPECT_EQ(dialog.DialogId(), 24527);
    EXPECT_EQ(dialog.DoModal(), kIdOk);
}

}  // namespace
}  // namespace platform
