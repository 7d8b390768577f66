/*
 * Drives the module toolbar, the module panel and the skin tone dialog with clicks and scroll
 * actions, and checks what they show, post and store. The toolbar and panel tests place the widget
 * in a host window that records commands, while the dialog tests that need a running dialog use a
 * hook to act on it. Widgets take their look from the global settings and from DRAVIMOX_SCREEN, so
 * the tests set these before building them. The fixture writes fixed settings back after each
 * test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "platform/core/tests/test_support.h"
#include "platform/ui/modal.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"
#include "shell/dialogs/tests/acting_hook.h"
#include "shell/elements/element_art.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_panel.h"
#include "shell/panels/module_toolbar.h"
#include "shell/panels/skin_tone_dialog.h"
#include "shell/speech/speaker.h"

namespace shell {
namespace {

using platform::testing::ScopedEnv;
using testing::ActingHook;

// Saves the grab under DRAVIMOX_GRAB_DIR, when set, for a look.
QImage Grab(QWidget& widget, const std::string& name) {
    const QImage image = widget.grab().toImage();
    // Without the variable nothing is written, and a failed save does not fail the test, as its
    // result is ignored.
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR"))
        image.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    return image;
}

// The view as the toolbar and the panel see it: it records the commands that reach it.
class HostView : public platform::Window {
  public:
    HostView() { resize(808, 600); }
    bool OnCommand(const platform::Command& command) override {
        // Stored in order of arrival, so a test can compare the sequence as well as the commands
        // themselves.
        commands.push_back({command.id, command.high});
        return true;
    }
    std::vector<std::pair<int, int>> commands;
};

// Registers the pictures and dialogs before a test body builds any widget, because creating a
// toolbar or a panel looks up its faces.
class PanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterModulePanelPictures();
        RegisterToolbarPictures();
        RegisterSkinTonePictures();
        RegisterElementPictures();
        resources::RegisterShellDialogs();
        records::CurrentSettings().m_values.sound[3] = 0;
    }
    // The settings are global to the test program, so values left by one test would reach the
    // next. Fixed values are written here, not the ones found in SetUp; entry 4 of the skin tones,
    // the stored tone index, goes back to 0.
    void TearDown() override {
        records::CurrentSettings().m_values.speech = {2, 1};
        records::CurrentSettings().m_values.sound[3] = 1;
        records::CurrentSettings().m_values.skinTones = {255, 255, 255, 255, 0, 1};
        records::CurrentSettings().m_speechAvailable = 0;
    }
};

using Button = CModuleToolbar::Button;

// Asks isHidden and not isVisible because the view may not be shown: Qt calls a child of an
// unshown window invisible even when the child itself was not hidden.
std::set<int> VisibleButtons(const CModuleToolbar& toolbar) {
    std::set<int> shown;
    for (int i = 0; i < CModuleToolbar::kButtonCount; ++i)
        if (!toolbar.ButtonAt(static_cast<Button>(i))->isHidden()) shown.insert(i);
    return shown;
}

TEST_F(PanelsTest, TheToolbarShowsWhatTheStateTheDisplayAndTheSpeechModeCallFor) {
    using T = CModuleToolbar;
    const std::set<int> common{T::kStudent, T::kActivity, T::kReport, T::kPrint,
                               T::kClose,   T::kModules,  T::kWeb,    T::kSpeak};
    // Copies the common set on each call, so the buttons added for one case do not appear in the
    // next.
    const auto with = [&](std::initializer_list<int> more) {
        std::set<int> all = common;
        all.insert(more);
        return all;
    };
    // State 1 shows the common buttons, states 0 and 3 none. Within state 1 the save button needs
    // the larger display, mode 2 brings the auto speech on button, mode 1 the off button and mode
    // 0 neither. With allow 0 both speech buttons are disabled, including the one that is hidden:
    // {1, "640x480", 1, 0} shows the off button greyed.
    const struct {
        int state;
        const char* screen;
        int mode;
        int allow;
        std::set<int> shown;
        bool speechButtonsEnabled;
    } kCases[] = {
        {0, "1024x768", 2, 1, {}, true},
        {1, "1024x768", 2, 1, with({T::kSave, T::kAutoSpeechOn}), true},
        {1, "1024x768", 1, 1, with({T::kSave, T::kAutoSpeechOff}), true},
        {1, "1024x768", 0, 1, with({T::kSave}), true},
        {1, "640x480", 2, 1, with({T::kAutoSpeechOn}), true},
        {1, "640x480", 1, 0, with({T::kAutoSpeechOff}), false},
        {3, "640x480", 1, 1, {}, true},
    };
    for (const auto& c : kCases) {
        // Must be in force before the toolbar is created, since the display size decides whether
        // the save button can show.
        ScopedEnv size("DRAVIMOX_SCREEN", c.screen);
        records::CurrentSettings().m_values.speech = {c.mode, c.allow};
        HostView view;
        CModuleToolbar toolbar;
        ASSERT_TRUE(toolbar.Create(&view)) << "every face exists";
        EXPECT_TRUE(VisibleButtons(toolbar).empty()) << "created hidden";
        toolbar.SetState(c.state);
        EXPECT_EQ(toolbar.State(), c.state);
        EXPECT_EQ(VisibleButtons(toolbar), c.shown) << c.state << " " << c.screen << " " << c.mode;
        EXPECT_EQ(toolbar.ButtonAt(T::kAutoSpeechOn)->isEnabled(), c.speechButtonsEnabled);
        EXPECT_EQ(toolbar.ButtonAt(T::kAutoSpeechOff)->isEnabled(), c.speechButtonsEnabled);
        if (c.state == 1)
            Grab(view, std::string("toolbar_") + c.screen + "_mode" + std::to_string(c.mode));
    }
}

TEST_F(PanelsTest, OnASmallDisplayTheSaveButtonStaysOutOfTheWay) {
    // At 640x480 the save button has no tip and keeps its left caption even when another placement
    // is asked for. At 1024x768 it has a tip and takes the new placement.
    const struct {
        const char* screen;
        bool tipped;
        int placementAfter;
        QRect rect;
    } kCases[] = {{"640x480", false, kCaptionLeft, QRect(476, 0, 40, 26)},
                  {"1024x768", true, kCaptionInert, QRect(596, 0, 50, 32)}};
    for (const auto& c : kCases) {
        ScopedEnv size("DRAVIMOX_SCREEN", c.screen);
        HostView view;
        CModuleToolbar toolbar;
        toolbar.Create(&view);
        CBitmapTextButton* save = toolbar.ButtonAt(CModuleToolbar::kSave);
        EXPECT_EQ(save->geometry(), c.rect) << c.screen;
        EXPECT_EQ(!save->toolTip().isEmpty(), c.tipped) << c.screen;
        // The same request is made at both sizes; only the larger display honours it, so the small
        // one still reports kCaptionLeft.
        toolbar.SetSavePlacement(kCaptionInert);
        EXPECT_EQ(save->Placement(), c.placementAfter) << c.screen;
        EXPECT_EQ(toolbar.ButtonAt(CModuleToolbar::kSpeak)->toolTip().toStdString(),
                  resources::LoadString(kIdsSpeakTip));
    }
}

TEST_F(PanelsTest, TheToolbarCarriesTheStudentAndTheActivityAndPassesItsCommands) {
    HostView view;
    CModuleToolbar toolbar;
    toolbar.Create(&view);
    toolbar.SetState(1);
    view.show();
    toolbar.SetStudentCaption("Ana Lee");
    toolbar.SetActivityCaption("Lessons");
    CBitmapTextButton* student = toolbar.ButtonAt(CModuleToolbar::kStudent);
    EXPECT_EQ(student->Caption(), "Ana Lee");
    EXPECT_EQ(student->SpokenText(), "Ana Lee");
    EXPECT_EQ(toolbar.ButtonAt(CModuleToolbar::kActivity)->Caption(), "Lessons");
    QTest::mouseClick(toolbar.ButtonAt(CModuleToolbar::kActivity), Qt::LeftButton);
    EXPECT_TRUE(view.commands.empty()) << "the activity button is a display";
    QTest::mouseClick(toolbar.ButtonAt(CModuleToolbar::kSpeak), Qt::LeftButton);
    QTest::mouseClick(student, Qt::LeftButton);
    // The whole list is compared, so this also proves that the earlier click on the activity
    // button added nothing and that the commands arrive in click order.
    EXPECT_EQ(view.commands,
              (std::vector<std::pair<int, int>>{{kCmdSpeak, 0}, {kCmdStudentInfo, 0}}));
    toolbar.ShowModuleButton(false);
    EXPECT_TRUE(toolbar.ButtonAt(CModuleToolbar::kModules)->isHidden());
    Grab(view, "toolbar_captions");
}

TEST_F(PanelsTest, TheModuleColumnUsesThePicturesAndPlacesOfTheDisplaySize) {
    // The home rectangles are given by two corners, and QRect counts both: 2 to 41 is 40 pixels
    // wide and 5 to 54 is 50, which matches the face sizes beside them.
    const struct {
        const char* screen;
        QRect panel;
        QRect home;
        QSize face;
    } kCases[] = {
        {"640x480", QRect(7, 33, 46, 304), QRect(QPoint(2, 35), QPoint(41, 74)), {40, 40}},
        {"1024x768", QRect(18, 47, 62, 381), QRect(QPoint(5, 48), QPoint(54, 97)), {50, 50}}};
    for (const auto& c : kCases) {
        ScopedEnv size("DRAVIMOX_SCREEN", c.screen);
        HostView view;
        CPanelMain panel;
        panel.Create("PanelMain", true, c.panel, &view, kIdcModulePanel);
        for (int id : {kIdcModuleHide, kIdcModuleHome, kIdcModulePosture, kIdcModuleFingers,
                       kIdcModuleLessons, kIdcModuleSkillCheck, kIdcModuleTypingForum}) {
            CBitmapTextButton* button = panel.Button(id);
            ASSERT_NE(button, nullptr) << id << " " << c.screen;
            EXPECT_FALSE(button->toolTip().isEmpty());
        }
        CBitmapTextButton* home = panel.Button(kIdcModuleHome);
        EXPECT_EQ(home->geometry(), c.home) << c.screen;
        EXPECT_EQ(home->UpFace().size(), c.face) << c.screen;
        EXPECT_EQ(home->SpokenText(), resources::LoadString(kIdsModuleMainScreen));
        Grab(panel, std::string("module_panel_") + c.screen);
    }
}

TEST_F(PanelsTest, ModuleButtonsHideTheColumnAndGoWhereTheyLead) {
    HostView view;
    CPanelMain panel;
    panel.Create("PanelMain", true, QRect(7, 33, 46, 304), &view, kIdcModulePanel);
    view.show();
    // The check below captures this and the list of asked IDs by reference, so each case changes
    // the answer without building a new panel.
    bool allowed = false;
    std::vector<int> asked;
    panel.SetPrerequisiteCheck([&](int id) {
        asked.push_back(id);
        return allowed;
    });
    // Hide only closes the column and home only changes the screen. The other buttons hide the
    // column first and then go to their screen. Fingers, lessons and skill check ask the
    // prerequisite check first, and a refusal posts nothing at all, not even the hide command.
    // Posture and typing forum go ahead with allow set to false because they do not ask.
    const struct {
        int button;
        bool allow;
        std::vector<std::pair<int, int>> posted;
        std::vector<int> checked;
    } kCases[] = {
        {kIdcModuleHide, false, {{kCmdHideModulePanel, 0}}, {}},
        {kIdcModuleHome, false, {{kCmdGoToScreen, 5119}}, {}},
        {kIdcModulePosture, false, {{kCmdHideModulePanel, 0}, {kCmdGoToScreen, 5121}}, {}},
        {kIdcModuleFingers, false, {}, {5131}},
        {kIdcModuleFingers, true, {{kCmdHideModulePanel, 0}, {kCmdGoToScreen, 5131}}, {5131}},
        {kIdcModuleLessons, false, {}, {5138}},
        {kIdcModuleSkillCheck, true, {{kCmdHideModulePanel, 0}, {kCmdGoToScreen, 5158}}, {5158}},
        {kIdcModuleTypingForum, false, {{kCmdHideModulePanel, 0}, {kCmdGoToScreen, 5180}}, {}},
    };
    for (const auto& c : kCases) {
        allowed = c.allow;
        asked.clear();
        view.commands.clear();
        QTest::mouseClick(panel.Button(c.button), Qt::LeftButton);
        // The buttons post their commands, so the view receives them only when the posted events
        // are delivered; without this call the list could still be empty.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(view.commands, c.posted) << c.button << " " << c.allow;
        EXPECT_EQ(asked, c.checked) << c.button;
    }
}

// Runs the dialog with the action and returns its result.
int RunSkinTone(const std::function<void(QDialog&, QScrollBar&)>& act) {
    // The hook has to exist before DoModal, which does not return until the dialog closes. The
    // action passed in must therefore end by pressing a button that closes it.
    ActingHook hook([&](QDialog& dialog) {
        auto* bar = dialog.findChild<QScrollBar*>();
        ASSERT_NE(bar, nullptr);
        act(dialog, *bar);
    });
    CSkinToneDialog dialog;
    return dialog.DoModal();
}

// Finds the button by control ID. QAbstractButton::click does nothing on a disabled button, so the
// target must be enabled. The function returns void because ASSERT_NE leaves it with a plain
// return.
void Press(QDialog& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(platform::FindItemById(&dialog, id));
    ASSERT_NE(button, nullptr);
    button->click();
}

TEST_F(PanelsTest, EightRightArrowsStopAtTheLastToneAndOkKeepsIt) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    int previewed = -1;
    const int result = RunSkinTone([&](QDialog& dialog, QScrollBar& bar) {
        // From tone 0, seven steps reach 7 and the eighth has no effect, because the scroll bar
        // stops at its maximum.
        for (int i = 0; i < 8; ++i) bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar.value(), 7);
        // Read while the dialog is open, as it is a local of RunSkinTone and is gone once that
        // returns. The cast holds because that function runs no other kind of dialog.
        previewed = static_cast<CSkinToneDialog&>(dialog).PreviewedIndex();
        Grab(dialog, "skin_tone_7");
        Press(dialog, platform::kIdOk);
    });
    EXPECT_EQ(result, platform::kIdOk);
    EXPECT_EQ(previewed, 7);
    EXPECT_EQ(values.skinTones[4], 7);
    // The first four entries are the table row for the tone kept in entry 4, so accepting tone 7
    // has to rewrite all of them together with the index.
    EXPECT_EQ((std::array<int, 4>{values.skinTones[0], values.skinTones[1], values.skinTones[2],
                                  values.skinTones[3]}),
              (std::array<int, 4>{119, 102, 119, 153}));
}

TEST_F(PanelsTest, CancelWritesTheToneTheDialogStartedWith) {
    records::SettingsValues& values = records::CurrentSettings().m_values;
    // The values 1 to 4 belong to no expected row, so the test can tell a rewrite from settings
    // left untouched.
    values.skinTones = {1, 2, 3, 4, 2, 1};
    const int result = RunSkinTone([&](QDialog& dialog, QScrollBar& bar) {
        EXPECT_EQ(bar.value(), 2);
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        // Moves the bar to its end before the cancel, so a dialog that kept the current tone would
        // store 7 here and not 2.
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        Press(dialog, platform::kIdCancel);
    });
    EXPECT_EQ(result, platform::kIdCancel);
    EXPECT_EQ(values.skinTones[4], 2);
    EXPECT_EQ((std::array<int, 4>{values.skinTones[0], values.skinTones[1], values.skinTones[2],
                                  values.skinTones[3]}),
              (std::array<int, 4>{204, 204, 170, 255}))
        << "the starting tone's row replaces the stored values";
}

TEST_F(PanelsTest, AStoredToneOutsideTheTableIsClampedBeforeItPicksAPreview) {
    // Tones run from 0 to 7, so 12 becomes 7 and -3 becomes 0. The dialog is not run: its
    // constructor alone has to clamp the index before it is used to choose a picture.
    for (const auto& [stored, expected] : {std::pair{12, 7}, std::pair{-3, 0}}) {
        records::CurrentSettings().m_values.skinTones[4] = stored;
        CSkinToneDialog dialog;
        EXPECT_EQ(dialog.ToneIndex(), expected) << stored;
        EXPECT_EQ(dialog.PreviewedIndex(), expected) << stored;
    }
}

TEST_F(PanelsTest, TheSpeakButtonNeedsSpeech) {
    // Either zero is enough to disable the button: speech that is not available, or speech mode 0.
    const struct {
        int available;
        int mode;
        bool enabled;
    } kCases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}};
    for (const auto& c : kCases) {
        records::CurrentSettings().m_speechAvailable = c.available;
        records::CurrentSettings().m_values.speech[0] = c.mode;
        // Starts as the opposite of the expected answer, so the case fails if the hook never runs.
        bool enabled = !c.enabled;
        RunSkinTone([&](QDialog& dialog, QScrollBar&) {
            enabled = platform::FindItemById(&dialog, kIdcSpeak)->isEnabled();
            Press(dialog, platform::kIdCancel);
        });
        EXPECT_EQ(enabled, c.enabled) << c.available << " " << c.mode;
    }
}

TEST_F(PanelsTest, EveryToneHasItsPreview) {
    for (int tone = 0; tone < kSkinToneCount; ++tone) {
        // Preview IDs are consecutive from kFirstTonePreview, so the tone index is simply added to
        // the first one.
        const QImage preview = resources::LoadPicture(kFirstTonePreview + tone);
        ASSERT_FALSE(preview.isNull()) << tone;
        EXPECT_LE(preview.width(), 272) << "it fits the preview control";
    }
    EXPECT_NE(resources::LoadPicture(kFirstTonePreview).pixel(60, 130),
              resources::LoadPicture(kFirstTonePreview + 6).pixel(60, 130))
        << "tones differ where the hand lies";
}

}  // namespace
}  // namespace shell
