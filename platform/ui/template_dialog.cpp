/*
 * Builds Qt dialogs from templates laid out in dialog units and runs them by command IDs and data
 * exchange. BuildDialog derives the base units from the template's font, makes the controls
 * through MakeControl and gives them their ID, text and place; their signals arrive at OnCommand
 * as an ID and a notification code. InitDialog fills the controls before OnInitDialog runs, and
 * DoModal and CreateModeless both call it before showing anything. OK closes the dialog only after
 * UpdateData(true) succeeds, and Qt's own accept and reject are led into the same path.
 */
#include "platform/ui/template_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidget>
#include <QValidator>
#include <algorithm>
#include <memory>

#include "platform/core/text_codec.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/font.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"

namespace platform {
namespace {

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    // The product is 64-bit so that it cannot overflow. Division truncates toward zero, so half of
    // c is added with the product's sign: 7 * 6 / 4 is (42 + 2) / 4 = 11, and -7 gives -11. c must
    // be positive.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

bool Has(const ControlTemplate& control, unsigned style) { return (control.style & style) != 0; }

bool IsRepresentable(QChar c) { return Cp1252FromUnicode(c.unicode()).has_value(); }

// The edit box rules for typing: only characters the program's 8-bit text can hold, digits
// only in number boxes, capitals in upper-case boxes.
class EditValidator final : public QValidator {
  public:
    EditValidator(bool upperCase, bool digitsOnly, QObject* parent)
        : QValidator(parent), m_upperCase(upperCase), m_digitsOnly(digitsOnly) {}

    // Invalid makes the line edit refuse the whole change, so a paste with one bad character
    // brings in nothing. Changes made to input itself are taken over by the edit, which is how
    // typed letters become capitals.
    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            if (!IsRepresentable(c) || (m_digitsOnly && !c.isDigit())) return Invalid;
            // A letter whose capital has no 8-bit form stays as typed; the micro sign, for one,
            // has a Greek capital.
            if (m_upperCase && IsRepresentable(c.toUpper())) c = c.toUpper();
        }
        return Acceptable;
    }

  private:
    bool m_upperCase;
    bool m_digitsOnly;
};

// A multi-line box refuses a change that brings in a character without an 8-bit form or
// goes past the limit (counted with CR LF line breaks, as the text is read back).
void GuardMultiLineText(QPlainTextEdit* edit, int limit) {
    // The last text that passed, shared by the handler's calls and released with the connection.
    // It starts empty, like the box.
    auto accepted = std::make_shared<QString>();
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit, accepted] {
        const QString text = edit->toPlainText();
        // A limit of 0 or less means none. With a limit of 10, "abcd\nefghi" is refused: it has 10
        // characters here but 11 once its line break counts as CR LF.
        const bool fits = limit <= 0 || CrLfFromLf(text).size() <= limit;
        if (fits && std::all_of(text.begin(), text.end(), IsRepresentable)) {
            *accepted = text;
            return;
        }
        // Read before the text is put back, because setPlainText moves the cursor to the start.
        // The restored text may be shorter, hence the upper bound.
        const int position = std::min<int>(edit->textCursor().position(), accepted->size());
        // This emits textChanged again and re-enters the handler, which ends there because the
        // restored text passes the check.
        edit->setPlainText(*accepted);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    });
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent, const ControlNotify& notify) {
    if (Has(control, kStyleMultiLine)) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(Has(control, kStyleReadOnly));
        GuardMultiLineText(edit, control.limit);
        // Connected after the guard, and Qt calls handlers in the order of connection, so a
        // refused text is already replaced when notify runs.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [notify, id = control.id] { notify(id, kNotifyEditChange); });
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(Has(control, kStyleReadOnly));
    if (Has(control, kStylePassword)) edit->setEchoMode(QLineEdit::Password);
    // A limit of 0 has to leave Qt's default in place, as setMaxLength(0) would let nothing be
    // typed.
    if (control.limit > 0) edit->setMaxLength(control.limit);
    edit->setValidator(
        new EditValidator(Has(control, kStyleUpperCase), Has(control, kStyleNumber), edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [notify, id = control.id] { notify(id, kNotifyEditChange); });
    return edit;
}

QWidget* MakeList(const ControlTemplate& control, QWidget* parent, const ControlNotify& notify) {
    auto* list = new QListWidget(parent);
    // Extended selection is tested first, so it wins when both styles are set.
    if (Has(control, kStyleExtendedSelect)) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    } else if (Has(control, kStyleMultiSelect)) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    } else {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    const int id = control.id;
    if (control.kind == ControlKind::kCheckList) {
        list->setProperty(kCheckListProperty, true);
        // itemChanged reports any change to an item's data, so altering an item's text from code
        // also raises kNotifyCheckChange.
        QObject::connect(list, &QListWidget::itemChanged, list,
                         [notify, id] { notify(id, kNotifyCheckChange); });
    }
    // Without this style the list reports neither selection nor double clicks; a check list still
    // reports its check changes.
    if (Has(control, kStyleNotify)) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [notify, id] { notify(id, kNotifySelectionChange); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [notify, id] { notify(id, kNotifyDoubleClick); });
    }
    return list;
}

