// The options window over a stand-in General Management screen and class roster: its page
// list, page changes that a bad number refuses, the Done button's place, Done saving the
// general settings or the class file, its failures, and the window never outliving its screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QSplitter>
#include <QSplitterHandle>

#include "management/options/challenge_level_pages.h"
#include "management/options/tests/options_test_support.h"
#include "management/options/user_preference_pages.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/retry_file.h"
#include "resources/ids/option_controls.h"
#include "shell/screens/tvc_screen.h"
#include "shell/utility/feedback_sound.h"

namespace management {
namespace {

using platform::testing::ModalScript;
using testing::kIdcStandInPanel;

// Drives the options window through a real frame: Start builds the screen, Open or a command puts
// the window over it, Choose changes the page, and Done or a screen switch closes it. A page hands
// over its values when it is left or when the window closes, and a page with a bad number refuses
// both unless the close is forced. Results are read from the saved file, from the general or class
// settings, and from the settings in force. These records are global, so tests that loop over
// failures reset them between cases.
class OptionsWindowTest : public testing::OptionsWindowTest {};

TEST_F(OptionsWindowTest, TheListShowsTheTreeIndentedFourBlanksALevel) {
    Start();
    Open();
    ASSERT_NE(Window(), nullptr);
    constexpr int kLevels[] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 2, 2,
                               2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_EQ(List()->count(), 28);
    for (int i = 0; i < List()->count(); ++i) {
        const QString caption = List()->item(i)->text();
        // trimmed() cuts blanks at both ends, so this equals the indent as long as a caption has
        // none at its end.
        const qsizetype blanks = caption.size() - caption.trimmed().size();
        EXPECT_EQ(blanks, 4 * kLevels[i]) << caption.toStdString();
    }
    EXPECT_EQ(List()->item(2)->text(), "    Sounds");
    EXPECT_EQ(List()->item(12)->text(), "        Level 1");
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_NE(dynamic_cast<COptionHelp*>(Page()), nullptr);
}

TEST_F(OptionsWindowTest, EveryOpeningStartsOnHelpAndLevel2ShowsLevelIndex1) {
    Start();
    // The second round shows that the first, which ended on page 13, leaves nothing behind: the
    // list and the page are back on help.
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        EXPECT_EQ(List()->currentRow(), 0);
        EXPECT_NE(dynamic_cast<COptionHelp*>(Page()), nullptr);
        Choose(13);
        auto* level = dynamic_cast<COptionChalLevel*>(Page());
        ASSERT_NE(level, nullptr);
        // Level indexes count from 0, so the page captioned Level 2 edits index 1.
        EXPECT_EQ(level->LevelIndex(), 1);
        EXPECT_EQ(OptionPageTable::GetCurrent(), 13);
        ClickDone();
        EXPECT_EQ(View().OptionsWindow(), nullptr);
        EXPECT_EQ(OptionPageTable::GetCurrent(), 0);
    }
}

TEST_F(OptionsWindowTest, TheBarBetweenListAndPageCannotBeDragged) {
    Start();
    Open();
    QSplitter* splitter = Window()->Splitter();
    const QList<int> before = splitter->sizes();
    QSplitterHandle* bar = splitter->handle(1);
    const QPoint middle = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, middle);
    // A movable bar would follow the mouse and widen the list by up to 80 pixels; here the sizes
    // must come out as they were.
    QTest::mouseMove(bar, middle + QPoint(80, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, middle + QPoint(80, 0));
    EXPECT_EQ(splitter->sizes(), before);
    EXPECT_EQ(splitter->sizes().front(), 175);
}

TEST_F(OptionsWindowTest, DoneSitsBelowTheWindowByTheDisplaySize) {
    const struct Case {
        const char* display;
        int gap;
        int height;
    } kCases[] = {{"640x480", 8, 22}, {"800x600", 15, 28}};
    for (const Case& c : kCases) {
        Start(kScreenGeneralManagement, c.display);
        Open();
        // The window and the button are both mapped to the view, so that their places can be
        // compared with each other and with the view's middle.
        const QRect window(Window()->mapTo(&View(), QPoint(0, 0)), Window()->size());
        QWidget* done = View().OptionsDoneButton();
        const QRect button(done->mapTo(&View(), QPoint(0, 0)), done->size());
        const int middle = View().width() / 2;
        // QRect::bottom() is the last row inside the window, hence the + 1 before the gap. The
        // button starts 40 left of the middle and is 120 wide, so it is not centred: in a view 800
        // wide it covers x 360 to 479.
        EXPECT_EQ(button, QRect(middle - 40, window.bottom() + 1 + c.gap, 120, c.height))
            << c.display;
        EXPECT_EQ(done->parentWidget(), &Screen());
        // Centred over the screen, 25 pixels up, inside it.
        EXPECT_EQ(Window()->geometry().center().x(), Screen().rect().center().x()) << c.display;
        EXPECT_TRUE(Screen().rect().contains(done->geometry())) << c.display;
        ClickDone();
    }
}

TEST_F(OptionsWindowTest, TheWindowHidesTheScreensPanelAndWebButtonWhileOpen) {
    Start();
    // Looked up before the window opens; the same two widgets are checked again after Done, which
    // must show them and not build new ones.
    QWidget* panel = Screen().FindItemById(kIdcStandInPanel, &Screen());
    QWidget* web = Screen().FindItemById(kCmdConnectToWww, &Screen());
    ASSERT_TRUE(panel && web);
    Open();
    EXPECT_EQ(OptionsWindowOpen(), 2);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(Window()->objectName(), "Options");
    EXPECT_EQ(platform::ControlIdOf(Window()), kIdcOptionsWindow);
    EXPECT_EQ(View().OptionsDoneButton()->toolTip(), "Saves options and exits");
    ClickDone();
    EXPECT_EQ(OptionsWindowOpen(), 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(web->isVisible());
    // Closing must take the window and its button off the screen; hiding them would leave their
    // ids to be found here.
    EXPECT_EQ(Screen().FindItemById(kIdcOptionsWindow, &Screen()), nullptr);
    EXPECT_EQ(Screen().FindItemById(kCmdCloseOptionsWindow, &Screen()), nullptr);
}

TEST_F(OptionsWindowTest, ASecondOpeningIsIgnored) {
    Start();
    Open();
    QWidget* first = View().OptionsWindow();
    Choose(2);
    Open();
    Send(kCmdClassOptions);
    EXPECT_EQ(View().OptionsWindow(), first);
    int windows = 0;
    // findChildren also goes through nested children and hidden ones, so a second window covered
    // by the first would be counted.
    for (QWidget* child : Screen().findChildren<QWidget*>())
        windows += dynamic_cast<CSplitterView*>(child) ? 1 : 0;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(List()->currentRow(), 2);
}

TEST_F(OptionsWindowTest, ABadNumberKeepsThePageAndDoneKeepsTheWindowOpen) {
    Start();
    // A known value from before the opening: if Done took over part of the bad page, the 7 would
    // change.
    records::ManagementSettings().m_values.speedCalc[1] = 7;
    Open();
    Choose(22);
    auto* field = qobject_cast<QLineEdit*>(Item(kIdcKeystrokesPerWord));
    field->setText("abc");
    ModalScript script;
    // Repeatedly is needed because the message comes twice, once for the page change and once for
    // Done.
    script.OnText("Please enter an integer.").Press(platform::kIdOk).Repeatedly();
    Choose(23);
    EXPECT_TRUE(script.WasShownText("Please enter an integer."));
    EXPECT_NE(Page()->Item(kIdcKeystrokesPerWord), nullptr) << "the page stayed";
    EXPECT_EQ(List()->currentRow(), 23) << "the list keeps the new line";
    // List and page differ from here on: the list marks 23 while page 22 is still shown and
    // current. The field pointer therefore stays usable below.
    EXPECT_EQ(OptionPageTable::GetCurrent(), 22);

    // Done takes nothing while the page cannot give its values: nothing is saved half-way.
    ClickDone();
    ASSERT_NE(View().OptionsWindow(), nullptr);
    EXPECT_FALSE(platform::FileExists(ManagementFolder() + records::kSettingsFileName));
    EXPECT_EQ(records::ManagementSettings().m_values.speedCalc[1], 7);

    field->setText("4");
    ClickDone();
    EXPECT_EQ(View().OptionsWindow(), nullptr);
    EXPECT_EQ(SavedGeneralSettings()->m_values.speedCalc[1], 4);
}

TEST_F(OptionsWindowTest, DoneOnGeneralManagementSavesAndPutsTheValuesInForce) {
    Start();
    records::CurrentSettings().m_speechAvailable = 0;
    Open();
    Choose(2);
    auto* keyClick = qobject_cast<QAbstractButton*>(Item(kIdcKeyClickSound));
    ASSERT_TRUE(keyClick->isChecked());
    keyClick->click();
    EXPECT_EQ(records::CurrentSettings().m_values.sound[0], 1) << "not before Done";
    ClickDone();
    EXPECT_EQ(SavedGeneralSettings()->m_values.sound[0], 0);
    // Done has to reach three places: the file, the general settings and the settings in force,
    // which the key click sound then obeys.
    EXPECT_EQ(records::ManagementSettings().m_values.sound[0], 0);
    EXPECT_EQ(records::CurrentSettings().m_values.sound[0], 0);
    EXPECT_EQ(shell::PlayFeedbackSound(shell::kSoundRequestKeyClick), 0);
    EXPECT_FALSE(records::ManagementSettings().IsModified());
}

TEST_F(OptionsWindowTest, ClassOptionsEditTheClassAndDoneWritesItsFileEvenUnchanged) {
    records::CRoomDoc& room = records::CurrentClass();
    room.m_name = "Room 5";
    room.m_folder = ManagementFolder();
    room.m_fileName = "class100.dxm";
    room.Settings().m_values.passwords[0] = 2;
    // The class has 2 and the general settings 0, so the value in force tells which of the two the
    // window is editing.
    records::ManagementSettings().m_values.passwords[0] = 0;
    Start(kScreenManageClass);
    Send(kCmdClassOptions);
    EXPECT_EQ(records::CurrentSettings().m_values.passwords[0], 2) << "the class's settings";
    Choose(25);
    EXPECT_TRUE(platform::IsControlChecked(Item(kIdcPasswordsRequired)));
    ClickDone();
    EXPECT_EQ(View().OptionsWindow(), nullptr);
    records::CRoomDoc saved;
    ASSERT_EQ(saved.Load(ManagementFolder() + "class100.dxm"), 0);
    EXPECT_EQ(saved.m_name, "Room 5");
    EXPECT_EQ(saved.Settings().m_values.passwords[0], 2);
    // Done for a class must leave the general settings file alone; here it was not there before
    // and must not appear.
    EXPECT_FALSE(platform::FileExists(ManagementFolder() + records::kSettingsFileName));
}

TEST_F(OptionsWindowTest, AFailedSaveIsReportedAndTheValuesStayInForce) {
    // A full disk (the free-space probe finds none) names the file's full path; any other
    // failure (the folder is gone) is a file error naming the file.
    const struct Case {
        int screen;
        const char* file;
        bool diskFull;
    } kCases[] = {
        {kScreenGeneralManagement, records::kSettingsFileName, true},
        {kScreenGeneralManagement, records::kSettingsFileName, false},
        {kScreenManageClass, "class100.dxm", true},
        {kScreenManageClass, "class100.dxm", false},
    };
    for (const Case& c : kCases) {
        const std::string path = ManagementFolder() + c.file;
        // The full disk case expects the whole path with 112, the missing folder case the bare
        // file name with 3, so the texts also show which way the failure was handled.
        const std::string expected = c.diskFull ? "[Process: " + path + " -- Error: 112]"
                                                : "[File: " + std::string(c.file) + "  Error: 3]";
        const std::string what = std::string(c.file) + (c.diskFull ? " disk full" : " folder");
        // The case before left 2 in the settings; without a reset the checks below could pass on
        // that old value.
        shell::testing::ResetProgramState();
        records::CurrentClass().Reset();
        records::CurrentClass().m_folder = ManagementFolder();
        records::CurrentClass().m_fileName = "class100.dxm";
        Start(c.screen);
        records::FreeSpaceProbe previous;
        if (c.diskFull) {
            // The probe is shared by the whole program, so the previous one is kept and put back
            // once Done has run.
            previous = records::SetFreeSpaceProbe([](const std::string&) { return uint64_t{0}; });
        } else {
            // Removed after Start and before the window opens, so that the failure falls on the
            // save.
            ASSERT_TRUE(platform::RemoveDirectory(ManagementFolder()));
        }
        ModalScript script;
        script.OnText(expected).Press(platform::kIdOk);
        Send(c.screen == kScreenGeneralManagement ? kCmdGeneralOptions : kCmdClassOptions);
        Choose(25);
        platform::SetControlChecked(Item(kIdcPasswordsOptional), false);
        platform::SetControlChecked(Item(kIdcPasswordsRequired), true);
        ClickDone();
        if (c.diskFull) {
            records::SetFreeSpaceProbe(previous);
        } else {
            // The next case saves to the same folder and needs it back.
            ASSERT_TRUE(platform::CreateDirectory(ManagementFolder()));
        }
        EXPECT_TRUE(script.WasShownText(expected)) << what;
        // A failed save, unlike a bad number, does not hold the window open.
        EXPECT_EQ(View().OptionsWindow(), nullptr) << what;
        EXPECT_EQ(records::CurrentSettings().m_values.passwords[0], 2) << what;
        if (c.screen == kScreenGeneralManagement) {
            EXPECT_EQ(records::ManagementSettings().m_values.passwords[0], 2) << what;
        } else {
            EXPECT_EQ(records::CurrentClass().Settings().m_values.passwords[0], 2) << what;
        }
        EXPECT_FALSE(platform::FileExists(path)) << what;
    }
}

TEST_F(OptionsWindowTest, AScreenSwitchRunsDoneFirst) {
    Start();
    Open();
    Choose(25);
    platform::SetControlChecked(Item(kIdcPasswordsOptional), false);
    platform::SetControlChecked(Item(kIdcPasswordsNo), true);
    // The switch closes the window as Done does, so the choice on page 25 is saved without a
    // click; No is stored as 0.
    ASSERT_TRUE(View().CreateScreen(kScreenManagement));
    EXPECT_EQ(View().OptionsWindow(), nullptr);
    EXPECT_EQ(OptionsWindowOpen(), 0);
    EXPECT_EQ(SavedGeneralSettings()->m_values.passwords[0], 0);
}

TEST_F(OptionsWindowTest, AScreenSwitchWaitsWhileThePageHoldsABadNumber) {
    Start();
    Open();
    Choose(23);
    qobject_cast<QLineEdit*>(Item(kIdcSpeedDrop))->setText("x");
    ModalScript script;
    script.OnText("Please enter an integer.").Press(platform::kIdOk);
    // The page refuses its values, so the window cannot close and the switch is given up:
    // CreateScreen returns false and the old screen stays.
    EXPECT_FALSE(View().CreateScreen(kScreenManagement));
    EXPECT_EQ(View().CurrentScreenId(), kScreenGeneralManagement);
    EXPECT_NE(View().OptionsWindow(), nullptr);
}

TEST_F(OptionsWindowTest, DoneNeverUsesAWidgetThatWasDeleted) {
    // Without its button Done still saves; without the window itself there is nothing certain
    // to save, and the screen gets its panel back.
    const struct Case {
        bool deleteWindow;
        bool saved;
    } kCases[] = {{false, true}, {true, false}};
    for (const Case& c : kCases) {
        const std::string file = ManagementFolder() + records::kSettingsFileName;
        // The first case writes this file; left in place, it would make the second case look as if
        // it had saved.
        platform::RemoveFile(file);
        Start();
        Open();
        delete (c.deleteWindow ? View().OptionsWindow() : View().OptionsDoneButton());
        // Sent as a command because one of the cases has no button left to click.
        Send(kCmdCloseOptionsWindow);
        EXPECT_FALSE(View().IsOptionsWindowOpen()) << c.deleteWindow;
        EXPECT_EQ(OptionsWindowOpen(), 0) << c.deleteWindow;
        EXPECT_TRUE(Screen().FindItemById(kIdcStandInPanel, &Screen())->isVisible());
        EXPECT_EQ(platform::FileExists(file), c.saved) << c.deleteWindow;
    }
}

TEST_F(OptionsWindowTest, AForcedDoneLeavesOutOnlyThePageThatCannotGiveItsValues) {
    Start();
    Open();
    Choose(25);
    platform::SetControlChecked(Item(kIdcPasswordsOptional), false);
    platform::SetControlChecked(Item(kIdcPasswordsRequired), true);
    // Leaving page 25 hands over its choice, which is why the 2 is in the file although page 23
    // fails afterwards.
    Choose(23);
    qobject_cast<QLineEdit*>(Item(kIdcSpeedDrop))->setText("x");
    // A good number beside the bad one: 95 must be dropped too, so the setting keeps its 98 and
    // the page is taken whole or not at all.
    qobject_cast<QLineEdit*>(Item(kIdcHighAccuracy))->setText("95");
    ModalScript script;
    script.OnText("Please enter an integer.").Press(platform::kIdOk);
    // With true the window closes in spite of the refusal, where a click on Done would leave it
    // open.
    EXPECT_TRUE(View().CloseOptionsWindow(true));
    const auto saved = SavedGeneralSettings();
    EXPECT_EQ(saved->m_values.passwords[0], 2);
    EXPECT_EQ(saved->m_values.whatsBetter[1], 98) << "nothing of the page with the bad number";
}

}  // namespace
}  // namespace management
