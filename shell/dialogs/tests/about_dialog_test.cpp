/*
 * Runs the real about card under an ActingHook, which shows it, plays one key or click and passes
 * back the result the card ended with. DoModal therefore returns without a person at the screen,
 * and the hook's stored request tells which dialog was opened and which texts it carried. The hook
 * must be in place before DoModal is called.
 */
#include "shell/dialogs/about_dialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "platform/ui/window.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/tests/acting_hook.h"

namespace shell {
namespace {

using testing::ActingHook;

class AboutDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { resources::RegisterShellDialogs(); }
};

TEST_F(AboutDialogTest, AnyKeyOrClickPutsTheCardAway) {
    const struct {
        const char* what;
        std::function<void(QDialog&)> act;
    } kCases[] = {
        {"a letter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_A); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"a left click", [](QDialog& d) { QTest::mouseClick(&d, Qt::LeftButton); }},
        {"a right click", [](QDialog& d) { QTest::mouseClick(&d, Qt::RightButton); }},
        {"a middle click", [](QDialog& d) { QTest::mouseClick(&d, Qt::MiddleButton); }},
        {"a click on a text",
         [](QDialog& d) {
             QTest::mouseClick(platform::FindItemById(&d, kIdcText1), Qt::LeftButton);
         }},
        {"a click on a picture",
         [](QDialog& d) {
             QTest::mouseClick(platform::FindItemById(&d, kIdcAboutPictureRight), Qt::LeftButton);
         }},
    };
    for (const auto& c : kCases) {
        // A fresh hook per case starts with an empty request list, so a count of 1 below belongs
        // to this case alone.
        ActingHook hook(c.act);
        CAboutDialog about;
        // Zero shows that the card closed itself: had the action left it open, the hook would have
        // reported kStillOpen, -100.
        EXPECT_EQ(about.DoModal(), 0) << c.what;
        ASSERT_EQ(hook.requests.size(), 1u);
        EXPECT_EQ(hook.requests[0].dialogId, kIddAbout);
    }
}

TEST_F(AboutDialogTest, TheCardSaysHowToPutItAway) {
    ActingHook hook([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Space); });
    CAboutDialog about;
    about.DoModal();
    // Stops the test here when no request came, because the next line reads element 0.
    ASSERT_EQ(hook.requests.size(), 1u);
    const std::vector<std::string>& texts = hook.requests[0].texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Dravimox 4.0"), texts.end());
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "[Click this dialog or strike a key to put away.]"),
        texts.end());
}

}  // namespace
}  // namespace shell