QWidget* MakeListView(const ControlTemplate& control, QWidget* parent,
                      const ControlNotify& notify) {
    auto* view = new QTreeWidget(parent);
    view->setColumnCount(1);
    // Without header and branch marks the tree looks like a plain one-column list.
    view->header()->hide();
    view->setRootIsDecorated(false);
    // Lets Qt measure one row for all of them, so rows must have equal heights.
    view->setUniformRowHeights(true);
    if (Has(control, kStyleNotify)) {
        const int id = control.id;
        QObject::connect(view, &QTreeWidget::itemSelectionChanged, view,
                         [notify, id] { notify(id, kNotifySelectionChange); });
        QObject::connect(view, &QTreeWidget::itemDoubleClicked, view,
                         [notify, id] { notify(id, kNotifyDoubleClick); });
    }
    return view;
}

QWidget* MakeCombo(const ControlTemplate& control, QWidget* parent, const ControlNotify& notify) {
    auto* combo = new QComboBox(parent);
    const int id = control.id;
    combo->setEditable(!Has(control, kStyleDropDownList));
    // By default Enter in an editable combo box would add the typed text to its list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [notify, id] { notify(id, kNotifySelectionChange); });
    if (combo->isEditable()) {
        QObject::connect(combo, &QComboBox::editTextChanged, combo,
                         [notify, id] { notify(id, kNotifyEditChange); });
    }
    return combo;
}

