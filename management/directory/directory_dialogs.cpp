/*
 * Binds the dialogs' public members to their controls and fits long texts into the room the
 * templates give them. A caller presets the members, runs DoModal and reads them back; the
 * exchange moves the values both ways. Once a dialog is set up, OnInitDialog adjusts how paths and
 * choices wrap, and the small option dialogs are also centred. Change Directory ends its dialog
 * with its own control ID, which the directory commands tell apart from OK and Cancel.
 */
#include "management/directory/directory_dialogs.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/core/filesystem.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "records/log_file.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

// Used in the constructors' initialisers, so a dialog made with the default null parent still
// belongs to the current owner window.
QWidget* Parent(QWidget* parent) { return parent ? parent : shell::DialogOwnerWindow(); }

void CentreOnScreen(QWidget& dialog) {
    // There may be no screen at all, and then the dialog stays where it is. On an available area
    // of 1920 by 1040 at the origin, a dialog of 400 by 200 moves to (959, 519) minus (199, 99),
    // which is (760, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    }
}

// Check boxes and radio buttons show their text on one line: a choice longer than its
// button is broken between words so that it takes the lines its button has room for.
void WrapChoiceTexts(QWidget& dialog) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) continue;
        const QStyle::PixelMetric indicator = qobject_cast<QRadioButton*>(button)
                                                  ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : QStyle::PM_IndicatorWidth;
        // The width left for the text: the button without its indicator, the gap beside it and
        // four pixels to spare. Radio buttons and check boxes can have indicators of different
        // widths, hence the choice above.
        const int room = button->width() - button->style()->pixelMetric(indicator) -
                         button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) - 4;
        const QFontMetrics metrics(button->font());
        const QString text = button->text();
        // A text that fits keeps its exact spacing; one that is rebuilt below loses doubled
        // spaces, as empty parts are skipped.
        if (room <= 0 || metrics.horizontalAdvance(text) <= room) continue;
        QString wrapped;
        QString line;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // With room for 100 pixels, words of 40 and spaces of 5, two words take 85 and a third
            // would make 130, so it starts a new line. A single word wider than the room gets a
            // line to itself and is not cut.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                wrapped += line + u'\n';
                line = word;
            } else {
                line = longer;
            }
        }
        // The last line is still held in line when the loop ends, so it is added here.
        button->setText(wrapped + line);
    }
}

// A path breaks onto the next line wherever it reaches the box's edge.
void WrapPath(platform::TemplateDialog& dialog) {
    if (auto* path = qobject_cast<QPlainTextEdit*>(dialog.Item(kIdcDirectoryPath))) {
        path->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A path often has no spaces to break at, so a break inside a word must be allowed too.
        // Nothing then runs past the edge, and the horizontal scroll bar can go.
        path->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        path->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

}  // namespace

// The directory dialogs ---------------------------------------------------------------------

CMgmtDirectory::CMgmtDirectory(QWidget* parent)
    : platform::TemplateDialog(kIddMgmtDirectory, Parent(parent)) {}

void CMgmtDirectory::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcDirectoryPath, m_path);
}

void CMgmtDirectory::OnInitDialog() { WrapPath(*this); }

CCreateMgmtDirectory::CCreateMgmtDirectory(QWidget* parent)
    : platform::TemplateDialog(kIddCreateMgmtDirectory, Parent(parent)) {}

void CCreateMgmtDirectory::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcDirectoryPath, m_path);
    exchange.Check(kIdcDirectoryCopy, m_copy);
}

void CCreateMgmtDirectory::OnInitDialog() { WrapPath(*this); }

bool CCreateMgmtDirectory::OnCommand(int id, int notification) {
    if (id == kIdcChangeDirectory) {
        // Brings the controls' state into the members before the dialog closes. Returning true
        // marks the command as handled; all others go to the base class.
        UpdateData(true);
        EndDialog(kIdcChangeDirectory);
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

CChangeMgmtDirectory::CChangeMgmtDirectory(QWidget* parent)
    : platform::TemplateDialog(kIddChangeMgmtDirectory, Parent(parent)) {}

void CChangeMgmtDirectory::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcDirectoryPath, m_path);
    // The merge check box has the same control ID as the copy check box of the create dialog; each
    // template has just one of them.
    exchange.Check(kIdcDirectoryCopy, m_merge);
}

void CChangeMgmtDirectory::OnInitDialog() { WrapPath(*this); }

