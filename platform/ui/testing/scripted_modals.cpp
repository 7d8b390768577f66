/*
 * Answers modal requests from a list of scripted answers while a ModalScript is the installed
 * hook. A test adds answers through the On... methods and chains actions onto them; when a modal
 * opens, Answer records it, takes the first answer that matches and either returns a chooser
 * result or plays the actions on the real dialog. Requests without an answer, actions that cannot
 * be played and answers left unused become test failures instead of a blocked run.
 */
#include "platform/ui/testing/scripted_modals.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <optional>
#include <sstream>

#include "platform/ui/qt_text.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/testing/fake_wait_clock.h"
#include "platform/ui/window.h"

namespace platform::testing {
namespace {

const char* KindName(ModalKind kind) {
    switch (kind) {
        case ModalKind::kDialog:
            return "dialog";
        case ModalKind::kMessageBox:
            return "message box";
        case ModalKind::kOpenFile:
            return "file open chooser";
        case ModalKind::kSaveFile:
            return "file save chooser";
        case ModalKind::kChooseFolder:
            return "folder chooser";
        case ModalKind::kChooseFont:
            return "font chooser";
    }
    // Reached only by a value outside the enumerators; the same holds for the returns after the
    // other switches here.
    return "modal";
}

// Builds the name used in failure messages, such as: dialog 120 "Options" [Name]. An ID of 0 and
// an empty caption are left out.
std::string Describe(const ModalRequest& request) {
    std::ostringstream out;
    out << KindName(request.kind);
    if (request.dialogId != 0) out << " " << request.dialogId;
    if (!request.caption.empty()) out << " \"" << request.caption << "\"";
    for (const std::string& text : request.texts) out << " [" << text << "]";
    return out.str();
}

// The font chooser is not counted, because its answer is a font set in the widget and not a path.
bool IsChooser(ModalKind kind) {
    return kind == ModalKind::kOpenFile || kind == ModalKind::kSaveFile ||
           kind == ModalKind::kChooseFolder;
}

// Finds the button by the result code stored in its dravimoxResult property, since message box
// buttons are addressed by result and not by control ID. Gives null when no button carries that
// result.
QAbstractButton* MessageBoxButton(QWidget* box, int result) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->property("dravimoxResult").toInt() == result) return button;
    }
    return nullptr;
}

// Sends a press and release for each character straight to the control. Nothing is cleared first,
// so the text goes in at the current cursor or replaces the selection.
void TypeInto(QWidget* control, const std::string& text) {
    for (const QChar c : QStringFromCp1252(text)) {
        // A line break is the Enter key.
        if (c == '\n') {
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_Return, QString("\r"),
                                Qt::NoModifier);
            continue;
        }
        // Qt's key codes for ASCII letters are those of the capitals, so 'a' (0x61) is sent as
        // Key_A (0x41) while the event text stays "a". Other characters have no such code and
        // arrive through the text alone.
        const Qt::Key key =
            c.unicode() < 0x80 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, control, key, QString(c), Qt::NoModifier);
    }
}

// True means that the control is of a supported class, not that the line exists. In a tree only
// top-level items count as lines.
bool SelectLine(QWidget* control, int line) {
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(line);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(line);
        return true;
    }
    if (auto* view = qobject_cast<QTreeWidget*>(control)) {
        view->setCurrentItem(view->topLevelItem(line));
        return true;
    }
    return false;
}

}  // namespace

// Actions are queued here and played by ModalScript::Answer in the order of the calls, so the one
// that closes the dialog has to come last, as in Type(10, "abc").Press(1).
ScriptedAnswer& ScriptedAnswer::Type(int controlId, std::string_view text) {
    m_actions.push_back({Step::kType, controlId, std::string(text), 0});
    return *this;
}

ScriptedAnswer& ScriptedAnswer::Check(int controlId, bool checked) {
    m_actions.push_back({Step::kCheck, controlId, {}, checked ? 1 : 0});
    return *this;
}

ScriptedAnswer& ScriptedAnswer::Select(int controlId, int line) {
    m_actions.push_back({Step::kSelect, controlId, {}, line});
    return *this;
}

// The number is a result code when the modal is a message box, and a control ID in any other
// dialog.
ScriptedAnswer& ScriptedAnswer::Press(int buttonIdOrResult) {
    m_actions.push_back({Step::kPress, buttonIdOrResult, {}, 0});
    return *this;
}

