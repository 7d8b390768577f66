/*
 * Follows a message from the call that shows it to the code its caller gets back, together with
 * its font, its speech and the error reports built on it. ModalScript presses a named button where
 * just the result and the texts matter; ActingHook hands over the live dialog where keys, clicks,
 * fonts or speech are tested. Settings, user role and speech engine are shared by the whole
 * process, so the fixture puts them back after each test.
 */
#include "shell/dialogs/message_dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/tests/acting_hook.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using platform::testing::ModalScript;
using testing::ActingHook;

constexpr const char* kText = "Your record has been saved.";
constexpr const char* kLongText =
    "This sentence is long enough to keep the voice busy for a good while, so that a test can "
    "see the speech running when a dialog opens or a button ends it.";

class MessageDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { resources::RegisterShellDialogs(); }
    void TearDown() override {
        // The facade is closed and dropped while its engine kind is still chosen; the kind, the
        // settings and the role go back after that.
        if (m_keeper) m_keeper->Close();
        m_keeper.reset();
        SetSpeechEngineKind(kSpeechEngineNone);
        records::CurrentSettings().m_speechAvailable = 0;
        records::CurrentSettings().m_values.speech[0] = kSpeechModeAutomatic;
        UserRole() = kRoleStartUp;
    }

    // Real speech through espeak-ng with the given mode and role; false when the computer
    // has no voice. A facade stays alive meanwhile, as the screen's talking controls keep
    // one, so that speech stays open when a dialog's own facade goes.
    bool UseSpeech(int mode, int role) {
        // The first call in a test chooses the engine and makes the facade; later calls in a loop
        // change just the mode and the role. When it returns false, neither the settings nor the
        // role have been touched.
        if (!m_keeper) {
            if (ChooseSpeechEngine() != 1) return false;
            m_keeper.emplace();
        }
        records::CurrentSettings().m_speechAvailable = 1;
        records::CurrentSettings().m_values.speech[0] = mode;
        UserRole() = role;
        return true;
    }

    std::optional<CSpeaker> m_keeper;
};

QWidget* Control(QDialog& dialog, int id) { return platform::FindItemById(&dialog, id); }

TEST_F(MessageDialogTest, EveryButtonEndsItsDialogWithItsResult) {
    // Each row ties a type to the dialog it opens and a button to the result. The buttons of the
    // go-back-or-exit dialog return their own control ids, 25016 and 25190.
    const struct {
        int type;
        int dialogId;
        int button;
        int result;
    } kCases[] = {
        {kMessageOk, 24625, kIdOk, kIdOk},
        {kMessageOkCancel, 24624, kIdOk, kIdOk},
        {kMessageOkCancel, 24624, kIdCancel, kIdCancel},
        {kMessageYesNo, 24623, kIdYes, kIdYes},
        {kMessageYesNo, 24623, kIdNo, kIdNo},
        {kMessageGoBackExit, 24650, 25016, 25016},
        {kMessageGoBackExit, 24650, 25190, 25190},
        {kMessageBestScore, 24621, kIdOk, kIdOk},
    };
    for (const auto& c : kCases) {
        ModalScript script;
        script.OnDialog(c.dialogId).Press(c.button);
        EXPECT_EQ(ShowMessageText(kText, c.type), c.result) << c.type << " " << c.button;
        ASSERT_EQ(script.Shown().size(), 1u);
        // Comparing the whole list shows that the message is the one text reported; button
        // captions are not among the texts.
        EXPECT_EQ(script.Shown()[0].texts, std::vector<std::string>{kText}) << c.type;
    }
}

