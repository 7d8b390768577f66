/*
 * Builds, runs and voices the small modal messages. A caller's text and type pass through
 * RunMessage, which has MakeMessageDialog build the matching class, discards queued input and
 * returns the result of the modal loop. The talking classes share one base that places the text,
 * applies the optional font and decides when to speak; the subclasses mostly map clicks to
 * results. The owner window set by SetDialogOwnerWindow serves as parent and as centring area for
 * them all. File errors take the platform's message box instead.
 */
#include "shell/dialogs/message_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <memory>

#include "platform/core/errors.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/font.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "records/config_doc.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/program_art.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

// The QPointer turns null by itself when the window is destroyed, so DialogOwnerWindow gives
// either a living window or null, and CentreDialog then falls back on the screen.
QPointer<QWidget>& OwnerWindow() {
    static QPointer<QWidget> owner;
    return owner;
}

// Places the dialog over the middle of the owner window, or of the screen without one.
void CentreDialog(QWidget* dialog) {
    QRect area;
    if (QWidget* owner = DialogOwnerWindow(); owner && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // With neither a visible owner nor a screen there is nothing to centre on, and the dialog
    // stays where it is.
    if (area.isEmpty()) return;
    QRect placed(QPoint(0, 0), dialog->size());
    placed.moveCenter(area.center());
    dialog->move(placed.topLeft());
}

// Stops running speech before a button ends a dialog, as every talking dialog does.
void StopSpeechBeforeButton() {
    if (!IsSpeechAvailable() || GetSpeechMode() <= kSpeechModeOff || !IsSpeaking()) return;
    CSpeaker speaker;
    speaker.Stop();
}

std::unique_ptr<platform::TemplateDialog> MakeMessageDialog(int type, const std::string& text,
                                                            const std::optional<QFont>& font) {
    QWidget* parent = DialogOwnerWindow();
    // Generic so that SetText and SetFont are called on the concrete dialog class before the
    // pointer is converted to the base. CGoBackExit is no CTalkingMessageDialog, so its case sets
    // the text by itself and ignores the font.
    auto setUp = [&](auto dialog) -> std::unique_ptr<platform::TemplateDialog> {
        dialog->SetText(text);
        if (font) dialog->SetFont(*font);
        return dialog;
    };
    switch (type) {
        case kMessageOk:
            return setUp(std::make_unique<CMessageOk>(parent));
        case kMessageOkCancel:
            return setUp(std::make_unique<CMessageOkCancel>(parent));
        case kMessageYesNo:
            return setUp(std::make_unique<CMessageYesNo>(parent));
        case kMessageBestScore:
            return setUp(std::make_unique<CBestScoreMessage>(parent));
        case kMessageGoBackExit: {
            auto dialog = std::make_unique<CGoBackExit>(parent);
            dialog->SetText(text);
            return dialog;
        }
        default:
            return nullptr;
    }
}

// Runs the message of the type with the text: the font applies to every type but Go back /
// Exit, which keeps its own. -1 for a type without a dialog.
int RunMessage(const std::string& text, int type, const std::optional<QFont>& font) {
    std::unique_ptr<platform::TemplateDialog> dialog = MakeMessageDialog(type, text, font);
    if (!dialog) return -1;
    // Comes last before the modal loop, so that a key struck for the screen underneath does not
    // answer the message.
    FlushInput();
    return dialog->DoModal();
}

}  // namespace

void SetDialogOwnerWindow(QWidget* window) { OwnerWindow() = window; }

QWidget* DialogOwnerWindow() { return OwnerWindow().data(); }

QFont StandardMessageFont() {
    // Built once, on the first call. Being a default-constructed document, it yields the default
    // font whatever font the user's own settings hold.
    static const records::CConfigDoc defaults;
    const records::FontSpec& font = defaults.Font(records::FontRole::kStandardScreen);
    return platform::MakeFont(
        platform::LogicalFont{std::string(font.face), font.height, font.weight});
}

