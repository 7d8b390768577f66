// The management screens and dialogs as a manager sees them at both display sizes: every
// element of the tables is there with its picture, the texts fit their places, and the dialogs'
// texts are shown whole. With DRAVIMOX_GRAB_DIR set, the grabs are saved there for a look.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <cstdlib>

#include "management/manage/manager_dialogs.h"
#include "management/manage/tests/manage_test_support.h"
#include "platform/ui/qt_text.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"

namespace management::testing {
namespace {

// Shows each screen or dialog with real fonts and compares the room its texts need with the room
// they get. Widgets are grabbed through Save before anything is measured, so a layout that fails
// its checks still leaves a picture to look at. The screen test makes its class files first, then
// runs the program once for each display size, with the size set in the environment before Start.
// The dialog test builds its dialogs straight from their templates, outside the flows that
// normally open them.
void Save(QWidget& widget, const std::string& name) {
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        widget.grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) +
                           ".png");
    }
}

// Whether a talking text's display text fits its rectangle in the font it paints with.
bool TextFits(const shell::CSpeakText& text) {
    const QFontMetrics metrics(text.font());
    // The text wraps at the rectangle's width, but the result is not clipped to it, so both sides
    // have to be compared. Text that wraps to three lines of 16 pixels needs 48 and fails in a
    // height of 40; a single word wider than the rectangle cannot wrap and shows up in the width.
    const QRect needed = metrics.boundingRect(
        text.rect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
        platform::LfFromCrLf(platform::QStringFromCp1252(text.GetDisplayText())));
    return needed.height() <= text.height() && needed.width() <= text.width();
}

class ManageLookTest : public ManageAppTest {
  protected:
    // The IDs in pictures must be bitmap buttons with a face loaded. A text that does not fit is
    // recorded and the loop goes on, while a missing button ends this call but not the test, which
    // moves on to its next screen.
    void CheckScreen(const std::string& name, std::initializer_list<int> pictures) {
        QWidget* frame = m_app->MainFrame();
        Settle();
        Save(*frame, name);
        for (const QWidget* widget : Screen()->findChildren<QWidget*>()) {
            const auto* text = dynamic_cast<const shell::CSpeakText*>(widget);
            // Hidden texts are passed over, since their size says nothing about what a manager
            // sees.
            if (!text || !text->isVisible()) continue;
            EXPECT_TRUE(TextFits(*text)) << name << ": " << text->GetDisplayText();
        }
        for (const int id : pictures) {
            auto* button = dynamic_cast<shell::CBitmapTextButton*>(Item(id));
            ASSERT_NE(button, nullptr) << name << " " << id;
            EXPECT_FALSE(button->UpFace().isNull()) << name << " " << id;
        }
    }
};

TEST_F(ManageLookTest, TheScreensShowTheirElementsAndTextsAtBothSizes) {
    MakeClass("class100.dxm", "Room 5");
    MakeClass("class101.dxm", "Mrs Adams' class");
    MakeClass("class102.dxm", "Year 4");
    for (const char* size : {"640x480", "800x600"}) {
        // Lives until the end of the loop body, so the size holds from before Start until after
        // Stop.
        shell::testing::ScopedEnv screen("DRAVIMOX_SCREEN", size);
        Start();
        // Set after Start in each round: a named manager who needs no password lets General
        // Management open without a dialog that would cover the grab.
        records::WorkstationValues& values = records::ManagementSettings().m_workstation;
        values.manager = "Ann Lee";
        values.pInit = 1;
        values.pFlag = 1;
        const std::string suffix = std::string("_") + size;
        Show(kScreenManagement);
        CheckScreen("5110" + suffix, {kCmdExitManagement, kIdcManageInfo, kIdcManageMovie});
        Show(kScreenGeneralManagement);
        CheckScreen("5111" + suffix, {kCmdStudentInfo, kCmdActivityInfo, kCmdExitGeneralManagement,
                                      kCmdConnectToWww, kCmdExitManagement, kIdcManageInfo});
        Show(kScreenClassLogon);
        CheckScreen("5112" + suffix, {kIdcManageContainer});
        Stop();
    }
}

TEST_F(ManageLookTest, TheDialogsShowTheirTextsWhole) {
    Start();
    const int kDialogs[] = {kIddManagerEntry,          kIddManagerPassword, kIddManagerNewPassword,
                            kIddManagerPasswordVerify, kIddAccessKey,       kIddSetAccessKey,
                            kIddTeacherEntry,          kIddClassPassword,   kIddClassNewPassword,
                            kIddClassListDelete,       kIddClassListChoose, kIddStudentListDelete,
                            kIddStudentListReport};
    for (const int id : kDialogs) {
        // Shown with show() and not run as a modal dialog, so no scripted answer is needed; it is
        // destroyed at the end of each round.
        platform::TemplateDialog dialog(id, m_app->MainFrame());
        dialog.SetControlsFont(ManagementDialogFont());
        dialog.show();
        Save(dialog, "dialog_" + std::to_string(id));
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Asks how high the text becomes at the label's present width. A text needing 32
            // pixels in a label 16 high has its second line cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << id << ": " << label->text().toStdString();
        }
        // Check boxes and radio buttons show their texts whole (push buttons have a
        // minimum width of their own).
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (!qobject_cast<const QCheckBox*>(button) &&
                !qobject_cast<const QRadioButton*>(button))
                continue;
            // The hint covers the indicator as well as the text, and these buttons do not wrap, so
            // the width alone decides.
            EXPECT_LE(button->sizeHint().width(), button->width())
                << id << ": " << button->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace management::testing