TEST_F(MessageDialogTest, EscapeEndsEveryDialogWithCancel) {
    for (int type :
         {kMessageOk, kMessageOkCancel, kMessageYesNo, kMessageGoBackExit, kMessageBestScore}) {
        // Escape gives kIdCancel even where there is no Cancel button, as in kMessageOk. A dialog
        // that ignored the key would give -100, although the hook then closes it with kIdCancel.
        ActingHook hook([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        EXPECT_EQ(ShowMessageText(kText, type), kIdCancel) << type;
    }
}

TEST_F(MessageDialogTest, ATypeWithoutADialogShowsNothing) {
    ModalScript script;
    // Types 2 and 3 have no dialog. The caller gets -1 and no modal request is made, so the script
    // needs no answers.
    EXPECT_EQ(ShowMessageText(kText, 2), -1);
    EXPECT_EQ(ShowMessage(kIdsRecordNotUpdated, 3), -1);
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(MessageDialogTest, ShowMessageShowsTheStringTableText) {
    ModalScript script;
    script.OnDialog(24625).Press(kIdOk);
    EXPECT_EQ(ShowMessage(kIdsRecordNotUpdated, kMessageOk), kIdOk);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].texts[0], LoadPlainString(kIdsRecordNotUpdated));
}

TEST_F(MessageDialogTest, TheStandardFontGoesToTextAndButtonsButNotToGoBackExit) {
    const int standard = StandardMessageFont().pixelSize();
    // Pins the size in pixels. A font set in points reports a pixel size of -1, so it cannot pass
    // for the standard one.
    ASSERT_EQ(standard, 19);
    const struct {
        int type;
        int button;
        bool standardFont;
    } kCases[] = {{kMessageOk, kIdOk, true},
                  {kMessageYesNo, kIdYes, true},
                  {kMessageBestScore, kIdOk, true},
                  {kMessageGoBackExit, 25016, false}};
    for (const auto& c : kCases) {
        // Zero is never equal to 19, so the rows that expect the standard font fail if the
        // callback does not run.
        int textSize = 0;
        int buttonSize = 0;
        ActingHook hook([&](QDialog& dialog) {
            textSize = Control(dialog, kIdcText1)->font().pixelSize();
            buttonSize = Control(dialog, c.button)->font().pixelSize();
            dialog.done(kIdOk);
        });
        ShowMessageText(kText, c.type);
        // Comparing two truths covers both directions: for kMessageGoBackExit the size must differ
        // from 19, for the other types it must equal it.
        EXPECT_EQ(textSize == standard, c.standardFont) << c.type;
        EXPECT_EQ(buttonSize == standard, c.standardFont) << c.type;
    }
}

TEST_F(MessageDialogTest, AKeyStruckBeforeTheMessageOpensDoesNotReachIt) {
    // A key waiting in the queue when the message opens is discarded, not delivered later.
    struct KeyCounter : QWidget {
        // Counts the key presses that reach a widget outside the message, which shows whether the
        // queued key was delivered to anyone.
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } receiver;
    // Posting only queues the event, and the queue takes ownership of it, so it must come from
    // new. It lies undelivered when the message opens.
    QCoreApplication::postEvent(&receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                         Qt::NoModifier, QStringLiteral("\r")));
    // The -1 sets a callback that never ran apart from one that saw no keys.
    int keysWhileOpen = -1;
    ActingHook hook([&](QDialog& dialog) {
        keysWhileOpen = receiver.keys;
        dialog.done(kIdOk);
    });
    ShowMessageText(kText, kMessageOk);
    // Empties the queue once more: a key that had merely been held back would arrive now and raise
    // the count to 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(keysWhileOpen, 0);
    EXPECT_EQ(receiver.keys, 0);
}

TEST_F(MessageDialogTest, TheOkMessageSaysTimeIsUpWithTheChangedSpelling) {
    // The second row shows that repeated phrases are all changed, and the third that "up" inside
    // "upon" is left alone.
    const struct {
        const char* text;
        const char* spoken;
    } kCases[] = {{"Time is up.", "Time is uhp."},
                  {"Time is up. Time is up.", "Time is uhp. Time is uhp."},
                  {"Time is upon us.", "Time is upon us."},
                  {kText, kText}};
    for (const auto& c : kCases) EXPECT_EQ(SpokenFormOfOkMessage(c.text), c.spoken) << c.text;
}

