/*
 * Checks that message boxes and file choosers can be answered by code instead of a user. A test
 * prepares its answers in a ModalScript, which fails the test when an answer is missing, unused or
 * leaves the box open, or it installs a CallbackHook, which gets the request with its live widget.
 * Both must stand before the call that shows the modal, because the answer is asked for inside
 * that call. The filter test at the end opens no modal and checks the string made for Qt.
 */
#include "platform/ui/modal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/ui/standard_dialogs.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/window.h"

namespace platform {
namespace {

using testing::ModalScript;

// A hook that hands each request to a function of the test.
class CallbackHook final : public ModalHook {
  public:
    // Members are initialized in the order they are declared, so the answer function is in place
    // before the hook is installed. The destructor puts the previous hook back, so nested hooks
    // must end in reverse order of their creation.
    explicit CallbackHook(std::function<ModalAnswer(const ModalRequest&)> answer)
        : m_answer(std::move(answer)), m_previous(InstallModalHook(this)) {}
    ~CallbackHook() override { InstallModalHook(m_previous); }
    ModalAnswer Answer(const ModalRequest& request) override { return m_answer(request); }

  private:
    std::function<ModalAnswer(const ModalRequest&)> m_answer;
    ModalHook* m_previous;
};

TEST(MessageBoxTest, AnsweredNoReturnsNoAndTheTextIsRecorded) {
    ModalScript script;
    script.OnText("Delete this class?").Press(kIdNo);
    // The 2 makes the second button the default; the scripted answer decides the result
    // regardless.
    EXPECT_EQ(
        ShowMessageBox("Delete this class?", MessageButtons::kYesNo, MessageIcon::kQuestion, 2),
        kIdNo);
    EXPECT_TRUE(script.WasShownText("Delete this class?"));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].kind, ModalKind::kMessageBox);
}

TEST(MessageBoxTest, EveryButtonOfEverySetReturnsItsResult) {
    const struct {
        MessageButtons buttons;
        std::vector<int> results;
    } kSets[] = {
        {MessageButtons::kOk, {kIdOk}},
        {MessageButtons::kOkCancel, {kIdOk, kIdCancel}},
        {MessageButtons::kAbortRetryIgnore, {kIdAbort, kIdRetry, kIdIgnore}},
        {MessageButtons::kYesNoCancel, {kIdYes, kIdNo, kIdCancel}},
        {MessageButtons::kYesNo, {kIdYes, kIdNo}},
        {MessageButtons::kRetryCancel, {kIdRetry, kIdCancel}},
    };
    for (const auto& set : kSets) {
        for (int result : set.results) {
            // A fresh script per result: it ends with the loop body and reports an answer that was
            // not used.
            ModalScript script;
            script.OnText("question").Press(result);
            EXPECT_EQ(ShowMessageBox("question", set.buttons), result);
        }
        // Stays -1 if the hook is never asked, which no set's size can match.
        int buttonCount = -1;
        CallbackHook counter([&](const ModalRequest& request) {
            buttonCount = static_cast<int>(request.widget->findChildren<QPushButton*>().size());
            return ModalAnswer{};
        });
        ShowMessageBox("question", set.buttons);
        EXPECT_EQ(buttonCount, static_cast<int>(set.results.size()));
    }
}

TEST(MessageBoxTest, DefaultButtonIconCaptionAndTextAreAsGiven) {
    // Default buttons count from 1. With three buttons, 2 gives No, while 0 and 4 are out of range
    // and fall back to the first button, Yes.
    const struct {
        int defaultButton;
        int expected;
    } kCases[] = {{1, kIdYes}, {2, kIdNo}, {3, kIdCancel}, {4, kIdYes}, {0, kIdYes}};
    for (const auto& c : kCases) {
        int defaultResult = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        CallbackHook hook([&](const ModalRequest& request) {
            auto* box = qobject_cast<QMessageBox*>(request.widget);
            defaultResult = box->defaultButton()->property("dravimoxResult").toInt();
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            return ModalAnswer{};
        });
        // The literal is split because a hex escape takes every hex digit that follows, so the 5
        // would become part of it. The box must turn \r\n into \n, read byte 0xA3 as the pound
        // sign, and show the <b> tags as plain characters.
        ShowMessageBox(
            "Line one\r\n<b>\xA3"
            "5</b>",
            MessageButtons::kYesNoCancel, MessageIcon::kWarning, c.defaultButton, "Dravimox");
        EXPECT_EQ(defaultResult, c.expected) << c.defaultButton;
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_EQ(title, QStringLiteral("Dravimox"));
        EXPECT_EQ(text, QStringLiteral("Line one\n<b>£5</b>"));
        EXPECT_EQ(format, Qt::PlainText);
    }
}

TEST(MessageBoxTest, EscapeAnswersOnlyBoxesWithCancelOrOkAlone) {
    const struct {
        MessageButtons buttons;
        int escapeResult;  // 0: Escape leaves the box open
    } kCases[] = {{MessageButtons::kOk, kIdOk},
                  {MessageButtons::kOkCancel, kIdCancel},
                  {MessageButtons::kYesNoCancel, kIdCancel},
                  {MessageButtons::kYesNo, 0},
                  {MessageButtons::kAbortRetryIgnore, 0}};
    for (const auto& c : kCases) {
        bool stillOpen = false;
        CallbackHook hook([&](const ModalRequest& request) {
            auto* box = qobject_cast<QMessageBox*>(request.widget);
            // The hook shows the box itself: isVisible() below tells whether Escape closed it,
            // which means nothing for a box that was never shown.
            box->show();
            QTest::keyClick(box, Qt::Key_Escape);
            stillOpen = box->isVisible();
            // A box that ignored Escape has no clicked button yet, and the next line reads one.
            // Clicking the first button supplies it; that result is not compared, since the case
            // has escapeResult 0.
            if (stillOpen) box->buttons().front()->click();
            return ModalAnswer{box->clickedButton()->property("dravimoxResult").toInt(), {}};
        });
        const int result = ShowMessageBox("question", c.buttons);
        EXPECT_EQ(stillOpen, c.escapeResult == 0) << static_cast<int>(c.buttons);
        if (c.escapeResult != 0) {
            EXPECT_EQ(result, c.escapeResult);
        }
    }
}