ScriptedAnswer& ScriptedAnswer::Choose(std::string path) {
    m_path = std::move(path);
    return *this;
}

ScriptedAnswer& ScriptedAnswer::ChooseFont(LogicalFont font) {
    m_font = std::move(font);
    return *this;
}

ScriptedAnswer& ScriptedAnswer::Repeatedly() {
    m_repeat = true;
    return *this;
}

// A used answer no longer matches unless it repeats. Two answers for the same dialog therefore
// serve its first and second showing, in the order they were added.
bool ScriptedAnswer::Matches(const ModalRequest& request) const {
    if (m_uses > 0 && !m_repeat) return false;
    switch (m_match) {
        case Match::kDialogId:
            return request.kind == ModalKind::kDialog && request.dialogId == m_dialogId;
        case Match::kText:
            // File choosers are left to OnFileChooser, even when one of their texts would match.
            if (IsChooser(request.kind)) return false;
            for (const std::string& text : request.texts) {
                if (text.find(m_text) != std::string::npos) return true;
            }
            return false;
        case Match::kChooser:
            return IsChooser(request.kind);
        case Match::kFontChooser:
            return request.kind == ModalKind::kChooseFont;
    }
    return false;
}

std::string ScriptedAnswer::Describe() const {
    switch (m_match) {
        case Match::kDialogId:
            return "dialog " + std::to_string(m_dialogId);
        case Match::kText:
            return "text \"" + m_text + "\"";
        case Match::kChooser:
            return "file chooser";
        case Match::kFontChooser:
            return "font chooser";
    }
    return {};
}

// Keeps the hook that was installed before, so scripts can be nested. They must be destroyed in
// reverse order, or a hook that is already gone would be put back. An inner script does not pass
// unmatched requests on to the outer one.
ModalScript::ModalScript() : m_previous(InstallModalHook(this)) {}

ModalScript::~ModalScript() {
    InstallModalHook(m_previous);
    for (const ScriptedAnswer& answer : m_answers) {
        // A repeating answer may stay unused without failing the test.
        if (answer.m_uses == 0 && !answer.m_repeat) {
            ADD_FAILURE() << "the scripted answer for " << answer.Describe() << " was never used";
        }
    }
}

ScriptedAnswer& ModalScript::OnDialog(int dialogId) {
    ScriptedAnswer& answer = m_answers.emplace_back();
    answer.m_match = ScriptedAnswer::Match::kDialogId;
    answer.m_dialogId = dialogId;
    return answer;
}

ScriptedAnswer& ModalScript::OnText(std::string_view text) {
    ScriptedAnswer& answer = m_answers.emplace_back();
    answer.m_match = ScriptedAnswer::Match::kText;
    answer.m_text = std::string(text);
    return answer;
}

ScriptedAnswer& ModalScript::OnFileChooser() {
    ScriptedAnswer& answer = m_answers.emplace_back();
    answer.m_match = ScriptedAnswer::Match::kChooser;
    return answer;
}

ScriptedAnswer& ModalScript::OnFontChooser() {
    ScriptedAnswer& answer = m_answers.emplace_back();
    answer.m_match = ScriptedAnswer::Match::kFontChooser;
    return answer;
}

bool ModalScript::WasShown(int dialogId) const {
    for (const ShownModal& shown : m_shown) {
        if (shown.kind == ModalKind::kDialog && shown.dialogId == dialogId) return true;
    }
    return false;
}

bool ModalScript::WasShownText(std::string_view text) const {
    for (const ShownModal& shown : m_shown) {
        for (const std::string& line : shown.texts) {
            if (line.find(text) != std::string::npos) return true;
        }
    }
    return false;
}

// The first match in order of adding wins, so a repeating answer hides later ones for the same
// modal.
ScriptedAnswer* ModalScript::FindAnswer(const ModalRequest& request) {
    for (ScriptedAnswer& answer : m_answers) {
        if (answer.Matches(request)) return &answer;
    }
    return nullptr;
}