std::string SpokenFormOfOkMessage(const std::string& text) {
    // The voice misreads "up" at the end of this message; the changed spelling makes it say the
    // word as it is meant. The screen keeps the words as written.
    constexpr std::string_view kWritten = "Time is up.";
    constexpr std::string_view kSpoken = "Time is uhp.";
    std::string spoken = text;
    // Replaces each occurrence and goes on behind the inserted text, which is one character longer
    // than the original. In "Time is up. Time is up." the first match is at 0, the next search
    // starts at 12 and finds the second at 13. The match is exact, full stop included.
    for (size_t at = spoken.find(kWritten); at != std::string::npos;
         at = spoken.find(kWritten, at + kSpoken.size())) {
        spoken.replace(at, kWritten.size(), kSpoken);
    }
    return spoken;
}

// ---------------------------------------------------------------------------------------------

CTalkingMessageDialog::CTalkingMessageDialog(int templateId, QWidget* parent)
    : platform::TemplateDialog(templateId, parent) {}

// Ties m_text to the text control. SpokenText reads that control, not m_text, so the text must be
// in place before SpeakText runs.
void CTalkingMessageDialog::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcText1, m_text);
}

void CTalkingMessageDialog::OnInitDialog() {
    CentreDialog(this);
    if (m_font) SetControlsFont(*m_font);
    // Only a student under automatic speech hears the text unasked; everyone else has to
    // right-click.
    if (IsSpeechAvailable() && GetSpeechMode() == kSpeechModeAutomatic &&
        UserRole() == kRoleStudent) {
        SpeakText();
    }
}

void CTalkingMessageDialog::mouseReleaseEvent(QMouseEvent* event) {
    // Any mode above off will do here, not just automatic. When a condition fails, as for the
    // best-score message, whose SpeaksOnRightClick is false, the release goes to the base class.
    if (event->button() == Qt::RightButton && SpeaksOnRightClick() && IsSpeechAvailable() &&
        GetSpeechMode() > kSpeechModeOff) {
        SpeakText();
        event->accept();
        return;
    }
    platform::TemplateDialog::mouseReleaseEvent(event);
}

// The way out for the buttons of the talking dialogs. A dialog that ends by another route, such as
// Escape in CMessageOk, does not pass here and its speech is not stopped.
void CTalkingMessageDialog::EndByButton(int result) {
    StopSpeechBeforeButton();
    EndDialog(result);
}

void CTalkingMessageDialog::SpeakText() {
    // Stopping first makes a repeated right-click start the text over. SpokenText is virtual,
    // which is how CMessageOk gets its respelled words in.
    m_speaker.Stop();
    m_speaker.Speak(SpokenText());
}

// ---------------------------------------------------------------------------------------------

CMessageOk::CMessageOk(QWidget* parent) : CTalkingMessageDialog(kIddMessageOk, parent) {}

std::string CMessageOk::SpokenText() const {
    return SpokenFormOfOkMessage(CTalkingMessageDialog::SpokenText());
}

bool CMessageOk::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && id == platform::kIdOk) {
        EndByButton(platform::kIdOk);
        return true;
    }
    return CTalkingMessageDialog::OnCommand(id, notification);
}

CMessageOkCancel::CMessageOkCancel(QWidget* parent)
    : CTalkingMessageDialog(kIddMessageOkCancel, parent) {}

bool CMessageOkCancel::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && id == platform::kIdOk) {
        EndByButton(platform::kIdOk);
        return true;
    }
    return CTalkingMessageDialog::OnCommand(id, notification);
}

// OnCommand above handles OK alone; cancelling is answered here, so that it too goes through
// EndByButton and silences the voice.
void CMessageOkCancel::OnCancel() { EndByButton(platform::kIdCancel); }

CMessageYesNo::CMessageYesNo(QWidget* parent) : CTalkingMessageDialog(kIddMessageYesNo, parent) {}

bool CMessageYesNo::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked &&
        (id == platform::kIdYes || id == platform::kIdNo)) {
        // The control id doubles as the result, so the caller compares the return value with
        // kIdYes or kIdNo.
        EndByButton(id);
        return true;
    }
    return CTalkingMessageDialog::OnCommand(id, notification);
}