class KeyWindow : public Window {
  public:
    std::vector<int> keys;
    // Returning true marks the key as handled, so it ends here instead of going on to a parent.
    bool OnKey(int code) override {
        keys.push_back(code);
        return true;
    }
};

TEST(MessageBoxTest, KeyTypedBeforeTheBoxOpensCannotAnswerIt) {
    KeyWindow window;
    // The Return key is queued before the box exists, as when a user types ahead. It must be
    // thrown away, neither pressing OK nor reaching the window later.
    QCoreApplication::postEvent(
        &window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    ModalScript script;
    script.OnText("Saved.").Press(kIdOk);
    ShowMessageBox("Saved.");
    // Gives a key that survived the box its chance to arrive; without this the check below would
    // pass for a key still in the queue.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.keys.empty());
}

// With no answer prepared, the call still returns instead of waiting for a user. The result is
// Cancel even though a Yes/No box has no such button.
TEST(ModalScriptTest, ModalWithoutAnAnswerFailsTheTestAndIsCancelled) {
    static int result = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            result = ShowMessageBox("Unexpected?", MessageButtons::kYesNo);
        },
        "no scripted answer for the message box");
    EXPECT_EQ(result, kIdCancel);
}

TEST(ModalScriptTest, AnswerThatIsNeverUsedFailsTheTest) {
    // The script lives in the inner block so that its destructor, which reports the unused answer,
    // runs while the macro is collecting failures.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.OnDialog(24625).Press(kIdOk);
        },
        "never used");
}

TEST(ModalScriptTest, AnswerThatLeavesTheBoxOpenFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.OnText("Question");
            ShowMessageBox("Question", MessageButtons::kYesNo);
        },
        "still open");
}

TEST(ModalScriptTest, AnswersAreUsedOnceInOrderUnlessRepeated) {
    ModalScript script;
    // Two answers with the same text are taken in the order they were added: Yes first, then No.
    // The repeated one serves all three later boxes, which makes 2 + 3 = 5 modals shown.
    script.OnText("again?").Press(kIdYes);
    script.OnText("again?").Press(kIdNo);
    script.OnText("always").Press(kIdRetry).Repeatedly();
    EXPECT_EQ(ShowMessageBox("again?", MessageButtons::kYesNo), kIdYes);
    EXPECT_EQ(ShowMessageBox("again?", MessageButtons::kYesNo), kIdNo);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ShowMessageBox("always", MessageButtons::kRetryCancel), kIdRetry);
    }
    EXPECT_EQ(script.Shown().size(), 5u);
}

TEST(FileChooserTest, ScriptChoosesAFileOrCancels) {
    ModalScript script;
    script.OnFileChooser().Choose("/records/FILE1000.DX4");
    // An empty path stands for cancelling, which the caller sees as nullopt. OnFileChooser answers
    // both the open and the save dialog, so the two answers are used in call order.
    script.OnFileChooser().Choose("");
    FileChoice choice;
    choice.caption = "Open Dravimox 4.0 Record";
    choice.filters = {{"Dravimox 4.0 Files (*.dx4)", "*.dx4"}};
    choice.initialPath = "/records";
    EXPECT_EQ(ChooseOpenFile(choice), std::optional<std::string>("/records/FILE1000.DX4"));
    EXPECT_EQ(ChooseSaveFile(choice), std::nullopt);
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0].kind, ModalKind::kOpenFile);
    EXPECT_EQ(script.Shown()[0].caption, "Open Dravimox 4.0 Record");
    EXPECT_EQ(script.Shown()[1].kind, ModalKind::kSaveFile);
}

TEST(FileChooserTest, FolderChooserGoesThroughTheHook) {
    std::string offered;
    CallbackHook hook([&](const ModalRequest& request) {
        EXPECT_EQ(request.kind, ModalKind::kChooseFolder);
        offered = request.initialPath;
        // The path in the answer becomes the chosen folder; the start folder travels the other
        // way, in the request.
        return ModalAnswer{kIdOk, "/srv/share/DMOXMGMT"};
    });
    EXPECT_EQ(ChooseFolder("Choose Management Directory", "/srv"),
              std::optional<std::string>("/srv/share/DMOXMGMT"));
    EXPECT_EQ(offered, "/srv");
}

TEST(FileChooserTest, FiltersMatchBothLetterCases) {
    // Each pattern gains its other letter case, and the pattern list replaces one already in the
    // name's parentheses or is added when there is none. "*.*" has no letters and stays single. In
    // the last case both spellings are given, so none is doubled, and the semicolon becomes a
    // space.
    EXPECT_EQ(QtFilterOf({{"Dravimox 4.0 Files (*.dx4)", "*.dx4"}}),
              "Dravimox 4.0 Files (*.dx4 *.DX4)");
    EXPECT_EQ(QtFilterOf({{"Report files (*.txt)", "*.txt"}, {"All files", "*.*"}}),
              "Report files (*.txt *.TXT);;All files (*.*)");
    EXPECT_EQ(QtFilterOf({{"Old records", "*.DXS;*.dxs"}}), "Old records (*.DXS *.dxs)");
}

}  // namespace
}  // namespace platform