QWidget* MakeStatic(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Keeps Qt from reading text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty(kNoPrefixProperty, Has(control, kStyleNoPrefix));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (Has(control, kStyleCenter)) horizontal = Qt::AlignHCenter;
    // Tested last, so right wins over centre when both styles are set.
    if (Has(control, kStyleRight)) horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

template <typename Button>
Button* MakeButton(const ControlTemplate& control, QWidget* parent, const ControlNotify& notify) {
    auto* button = new Button(parent);
    // clicked does not come from setChecked, so setting a check mark or radio button from code
    // raises no command.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [notify, id = control.id] { notify(id, kNotifyClicked); });
    return button;
}

// Radio buttons form groups: one starts at a button with kStyleGroup or after any control
// that is not a radio button.
class RadioGroups {
  public:
    explicit RadioGroups(QWidget* owner) : m_owner(owner) {}
    void Add(const ControlTemplate& control, QRadioButton* button) {
        if (!m_group || Has(control, kStyleGroup)) m_group = new QButtonGroup(m_owner);
        // The QButtonGroup, exclusive by default, does the switching. Qt's automatic exclusion
        // would instead take all radio buttons under the same parent as one set.
        button->setAutoExclusive(false);
        m_group->addButton(button);
    }
    void EndGroup() { m_group = nullptr; }

  private:
    QWidget* m_owner;
    QButtonGroup* m_group = nullptr;
};

QWidget* MakeControl(const ControlTemplate& control, QWidget* parent, const ControlNotify& notify,
                     RadioGroups& radios) {
    // Runs for static texts and group boxes too, so the template's order matters: radio A, radio
    // B, an edit box, radio C gives the groups A with B, and C alone.
    if (control.kind != ControlKind::kRadioButton) radios.EndGroup();
    switch (control.kind) {
        case ControlKind::kPushButton:
            return MakeButton<QPushButton>(control, parent, notify);
        case ControlKind::kDefPushButton: {
            QPushButton* button = MakeButton<QPushButton>(control, parent, notify);
            button->setDefault(true);
            return button;
        }
        case ControlKind::kCheckBox:
            return MakeButton<QCheckBox>(control, parent, notify);
        case ControlKind::kRadioButton: {
            QRadioButton* button = MakeButton<QRadioButton>(control, parent, notify);
            radios.Add(control, button);
            return button;
        }
        case ControlKind::kGroupBox:
            return new QGroupBox(parent);
        case ControlKind::kStatic:
            return MakeStatic(control, parent);
        case ControlKind::kEdit:
            return MakeEdit(control, parent, notify);
        case ControlKind::kListBox:
        case ControlKind::kCheckList:
            return MakeList(control, parent, notify);
        case ControlKind::kComboBox:
            return MakeCombo(control, parent, notify);
        case ControlKind::kListView:
            return MakeListView(control, parent, notify);
        case ControlKind::kScrollBar: {
            auto* bar = new QScrollBar(Has(control, kStyleVertical) ? Qt::Vertical : Qt::Horizontal,
                                       parent);
            QObject::connect(bar, &QScrollBar::valueChanged, bar,
                             [notify, id = control.id] { notify(id, kNotifyScroll); });
            return bar;
        }
    }
    // A kind without a case gives null, which BuildDialog skips.
    return nullptr;
}

Qt::WindowFlags WindowFlagsOf(const DialogTemplate& dialog) {
    // CustomizeWindowHint turns off the default title bar hints, so the window gets only those the
    // template's style adds below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialog.style & kDialogCaption) flags |= Qt::WindowTitleHint;
    if (dialog.style & kDialogSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

const DialogTemplate& TemplateOrEmpty(int id) {
    static const DialogTemplate kEmpty{};
    const DialogTemplate* found = FindDialogTemplate(id);
    if (!found) qWarning("no dialog template %d", id);
    // The static empty template keeps the returned reference valid, so an unknown ID leads to a
    // logged warning and an empty dialog instead of a null dereference.
    return found ? *found : kEmpty;
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The horizontal unit is the average letter width, rounded. 52 letters divided by 26 give
    // twice the average, and adding 1 before halving rounds it: a width of 338 gives 13, then 14 /
    // 2 = 7.
    return DialogBaseUnits{(alphabet / 26 + 1) / 2, metrics.height()};
}

// A horizontal dialog unit is a quarter of the base width, a vertical one an eighth of the base
// height. With base units 6 and 13, x = 7 becomes 42 / 4, rounded to 11, and y = 14 becomes 182 /
// 8, rounded to 23.
QRect PixelsFromDialogUnits(int x, int y, int width, int height, DialogBaseUnits units) {
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(width, units.x, 4),
                 MulDiv(height, units.y, 8));
}

// The base units are measured from this font, so another face or size rescales the whole dialog,
// not just its text.
QFont DialogFontOf(const DialogTemplate& dialog) {
    return MakeFont(
        LogicalFont{std::string(dialog.fontFace.empty() ? "MS Sans Serif" : dialog.fontFace),
                    CharacterHeightOfPoints(dialog.fontPoints)});
}

void BuildDialog(const DialogTemplate& dialog, QDialog* target, const ControlNotify& notify) {
    const QFont font = DialogFontOf(dialog);
    const DialogBaseUnits units = BaseUnitsOf(font);
    target->setWindowFlags(WindowFlagsOf(dialog));
    target->setFont(font);
    target->setWindowTitle(QStringFromCp1252(dialog.caption));
    target->setFixedSize(PixelsFromDialogUnits(0, 0, dialog.width, dialog.height, units).size());
    RadioGroups radios(target);
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = MakeControl(control, target, notify, radios);
        if (!widget) continue;
        SetControlId(widget, control.id);
        SetControlText(widget, control.text);
        QRect rect =
            PixelsFromDialogUnits(control.x, control.y, control.width, control.height, units);
        // A combo box takes only its width from the template; its height is that of the closed box
        // in the dialog's font.
        if (control.kind == ControlKind::kComboBox) rect.setHeight(widget->sizeHint().height());
        widget->setGeometry(rect);
        if (control.style & kStyleSorted) widget->setProperty(kSortedProperty, true);
        if (control.style & kStyleHidden) widget->hide();
        if (control.style & kStyleDisabled) widget->setEnabled(false);
    }
}

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : TemplateDialog(TemplateOrEmpty(templateId), parent) {
    // Set again after delegating, because the fallback template does not carry the ID that was
    // asked for, and DoModal reports this one.
    m_dialogId = templateId;
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_dialogId(dialogTemplate.id) {
    // Controls are connected before they get their text, so notifications can arrive while this
    // constructor still runs. They cannot reach a subclass's OnCommand yet; the one here ignores
    // everything but clicks.
    BuildDialog(dialogTemplate, this,
                [this](int id, int notification) { OnCommand(id, notification); });
}

void TemplateDialog::InitDialog() {
    // Must come first, so that OnInitDialog finds the controls filled and can adjust them.
    UpdateData(false);
    OnInitDialog();
}

int TemplateDialog::DoModal() {
    // Done before the request is made, so a hook gets a filled dialog and the texts include what
    // OnInitDialog changed.
    InitDialog();
    ModalRequest request;
    request.kind = ModalKind::kDialog;
    request.dialogId = m_dialogId;
    request.caption = Cp1252FromQString(windowTitle());
    // Children come in the order of creation, so the label texts follow the template. Labels
    // nested deeper inside other widgets are not listed.
    for (QObject* child : children()) {
        if (auto* label = qobject_cast<QLabel*>(child)) request.texts.push_back(ControlText(label));
    }
    request.widget = this;
    return RunModal(request, [this] { return ModalAnswer{exec(), {}}; }).result;
}

// Does not go through RunModal, so no hook sees the dialog, and it returns while the dialog is
// still open.
void TemplateDialog::CreateModeless() {
    InitDialog();
    show();
}

// The same DoDataExchange serves both directions: false before showing, true on OK. A failed
// exchange returns false, which stops OnOK from closing.
bool TemplateDialog::UpdateData(bool saving) {
    DataExchange exchange(this, saving);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

QWidget* TemplateDialog::Item(int id) const { return FindItemById(this, id); }

void TemplateDialog::SetItemText(int id, std::string_view text) { SetControlText(Item(id), text); }

std::string TemplateDialog::ItemText(int id) const { return ControlText(Item(id)); }

void TemplateDialog::EnableItem(int id, bool enable) {
    // An ID that no control has is ignored.
    if (QWidget* item = Item(id)) item->setEnabled(enable);
}

void TemplateDialog::ShowItem(int id, bool show) {
    if (QWidget* item = Item(id)) item->setVisible(show);
}

// Changes only the font; the controls keep the rectangles worked out from the template's font.
void TemplateDialog::SetControlsFont(const QFont& font) {
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) widget->setFont(font);
    }
}

void TemplateDialog::DoDataExchange(DataExchange&) {}

void TemplateDialog::OnInitDialog() {}

// Returns whether the command was handled. An override must pass on what it does not handle, or
// the OK and Cancel buttons stop working.
bool TemplateDialog::OnCommand(int id, int notification) {
    if (notification != kNotifyClicked) return false;
    if (id == kIdOk) {
        OnOK();
        return true;
    }
    if (id == kIdCancel) {
        OnCancel();
        return true;
    }
    return false;
}

void TemplateDialog::OnOK() {
    // After a failed exchange the dialog stays open with the user's input in place.
    if (UpdateData(true)) EndDialog(kIdOk);
}

void TemplateDialog::OnCancel() { EndDialog(kIdCancel); }

// Qt calls accept and reject itself, reject for Escape and the close button, so both lead to the
// overridable handlers. An OnOK that called accept, or an OnCancel that called reject, would
// recurse without end.
void TemplateDialog::accept() { OnOK(); }

void TemplateDialog::reject() { OnCancel(); }

}  // namespace platform
