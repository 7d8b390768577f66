/*
 * Builds message boxes, file choosers and a font chooser, describes each in a ModalRequest and
 * hands it to RunModal with the loop to run when no hook is installed. Message boxes and the font
 * chooser exist before that call and are read back after it, so what a hook does to the widget
 * counts. A file dialog is created only inside the loop, so under a hook none is made and the
 * answer's path alone decides. Captions and filters are converted as 8-bit text, paths by QFile's
 * file name encoding.
 */
#include "platform/ui/standard_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/wait.h"

namespace platform {
namespace {

struct ButtonResult {
    QMessageBox::StandardButton button;
    int result;
};

struct ButtonSet {
    MessageButtons buttons;
    std::vector<ButtonResult> members;  // in the order of the set's name
};

// The member order gives defaultButton its meaning: it is a position in this list, wherever the
// platform's style places the buttons on screen.
const ButtonSet kButtonSets[] = {
    {MessageButtons::kOk, {{QMessageBox::Ok, kIdOk}}},
    {MessageButtons::kOkCancel, {{QMessageBox::Ok, kIdOk}, {QMessageBox::Cancel, kIdCancel}}},
    {MessageButtons::kAbortRetryIgnore,
     {{QMessageBox::Abort, kIdAbort},
      {QMessageBox::Retry, kIdRetry},
      {QMessageBox::Ignore, kIdIgnore}}},
    {MessageButtons::kYesNoCancel,
     {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}, {QMessageBox::Cancel, kIdCancel}}},
    {MessageButtons::kYesNo, {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}}},
    {MessageButtons::kRetryCancel,
     {{QMessageBox::Retry, kIdRetry}, {QMessageBox::Cancel, kIdCancel}}},
};

const ButtonSet& ButtonSetOf(MessageButtons buttons) {
    for (const ButtonSet& set : kButtonSets) {
        if (set.buttons == buttons) return set;
    }
    // A value without a row gets the first one, OK alone.
    return kButtonSets[0];
}

QMessageBox::Icon QtIconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kStop:
            return QMessageBox::Critical;
        case MessageIcon::kQuestion:
            return QMessageBox::Question;
        case MessageIcon::kWarning:
            return QMessageBox::Warning;
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kNone:
            break;
    }
    return QMessageBox::NoIcon;
}

// A message box that Escape and the close button answer only when it has Cancel, or OK
// alone; Qt would otherwise pick No or Abort for them.
class ProgramMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    // Null is allowed and closes both ways out. The pointer is kept here as well because the event
    // handlers must test it before QMessageBox picks a button of its own.
    void SetEscape(QAbstractButton* button) {
        m_escape = button;
        setEscapeButton(button);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && !m_escape) {
            // Accepting the event ends its handling, so the key reaches neither QMessageBox nor
            // another widget.
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!m_escape) {
            // An ignored close event leaves the window open.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    QAbstractButton* m_escape = nullptr;
};

int ResultOf(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return kIdCancel;
    // ShowMessageBox stored the result on the button, so no mapping back from Qt's button codes is
    // needed.
    return clicked->property("dravimoxResult").toInt();
}

// Drops the last parenthesised group at the end of a filter name, as QtFilterOf appends its own
// pattern list: "Report files (*.txt)" becomes "Report files". A name that does not end in ")" is
// only trimmed.
QString WithoutTrailingPatterns(QString name) {
    name = name.trimmed();
    if (name.endsWith(u')')) {
        const qsizetype open = name.lastIndexOf(u'(');
        if (open >= 0) name = name.left(open).trimmed();
    }
    return name;
}