ModalAnswer ModalScript::Answer(const ModalRequest& request) {
    // Recorded before the search, so WasShown and WasShownText also see modals that had no answer.
    m_shown.push_back(
        {request.kind, request.dialogId, request.caption, request.texts, request.font});
    auto* dialog = qobject_cast<QDialog*>(request.widget);
    ScriptedAnswer* answer = FindAnswer(request);
    if (!answer) {
        ADD_FAILURE() << "no scripted answer for the " << Describe(request);
        // Closing the dialog as cancelled lets the caller go on after the failure.
        if (dialog) dialog->done(kIdCancel);
        return ModalAnswer{kIdCancel, {}};
    }
    // Counted before the actions run, so a modal opened by one of them cannot take this same
    // answer again unless it repeats.
    ++answer->m_uses;
    // An answer without Choose cancels the chooser.
    if (IsChooser(request.kind))
        return ModalAnswer{answer->m_path.empty() ? kIdCancel : kIdOk, answer->m_path};
    if (request.kind == ModalKind::kChooseFont) {
        // The font is chosen in the chooser itself, as a user chooses it.
        auto* chooser = qobject_cast<QFontDialog*>(request.widget);
        if (!answer->m_font || !chooser) return ModalAnswer{kIdCancel, {}};
        chooser->setCurrentFont(FontChooserFontOf(*answer->m_font));
        // The returned answer carries no font; the choice is left in the chooser widget.
        return ModalAnswer{kIdOk, {}};
    }
    if (!dialog) {
        ADD_FAILURE() << "the " << Describe(request) << " has no window to answer";
        return ModalAnswer{kIdCancel, {}};
    }

    // The actions run on the shown dialog as a user's would; the result is what it ends with.
    std::optional<int> ended;
    // Connected before the dialog is shown, so that no closing is missed. An empty value of ended
    // means the dialog is still open.
    const auto connection = QObject::connect(dialog, &QDialog::finished, dialog,
                                             [&ended](int result) { ended = result; });
    dialog->show();
    const bool isMessageBox = request.kind == ModalKind::kMessageBox;
    const std::vector<ScriptedAnswer::Action> actions = answer->m_actions;  // answers may nest
    for (const ScriptedAnswer::Action& action : actions) {
        if (ended) {
            ADD_FAILURE() << "the " << Describe(request)
                          << " closed before its scripted actions ended";
            break;
        }
        QWidget* control = isMessageBox && action.step == ScriptedAnswer::Step::kPress
                               ? MessageBoxButton(dialog, action.controlId)
                               : FindItemById(dialog, action.controlId);
        if (!control || !control->isEnabled()) {
            ADD_FAILURE() << "control " << action.controlId
                          << (control ? " is disabled" : " is missing") << " in the "
                          << Describe(request);
            // The remaining actions still run, so a later Press can close the dialog despite this
            // failure.
            continue;
        }
        switch (action.step) {
            case ScriptedAnswer::Step::kType:
                TypeInto(control, action.text);
                break;
            case ScriptedAnswer::Step::kCheck: {
                auto* button = qobject_cast<QAbstractButton*>(control);
                // Clicks only when the state differs, since a click toggles: Check(5, true) on a
                // ticked box does nothing. Going through click() also sends the signals a user's
                // click would.
                if (button && button->isChecked() != (action.value != 0)) button->click();
                break;
            }
            case ScriptedAnswer::Step::kSelect:
                if (!SelectLine(control, action.value)) {
                    ADD_FAILURE() << "control " << action.controlId << " is no list";
                }
                break;
            case ScriptedAnswer::Step::kPress:
                if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
                break;
        }
    }
    // The lambda holds a reference to the local ended, and the dialog can outlive this call, so
    // the connection must go before returning.
    QObject::disconnect(connection);
    if (!ended) {
        ADD_FAILURE() << "the " << Describe(request) << " is still open after its scripted answer";
        dialog->done(kIdCancel);
        return ModalAnswer{kIdCancel, {}};
    }
    // For a message box the result is read from the clicked button's property; the value from
    // finished serves only when no button was clicked.
    if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->clickedButton()) {
        return ModalAnswer{box->clickedButton()->property("dravimoxResult").toInt(), {}};
    }
    return ModalAnswer{*ended, {}};
}

// One clock, made on the first call, is shared by the whole process, so its counts add up across
// tests until Reset.
FakeWaitClock& TestWaitClock() {
    static FakeWaitClock clock;
    return clock;
}

}  // namespace platform::testing