bool CChangeMgmtDirectory::OnCommand(int id, int notification) {
    if (id == kIdcChangeDirectory) {
        UpdateData(true);
        EndDialog(kIdcChangeDirectory);
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CChangeMgmtDirectory::OnOK() {
    // The members must be current before the question is chosen, since its wording depends on
    // m_merge. After No the dialog stays open, so the user can change the box and press Finish
    // again.
    if (!UpdateData(true)) return;
    const std::string question =
        shell::LoadPlainString(m_merge ? kIdsMergeQuestion : kIdsNoMergeQuestion);
    if (platform::ShowMessageBox(question, platform::MessageButtons::kYesNo,
                                 platform::MessageIcon::kQuestion, 1, {},
                                 this) == platform::kIdYes) {
        EndDialog(platform::kIdOk);
    }
}

// The file options ---------------------------------------------------------------------------

CEnrolment::CEnrolment(QWidget* parent) : platform::TemplateDialog(kIddEnrolment, Parent(parent)) {}

void CEnrolment::DoDataExchange(platform::DataExchange& exchange) {
    // Named by its first button: the value counts on from there, so 0 to 2 follow the order of the
    // buttons in the template.
    exchange.Radio(kIdcEnrolmentOpenAll, m_enrollment);
    exchange.Check(kIdcClassManagerControl, m_classManagerControl);
}

void CEnrolment::OnInitDialog() { WrapChoiceTexts(*this); }

CFilenamesControl::CFilenamesControl(QWidget* parent)
    : platform::TemplateDialog(kIddFilenamesControl, Parent(parent)) {}

void CFilenamesControl::DoDataExchange(platform::DataExchange& exchange) {
    // Two separate groups, each named by its first button, so one choice does not clear the other.
    exchange.Radio(kIdcFullFilenames, m_shortNames);
    exchange.Radio(kIdcListByFilename, m_listNames);
}

void CFilenamesControl::OnInitDialog() { WrapChoiceTexts(*this); }

COptionChoice::COptionChoice(int templateId, QWidget* parent)
    : platform::TemplateDialog(templateId, Parent(parent)) {}

void COptionChoice::DoDataExchange(platform::DataExchange& exchange) {
    // Templates used with this class need their first radio button under this ID, unless the
    // derived class replaces the exchange.
    exchange.Radio(kIdcChoiceFirst, m_choice);
}

void COptionChoice::OnInitDialog() {
    WrapChoiceTexts(*this);
    CentreOnScreen(*this);
}

CLogFileErrors::CLogFileErrors(QWidget* parent) : COptionChoice(kIddLogFileErrors, parent) {}

// The question names the folder the log is really written in.
void CLogFileErrors::OnInitDialog() {
    std::string text = shell::LoadPlainString(kIdsLogFileErrorsText);
    // The placeholder values are set first, as filling takes no value of its own. The finished
    // text is in place before the base class wraps the choices and centres the dialog.
    shell::SetPlaceholders(platform::FolderOf(records::LogFilePath()));
    shell::FillPlaceholders(text);
    SetItemText(kIdcText1, text);
    COptionChoice::OnInitDialog();
}

CShowFilenames::CShowFilenames(QWidget* parent) : COptionChoice(kIddShowFilenames, parent) {}

CHelpViewerChoice::CHelpViewerChoice(QWidget* parent)
    : COptionChoice(kIddHelpViewerChoice, parent) {}

CNTSoundAdjust::CNTSoundAdjust(QWidget* parent) : COptionChoice(kIddNtSoundAdjust, parent) {}

void CNTSoundAdjust::DoDataExchange(platform::DataExchange& exchange) {
    // Takes the place of the base class's radio exchange, as this template has a check box;
    // wrapping and centring are still inherited.
    exchange.Check(kIdcSoundsOff, m_choice);
}

// The index updates ------------------------------------------------------------------------

CIndexUpdateDialog::CIndexUpdateDialog(int templateId, QWidget* parent)
    : platform::TemplateDialog(templateId, Parent(parent)) {}

void CIndexUpdateDialog::DoDataExchange(platform::DataExchange& exchange) {
    // The group counts from 0, so the initial -1 stands for none of its buttons; the caller sets
    // m_choice before running the dialog.
    exchange.Radio(kIdcChoiceFirst, m_choice);
}

CUpdateSkillIndexes::CUpdateSkillIndexes(QWidget* parent)
    : CIndexUpdateDialog(kIddUpdateSkillIndexes, parent) {}

CUpdateTestIndexes::CUpdateTestIndexes(QWidget* parent)
    : CIndexUpdateDialog(kIddUpdateTestIndexes, parent) {}

CUpdateIndexes::CUpdateIndexes(QWidget* parent) : CIndexUpdateDialog(kIddUpdateIndexes, parent) {}

}  // namespace management