// Paths follow the file system's encoding rather than Windows-1252, so they must not go through
// the text conversions used for captions.
QString NativeToQString(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string QStringToNative(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

ModalRequest ChooserRequest(ModalKind kind, std::string_view caption, const std::string& filter,
                            const std::string& initialPath) {
    ModalRequest request;
    request.kind = kind;
    request.caption = std::string(caption);
    request.filter = filter;
    request.initialPath = initialPath;
    return request;
}

std::optional<std::string> RunChooser(const ModalRequest& request, QWidget* parent,
                                      const std::string& defaultSuffix) {
    const ModalAnswer answer = RunModal(request, [&] {
        QFileDialog dialog(parent ? parent : QApplication::activeWindow(),
                           QStringFromCp1252(request.caption), NativeToQString(request.initialPath),
                           QStringFromCp1252(request.filter));
        switch (request.kind) {
            case ModalKind::kSaveFile:
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.setFileMode(QFileDialog::AnyFile);
                // The suffix matters only here; ChooseOpenFile passes one too, but opening ignores
                // it.
                dialog.setDefaultSuffix(QStringFromCp1252(defaultSuffix));
                break;
            case ModalKind::kChooseFolder:
                dialog.setFileMode(QFileDialog::Directory);
                dialog.setOption(QFileDialog::ShowDirsOnly);
                break;
            default:
                dialog.setFileMode(QFileDialog::ExistingFile);
                break;
        }
        // Starts as cancelled with an empty path, which is what a rejected dialog returns.
        ModalAnswer chosen;
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen.result = kIdOk;
            chosen.path = QStringToNative(dialog.selectedFiles().front());
        }
        return chosen;
    });
    // Only the path is tested, not the result code, so a hook must give a path for its answer to
    // count as a choice.
    if (answer.path.empty()) return std::nullopt;
    return answer.path;
}

// The font chooser works in points; the program's heights are pixels at 96 dots per inch.
constexpr double kPointsPerPixel = 72.0 / 96.0;

LogicalFont LogicalFontFrom(const QFont& font, const LogicalFont& initial) {
    LogicalFont chosen;
    const std::string family = Cp1252FromQString(font.family());
    // Keeps the program's own name for the face when the installed face used for it is still
    // selected. Otherwise accepting the chooser unchanged would replace the stored name with the
    // installed one.
    chosen.face = family == InstalledFaceFor(initial.face) ? initial.face : family;
    // pointSizeF is not positive for a font sized in pixels; its pixel size is then converted.
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pixelSize() * kPointsPerPixel;
    // The minus sign marks a character height, as opposed to a line height. 12 points give 12 /
    // 0.75 = 16, stored as -16; 10 points give 13.33, rounded to -13.
    chosen.height = -static_cast<int>(std::lround(points / kPointsPerPixel));
    chosen.weight = font.weight();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikeOut = font.strikeOut();
    return chosen;
}

}  // namespace

int ShowMessageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                   int defaultButton, std::string_view caption, QWidget* parent) {
    DiscardPendingInput();
    const QString title =
        caption.empty() ? QApplication::applicationDisplayName() : QStringFromCp1252(caption);
    ProgramMessageBox box(QtIconOf(icon), title, LfFromCrLf(QStringFromCp1252(text)),
                          QMessageBox::NoButton, parent ? parent : QApplication::activeWindow());
    // Otherwise Qt guesses the format, and a message that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    const ButtonSet& set = ButtonSetOf(buttons);
    const int count = static_cast<int>(set.members.size());
    // Turns the position into an index, falling back to the first button when it is out of range:
    // in kYesNoCancel, 2 selects No, while 0 or 4 selects Yes.
    const int defaultIndex = defaultButton >= 1 && defaultButton <= count ? defaultButton - 1 : 0;
    QAbstractButton* escape = nullptr;
    for (int i = 0; i < count; ++i) {
        QPushButton* button = box.addButton(set.members[i].button);
        button->setProperty("dravimoxResult", set.members[i].result);
        if (i == defaultIndex) box.setDefaultButton(button);
        if (set.members[i].result == kIdCancel) escape = button;
    }
    // In a one-button set defaultIndex is 0, so the default button is OK itself. Sets with neither
    // Cancel nor OK alone keep a null escape.
    if (!escape && buttons == MessageButtons::kOk) escape = box.defaultButton();
    box.SetEscape(escape);

    ModalRequest request;
    request.kind = ModalKind::kMessageBox;
    request.caption = Cp1252FromQString(title);
    request.texts = {std::string(text)};
    // The box lives on this stack frame, so a hook must not keep the pointer after it has
    // answered.
    request.widget = &box;
    const ModalAnswer answer = RunModal(request, [&box] {
        box.exec();
        return ModalAnswer{ResultOf(box), {}};
    });
    // A hook that pressed a button is answered by that button, one that did not by its result.
    return box.clickedButton() ? ResultOf(box) : answer.result;
}

