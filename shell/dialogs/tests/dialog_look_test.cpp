// The shell's dialogs as a user sees them: each is painted, its texts fit, and the picture
// cards show their art. With DRAVIMOX_GRAB_DIR set, the grabs are saved there for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/ui/window.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/dialogs/program_art.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace shell {
namespace {

using testing::ActingHook;

// Returns the painted widget as an image for pixel checks. The file is written just when the
// variable is set, and a second grab under the same name replaces the first.
QImage Grab(QWidget& widget, const char* name) {
    const QImage image = widget.grab().toImage();
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
    return image;
}

// Whether a label shows its whole text: the lines it needs fit in its height.
bool TextFits(const QLabel& label) {
    // The height is worked out for the label's present width, so wrapped lines count: a label 40
    // pixels high whose text wraps to 57 fails. An empty label passes whatever its size.
    return label.heightForWidth(label.width()) <= label.height() || label.text().isEmpty();
}

class DialogLookTest : public ::testing::Test {
  protected:
    void SetUp() override { resources::RegisterShellDialogs(); }
};

TEST_F(DialogLookTest, TheNoticesShowTheirTextsInFull) {
    // Factories let each notice receive its long texts before Create, so the grab and the
    // measurement see the full lines.
    const struct {
        const char* name;
        std::function<std::unique_ptr<CNoticeDialog>()> make;
    } kCases[] = {
        {"splash", [] { return std::make_unique<CSplashDialog>(); }},
        {"delay",
         [] {
             auto delay = std::make_unique<CDelayDialog>();
             delay->SetTexts(
                 "Delay encountered while accessing: GENERAL/FILE1000.DX4 [reading]...",
                 "Do not reset computer. Strike ESC to cancel.\r\nTotal delay:  5 seconds");
             return delay;
         }},
        {"processing",
         [] {
             auto processing = std::make_unique<CProcessingDialog>();
             processing->SetStatus("Smith, Anna");
             return processing;
         }},
    };
    for (const auto& c : kCases) {
        std::unique_ptr<CNoticeDialog> notice = c.make();
        notice->Create();
        Grab(*notice, c.name);
        // The search goes through nested children too, and a label without text passes TextFits.
        for (QLabel* label : notice->findChildren<QLabel*>()) {
            EXPECT_TRUE(TextFits(*label)) << c.name << ": " << label->text().toStdString();
        }
    }
}

TEST_F(DialogLookTest, TheSplashShowsTheProgramIcon) {
    CSplashDialog splash;
    splash.Create();
    const QImage image = Grab(splash, "splash_icon");
    const QRect icon = splash.Item(kIdcProgramIcon)->geometry();
    // The icon's geometry is used directly as a position in the grab, which holds while one widget
    // unit is one image pixel. A grey pixel has equal channels and fails; with red at 40, blue
    // must be at least 121.
    const QColor middle = image.pixelColor(icon.center());
    EXPECT_GT(middle.blue(), middle.red() + 80) << "the key cap is the program's blue";
}

TEST_F(DialogLookTest, TheMessagesFitTheirLongestTextsInTheStandardFont) {
    const std::string kLongest =
        "Disk Full Error\r\n\r\nDravimox cannot write data because the target volume is full or "
        "the user's allocated work space is full.\r\n[Process: enroll student -- Error: 112]";
    // kMessageGoBackExit is left out because it does not take the standard font.
    for (int type : {kMessageOk, kMessageOkCancel, kMessageYesNo, kMessageBestScore}) {
        // Starts as false, so a message that never reaches the hook fails the check.
        bool fits = false;
        ActingHook hook([&](QDialog& dialog) {
            auto* text = qobject_cast<QLabel*>(platform::FindItemById(&dialog, kIdcText1));
            // Measured inside the hook, while the dialog is laid out and shown; after
            // ShowMessageText returns there is no label left to ask.
            fits = TextFits(*text);
            Grab(dialog, ("message_" + std::to_string(type)).c_str());
            dialog.done(1);
        });
        ShowMessageText(kLongest, type);
        EXPECT_TRUE(fits) << type;
    }
}

TEST_F(DialogLookTest, ThePictureCardsPaintTheirBackgrounds) {
    {
        ActingHook hook([](QDialog& dialog) {
            const QImage image = Grab(dialog, "best_score");
            const QColor corner = image.pixelColor(4, image.height() / 2);
            // Red must lead blue by more than 40, so (200, 150, 120) passes and a plain grey or
            // white background fails.
            EXPECT_GT(corner.red(), corner.blue() + 40) << "a warm festive background";
            dialog.done(1);
        });
        ShowMessageText("Your best score yet!", kMessageBestScore);
    }
    {
        ActingHook hook([](QDialog& dialog) {
            const QImage image = Grab(dialog, "about");
            const QColor top = image.pixelColor(image.width() / 2, 2);
            // Comparing rgb() values looks at the colour itself; QColor's own comparison also
            // takes in the colour model it is stored in.
            EXPECT_EQ(top.rgb(), look::kPanel.rgb()) << "the card's light top edge";
            QTest::keyClick(&dialog, Qt::Key_Space);
        });
        CAboutDialog about;
        about.DoModal();
    }
}

}  // namespace
}  // namespace shell