TEST_F(MessageDialogTest, OpeningSpeaksOnlyForAStudentUnderAutomaticSpeech) {
    // Mode and role must both fit: the second and third rows change just the role, the last just
    // the mode, and each of these is enough for silence.
    const struct {
        int mode;
        int role;
        bool speaks;
    } kCases[] = {{kSpeechModeAutomatic, kRoleStudent, true},
                  {kSpeechModeAutomatic, kRoleStartUp, false},
                  {kSpeechModeAutomatic, kRoleClassManager, false},
                  {kSpeechModeOnRequest, kRoleStudent, false}};
    for (const auto& c : kCases) {
        // The skip leaves the whole test, not just this case; a computer without a voice has none
        // for the later rows either.
        if (!UseSpeech(c.mode, c.role)) GTEST_SKIP() << "no espeak-ng voice";
        bool speaking = false;
        ActingHook hook([&](QDialog& dialog) {
            // Read inside the hook, right after the dialog was shown and before Escape closes it,
            // so it tells what opening alone has started.
            speaking = IsSpeaking();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        ShowMessageText(kText, kMessageOk);
        EXPECT_EQ(speaking, c.speaks) << c.mode << " " << c.role;
        m_keeper->Stop();  // the next case starts from silence
    }
}

TEST_F(MessageDialogTest, ARightClickSpeaksWheneverSpeechIsOn) {
    const struct {
        // Speech works on request as well as under the automatic mode, but the best score message
        // stays silent on a right click even with speech on.
        int type;
        int mode;
        bool speaks;
    } kCases[] = {{kMessageOk, kSpeechModeOnRequest, true},
                  {kMessageYesNo, kSpeechModeAutomatic, true},
                  {kMessageOkCancel, kSpeechModeOff, false},
                  {kMessageBestScore, kSpeechModeOnRequest, false}};
    for (const auto& c : kCases) {
        // With the start-up role nothing is spoken on opening, even in the automatic row, so
        // speech found below comes from the click.
        if (!UseSpeech(c.mode, kRoleStartUp)) GTEST_SKIP() << "no espeak-ng voice";
        bool speaking = false;
        ActingHook hook([&](QDialog& dialog) {
            // The click lands on the text, not on the dialog's bare surface, so it must take
            // effect there too.
            QTest::mouseClick(Control(dialog, kIdcText1), Qt::RightButton);
            speaking = IsSpeaking();
            dialog.done(kIdOk);
        });
        ShowMessageText(kText, c.type);
        EXPECT_EQ(speaking, c.speaks) << c.type << " " << c.mode;
        EXPECT_EQ(hook.requests.size(), 1u) << "no other message appears";
        m_keeper->Stop();  // the next case starts from silence
    }
}

TEST_F(MessageDialogTest, WithoutSpeechARightClickSaysNothingAndShowsNoMessage) {
    // The mode alone would allow speech; the missing availability is what keeps the click silent.
    // UseSpeech is not called, so the test also runs on a computer without a voice.
    records::CurrentSettings().m_speechAvailable = 0;
    records::CurrentSettings().m_values.speech[0] = kSpeechModeOnRequest;
    ActingHook hook([&](QDialog& dialog) {
        QTest::mouseClick(&dialog, Qt::RightButton);
        dialog.done(kIdOk);
    });
    ShowMessageText(kText, kMessageOk);
    EXPECT_EQ(hook.requests.size(), 1u);
    EXPECT_FALSE(IsSpeaking());
}

TEST_F(MessageDialogTest, ButtonsStopRunningSpeechAndEscapeOnlyInTheOkCancelDialog) {
    // The pairs differ in the way out: kMessageOk stops speech by its button but lets it run on
    // after Escape, while kMessageOkCancel stops it both ways.
    const struct {
        int type;
        bool escape;  // else the first button
        bool stops;
    } kCases[] = {{kMessageOk, false, true},       {kMessageOk, true, false},
                  {kMessageYesNo, false, true},    {kMessageYesNo, true, false},
                  {kMessageOkCancel, true, true},  {kMessageOkCancel, false, true},
                  {kMessageBestScore, false, true}};
    for (const auto& c : kCases) {
        if (!UseSpeech(kSpeechModeOnRequest, kRoleStartUp)) GTEST_SKIP() << "no espeak-ng voice";
        // The long text matters: a short one could end by itself before the check and look as if
        // the dialog had stopped it.
        m_keeper->Speak(kLongText);
        ASSERT_TRUE(IsSpeaking());
        ActingHook hook([&](QDialog& dialog) {
            if (c.escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                // Yes is the first button of the yes-no dialog; the other types listed here have
                // OK.
                auto* first = qobject_cast<QPushButton*>(
                    Control(dialog, c.type == kMessageYesNo ? kIdYes : kIdOk));
                first->click();
            }
        });
        ShowMessageText(kText, c.type);
        // Read after the dialog has gone. Rows that expect no stop need the speech to outlive the
        // dialog, which m_keeper makes possible by holding speech open.
        EXPECT_EQ(!IsSpeaking(), c.stops) << c.type << (c.escape ? " escape" : " button");
        m_keeper->Stop();  // the next case starts from silence
    }
}

TEST_F(MessageDialogTest, DiskFullReportNamesTheOperationAndStopsAtCancel) {
    {
        ModalScript script;
        script.OnDialog(24624).Press(kIdCancel);
        // With 1 as first argument the disk full message comes first, in the first type given.
        // Cancel there ends the report and is returned at once.
        EXPECT_EQ(ReportWriteError(1, "student close", kMessageOkCancel, kMessageGoBackExit),
                  kIdCancel);
        ASSERT_EQ(script.Shown().size(), 1u) << "Cancel shows no second message";
        const std::string& text = script.Shown()[0].texts[0];
        EXPECT_EQ(text.rfind("Disk Full Error\r\n\r\nDravimox cannot write data", 0), 0u);
        EXPECT_NE(text.find("[Process: student close -- Error: 112]"), std::string::npos);
    }
    {
        ModalScript script;
        script.OnDialog(24624).Press(kIdOk);
        script.OnDialog(24650).Press(25016);
        // OK in the first message leads on to the second, shown in the second type given, and the
        // result is that of the second: 25016, not kIdOk.
        EXPECT_EQ(ReportWriteError(1, "student close", kMessageOkCancel, kMessageGoBackExit),
                  25016);
        ASSERT_EQ(script.Shown().size(), 2u);
        EXPECT_EQ(script.Shown()[1].texts[0], LoadPlainString(kIdsRecordNotUpdated));
    }
    {
        ModalScript script;
        script.OnDialog(24625).Press(kIdOk);
        // With 0 as first argument a single message appears. Both types are kMessageOk here, so
        // the count is what shows that the other one was left out.
        EXPECT_EQ(ReportWriteError(0, "mgr hide", kMessageOk, kMessageOk), kIdOk);
        EXPECT_EQ(script.Shown().size(), 1u);
    }
}

TEST_F(MessageDialogTest, FileErrorReportNamesTheFileAndTheCode) {
    // The codes fall into three texts: 5, 32 and 33 mean no access, -1 means invalid contents, and
    // 2 and 112 share the text for a file not found or not created.
    const struct {
        int code;
        const char* expected;
    } kCases[] = {
        {5, "A file could not be accessed.  \r\n[File: FILE1000.DX4  Error: 5]"},
        {32, "A file could not be accessed.  \r\n[File: FILE1000.DX4  Error: 32]"},
        {33, "A file could not be accessed.  \r\n[File: FILE1000.DX4  Error: 33]"},
        {-1, "File contains invalid information. \r\n[File: FILE1000.DX4  Error: -1]"},
        {2,
         "A file could not be found or could not be created. \r\n[File: FILE1000.DX4  "
         "Error: 2]"},
        {112,
         "A file could not be found or could not be created. \r\n[File: FILE1000.DX4  "
         "Error: 112]"},
    };
    for (const auto& c : kCases) {
        // The folders are dropped from the path, so just FILE1000.DX4 appears in the text.
        EXPECT_EQ(FileErrorText("/srv/dmox/DMOXMGMT/GENERAL/FILE1000.DX4", c.code), c.expected);
    }
    ModalScript script;
    // Matched by a part of its text, since this report is a message box and not one of the
    // numbered dialogs above.
    script.OnText("[File: ROOM1.DXR  Error: 32]").Press(kIdOk);
    ReportFileError("/srv/dmox/DMOXMGMT/ROOM1.DXR", 32);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].kind, platform::ModalKind::kMessageBox);
}

}  // namespace
}  // namespace shell