QFont FontChooserFontOf(const LogicalFont& logical) {
    QFont font = MakeFont(logical);
    // The inverse of the conversion in LogicalFontFrom, with the same factor: 16 pixels are shown
    // as 12 points, and 13 as 9.75, which round back to 16 and 13.
    font.setPointSizeF(font.pixelSize() * kPointsPerPixel);
    return font;
}

std::optional<LogicalFont> ChooseFont(const LogicalFont& initial, QWidget* parent) {
    QFontDialog dialog(FontChooserFontOf(initial), parent ? parent : QApplication::activeWindow());
    // Keeps the chooser made of Qt widgets, so a hook can work it through request.widget.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    ModalRequest request;
    request.kind = ModalKind::kChooseFont;
    request.caption = "Font";
    request.font = initial;
    request.widget = &dialog;
    dialog.setWindowTitle(QStringFromCp1252(request.caption));
    const ModalAnswer answer = RunModal(request, [&dialog] {
        return ModalAnswer{dialog.exec() == QDialog::Accepted ? kIdOk : kIdCancel, {}};
    });
    if (answer.result != kIdOk) return std::nullopt;
    // The font comes from the dialog, not from the answer, so a hook has to set it there before it
    // returns kIdOk.
    return LogicalFontFrom(dialog.currentFont(), initial);
}

std::string QtFilterOf(const std::vector<FileFilter>& filters) {
    QStringList entries;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const QString& pattern :
             QStringFromCp1252(filter.pattern).split(u';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            patterns << trimmed;
            // Adds the all-capitals and all-small forms where they differ: "*.Txt" becomes "*.Txt
            // *.TXT *.txt".
            if (trimmed.toUpper() != trimmed) patterns << trimmed.toUpper();
            if (trimmed.toLower() != trimmed) patterns << trimmed.toLower();
        }
        // A filter that lists both cases itself, such as "*.txt;*.TXT", would otherwise show each
        // pattern twice.
        patterns.removeDuplicates();
        entries << WithoutTrailingPatterns(QStringFromCp1252(filter.name)) + QStringLiteral(" (") +
                       patterns.join(u' ') + u')';
    }
    return Cp1252FromQString(entries.join(QStringLiteral(";;")));
}

std::optional<std::string> ChooseOpenFile(const FileChoice& choice, QWidget* parent) {
    return RunChooser(ChooserRequest(ModalKind::kOpenFile, choice.caption,
                                     QtFilterOf(choice.filters), choice.initialPath),
                      parent, choice.defaultSuffix);
}

std::optional<std::string> ChooseSaveFile(const FileChoice& choice, QWidget* parent) {
    return RunChooser(ChooserRequest(ModalKind::kSaveFile, choice.caption,
                                     QtFilterOf(choice.filters), choice.initialPath),
                      parent, choice.defaultSuffix);
}

std::optional<std::string> ChooseFolder(std::string_view caption, const std::string& initialPath,
                                        QWidget* parent) {
    return RunChooser(ChooserRequest(ModalKind::kChooseFolder, caption, {}, initialPath), parent,
                      {});
}

}  // namespace platform