// The base class is constructed before m_background, so size() already refers to the built dialog
// when the picture is drawn.
CBestScoreMessage::CBestScoreMessage(QWidget* parent)
    : CTalkingMessageDialog(kIddBestScore, parent), m_background(BestScoreBackground(size())) {
    // The praise sits in the middle of the card.
    if (auto* text = qobject_cast<QLabel*>(Item(kIdcText1))) text->setAlignment(Qt::AlignCenter);
}

bool CBestScoreMessage::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && id == platform::kIdOk) {
        EndByButton(platform::kIdOk);
        return true;
    }
    return CTalkingMessageDialog::OnCommand(id, notification);
}

void CBestScoreMessage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawing into rect() stretches the stored picture should the dialog's size differ from the
    // one it had at construction.
    painter.drawPixmap(rect(), m_background);
}

// ---------------------------------------------------------------------------------------------

CGoBackExit::CGoBackExit(QWidget* parent) : platform::TemplateDialog(kIddGoBackExit, parent) {}

void CGoBackExit::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcText1, m_text);
}

void CGoBackExit::OnInitDialog() { CentreDialog(this); }

bool CGoBackExit::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && id == kIdcGoBack) {
        OnGoBack();
        return true;
    }
    if (notification == platform::kNotifyClicked && id == kIdcExit) {
        OnExit();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

// Ends with the button's control id, as OnExit does, so callers tell the two choices apart by
// kIdcGoBack and kIdcExit.
void CGoBackExit::OnGoBack() { EndDialog(kIdcGoBack); }

void CGoBackExit::OnExit() { EndDialog(kIdcExit); }

// ---------------------------------------------------------------------------------------------

int ShowMessage(int stringId, int type) { return ShowMessageText(LoadPlainString(stringId), type); }

int ShowMessageText(const std::string& text, int type) {
    return RunMessage(text, type, StandardMessageFont());
}

// Step 0 shows the disk-full text in type1, later steps the other text in type2. With extraSteps 2
// the user sees up to three dialogs; with a negative value only the beep happens and the result is
// 0.
int ReportWriteError(int extraSteps, const std::string& tag, int type1, int type2) {
    QApplication::beep();
    int result = 0;
    for (int step = 0; step <= extraSteps; ++step) {
        std::string text = LoadPlainString(step == 0 ? kIdsDiskFull : kIdsRecordNotUpdated);
        SetPlaceholders(tag, "112");
        FillPlaceholders(text);
        const int type = step == 0 ? type1 : type2;
        // No font is passed, so these dialogs keep their own, unlike those of ShowMessageText.
        result = RunMessage(text, type, std::nullopt);
        // Only Cancel in an OK/Cancel dialog cuts the series short; a No in a Yes/No dialog does
        // not.
        if (type == kMessageOkCancel && result == platform::kIdCancel) break;
    }
    return result;
}

// Access, sharing and lock errors count as not accessible, -1 as invalid, and every other code, 0
// included, as not found. For "/data/a.dat" and -1 the second line reads "[File: a.dat  Error:
// -1]".
std::string FileErrorText(const std::string& path, int systemCode) {
    int sentence = kIdsFileNotFound;
    if (systemCode == platform::kErrorAccessDenied ||
        systemCode == platform::kErrorSharingViolation ||
        systemCode == platform::kErrorLockViolation) {
        sentence = kIdsFileNotAccessible;
    } else if (systemCode == -1) {
        sentence = kIdsFileInvalid;
    }
    return LoadPlainString(sentence) + "\r\n[File: " + FileNameOnly(path) +
           "  Error: " + NumberToText(systemCode) + "]";
}

void ReportFileError(const std::string& path, int systemCode) {
    // The message box does not go through RunMessage, so queued input has to be discarded here.
    FlushInput();
    platform::ShowMessageBox(FileErrorText(path, systemCode), platform::MessageButtons::kOk,
                             platform::MessageIcon::kNone, 1, {}, DialogOwnerWindow());
}

}  // namespace shell
