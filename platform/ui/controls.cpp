/*
 * Reads and changes Qt widgets through plain functions, choosing the behaviour from the widget's
 * runtime type with qobject_cast, so one call serves several kinds of control. Text crosses the
 * boundary as Windows-1252 and passes through SetQtText and QtText, which also convert line breaks
 * where a control needs it. The list functions wrap the widget in a short-lived Lines object,
 * which hides the differences between list, combo and tree widgets and blocks the widget's signals
 * while it exists. A widget of an unsuitable type, or null, gives a neutral result such as -1, 0,
 * false or an empty text.
 */
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/ui/control_properties.h"
#include "platform/ui/qt_text.h"

namespace platform {
namespace {

// Drops the mnemonic markers from a static's text: "&File" becomes "File" and "A&&B" becomes
// "A&B". An ampersand at the very end has no character to mark, so it stays.
QString DisplayedStaticText(const QString& text, bool noPrefix) {
    if (noPrefix) return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&x" shows x; "&&" shows "&"
        shown += text[i];
    }
    return shown;
}

// Tries the widget types in turn; a widget that matches none of them takes the text as its window
// title, and null is ignored.
void SetQtText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // Keeps the text as it was given, because the displayed form has lost its ampersands and
        // CR LF breaks and QtText could not rebuild it.
        label->setProperty(kRawTextProperty, text);
        label->setText(
            LfFromCrLf(DisplayedStaticText(text, label->property(kNoPrefixProperty).toBool())));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(control)) {
        multiLine->setPlainText(LfFromCrLf(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            // findText gives -1 when no line matches, which leaves the box without a current line.
            // MatchFixedString compares whole lines without regard to letter case.
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
        }
    } else if (control) {
        control->setWindowTitle(text);
    }
}

// The reverse of SetQtText. A label answers from its raw-text property, so a text given only
// through QLabel::setText is not seen here.
QString QtText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->property(kRawTextProperty).toString();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* multiLine = qobject_cast<const QPlainTextEdit*>(control)) {
        return CrLfFromLf(multiLine->toPlainText());
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return control ? control->windowTitle() : QString();
}

// Line-level access to the three kinds of list.
class Lines {
  public:
    // At most one of the three pointers is set; for another type or null they all stay null. The
    // const_cast lets reading functions share this class with the changing ones. The blocker
    // accepts null and silences the widget itself, not its separate item model, so the view still
    // follows changes.
    explicit Lines(const QWidget* control)
        : m_list(qobject_cast<QListWidget*>(const_cast<QWidget*>(control))),
          m_combo(qobject_cast<QComboBox*>(const_cast<QWidget*>(control))),
          m_tree(qobject_cast<QTreeWidget*>(const_cast<QWidget*>(control))),
          m_blocker(static_cast<QObject*>(const_cast<QWidget*>(control))) {}

    bool Valid() const { return m_list || m_combo || m_tree; }
    // Sorted and CheckList dereference the widget, so Valid() must hold before either is called.
    bool Sorted() const { return Widget()->property(kSortedProperty).toBool(); }
    bool CheckList() const { return Widget()->property(kCheckListProperty).toBool(); }

    int Count() const {
        if (m_list) return m_list->count();
        if (m_combo) return m_combo->count();
        if (m_tree) return m_tree->topLevelItemCount();
        return 0;
    }
    // Also false when the control is no list, since Count() is then 0. After a true result one
    // pointer is set, which is why the reading methods can fall through to m_tree unchecked.
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    QString Text(int index) const {
        if (!InRange(index)) return {};
        if (m_list) return m_list->item(index)->text();
        if (m_combo) return m_combo->itemText(index);
        return m_tree->topLevelItem(index)->text(0);
    }

    // Does not check the index: ListAdd and ListInsert pass one from 0 to Count(). The widget
    // takes ownership of the new item.
    void Insert(int index, const QString& text) {
        if (m_list) {
            auto* item = new QListWidgetItem(text);
            // The check box appears only once an item has a check state, so one is stored for each
            // new line.
            if (CheckList()) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            m_list->insertItem(index, item);
        } else if (m_combo) {
            m_combo->insertItem(index, text);
        } else if (m_tree) {
            auto* item = new QTreeWidgetItem(QStringList{text});
            m_tree->insertTopLevelItem(index, item);
        }
    }

    void Remove(int index) {
        if (!InRange(index)) return;
        // takeItem and takeTopLevelItem hand ownership back to the caller, so the item has to be
        // deleted here.
        if (m_list) delete m_list->takeItem(index);
        if (m_combo) m_combo->removeItem(index);
        if (m_tree) delete m_tree->takeTopLevelItem(index);
    }

    void Clear() {
        if (m_list) m_list->clear();
        if (m_combo) m_combo->clear();
        if (m_tree) m_tree->clear();
    }

    // An index out of range gives an invalid QVariant, which ListData turns into 0.
    QVariant Data(int index) const {
        if (!InRange(index)) return {};
        if (m_list) return m_list->item(index)->data(Qt::UserRole);
        if (m_combo) return m_combo->itemData(index);
        return m_tree->topLevelItem(index)->data(0, Qt::UserRole);
    }

    void SetData(int index, const QVariant& data) {
        if (!InRange(index)) return;
        if (m_list) m_list->item(index)->setData(Qt::UserRole, data);
        if (m_combo) m_combo->setItemData(index, data);
        if (m_tree) m_tree->topLevelItem(index)->setData(0, Qt::UserRole, data);
    }

    bool Selected(int index) const {
        if (!InRange(index)) return false;
        if (m_list) return m_list->item(index)->isSelected();
        if (m_combo) return m_combo->currentIndex() == index;
        return m_tree->topLevelItem(index)->isSelected();
    }

    void SetSelected(int index, bool selected) {
        if (!InRange(index)) return;
        if (m_list) m_list->item(index)->setSelected(selected);
        // A combo box has one current line rather than a selection, so a request to deselect
        // leaves it unchanged.
        if (m_combo && selected) m_combo->setCurrentIndex(index);
        if (m_tree) m_tree->topLevelItem(index)->setSelected(selected);
    }

    // An index out of range, such as -1, leaves nothing chosen.
    void SetCurrent(int index) {
        if (m_combo) {
            m_combo->setCurrentIndex(InRange(index) ? index : -1);
            return;
        }
        if (m_list) {
            // Clearing comes first so that it also takes effect for an index out of range. The
            // widget's own current row may remain, but ListCurrent goes by selection and then
            // reports -1.
            m_list->clearSelection();
            if (InRange(index)) m_list->setCurrentRow(index);
        }
        if (m_tree) {
            m_tree->clearSelection();
            if (InRange(index)) m_tree->setCurrentItem(m_tree->topLevelItem(index));
        }
    }

    // Only list widgets carry check states here; combo boxes and trees answer false.
    bool Checked(int index) const {
        return m_list && InRange(index) && m_list->item(index)->checkState() == Qt::Checked;
    }

    void SetChecked(int index, bool checked) {
        if (m_list && InRange(index)) {
            m_list->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }

  private:
    QWidget* Widget() const {
        if (m_list) return m_list;
        if (m_combo) return m_combo;
        return m_tree;
    }

    QListWidget* m_list;
    QComboBox* m_combo;
    QTreeWidget* m_tree;
    QSignalBlocker m_blocker;  // changes made through here notify nobody
};

}  // namespace

void SetControlText(QWidget* control, std::string_view text) {
    const bool isEdit = qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control);
    // A blocker on null blocks nothing, so edit boxes still emit their change signals.
    QSignalBlocker blocker(isEdit ? nullptr : control);
    SetQtText(control, QStringFromCp1252(text));
}

std::string ControlText(const QWidget* control) { return Cp1252FromQString(QtText(control)); }

bool IsControlChecked(const QWidget* control) {
    auto* button = qobject_cast<const QAbstractButton*>(control);
    return button && button->isChecked();
}

// Does nothing for a control that is not a button.
void SetControlChecked(QWidget* control, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button) return;
    QSignalBlocker blocker(button);
    button->setChecked(checked);
}

int ListCount(const QWidget* list) { return Lines(list).Count(); }

int ListAdd(QWidget* list, std::string_view text) {
    Lines lines(list);
    if (!lines.Valid()) return -1;
    const QString line = QStringFromCp1252(text);
    int index = lines.Count();
    if (lines.Sorted()) {
        index = 0;
        // Stops at the first line that sorts after the new one, so equal texts keep their order of
        // arrival: adding "Bee" to Ant, bee, Cat gives index 2. This relies on the existing lines
        // being in order already.
        while (index < lines.Count() &&
               QString::compare(lines.Text(index), line, Qt::CaseInsensitive) <= 0) {
            ++index;
        }
    }
    lines.Insert(index, line);
    return index;
}

// Takes the caller's position even in a list marked as sorted, so it can break the order ListAdd
// relies on.
int ListInsert(QWidget* list, int index, std::string_view text) {
    Lines lines(list);
    if (!lines.Valid()) return -1;
    if (index < 0 || index > lines.Count()) index = lines.Count();
    lines.Insert(index, QStringFromCp1252(text));
    return index;
}

bool ListDelete(QWidget* list, int index) {
    Lines lines(list);
    if (!lines.InRange(index)) return false;
    lines.Remove(index);
    return true;
}

// The temporary Lines lives until the end of the full expression, so signals stay blocked while
// the call runs.
void ListClear(QWidget* list) { Lines(list).Clear(); }

std::string ListText(const QWidget* list, int index) {
    return Cp1252FromQString(Lines(list).Text(index));
}

// Begins on the line after start and tries start itself last: with 4 lines and start 2 the order
// is 3, 0, 1, 2. Start -1 gives 0 first. An empty list skips the loop, so the remainder is never
// taken by zero.
int ListFindPrefix(const QWidget* list, int start, std::string_view prefix) {
    const Lines lines(list);
    const int count = lines.Count();
    const QString wanted = QStringFromCp1252(prefix);
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        // The remainder of a negative number is negative or zero in C++, so a start below -1 can
        // yield indexes that name no line.
        if (index < 0) continue;
        if (lines.Text(index).startsWith(wanted, Qt::CaseInsensitive)) return index;
    }
    return -1;
}

// With several lines selected, the topmost one is returned.
int ListCurrent(const QWidget* list) {
    const Lines lines(list);
    for (int index = 0; index < lines.Count(); ++index) {
        if (lines.Selected(index)) return index;
    }
    return -1;
}

void ListSetCurrent(QWidget* list, int index) { Lines(list).SetCurrent(index); }

std::vector<int> ListSelected(const QWidget* list) {
    const Lines lines(list);
    std::vector<int> selected;
    for (int index = 0; index < lines.Count(); ++index) {
        if (lines.Selected(index)) selected.push_back(index);
    }
    return selected;
}

void ListSetSelected(QWidget* list, int index, bool selected) {
    Lines(list).SetSelected(index, selected);
}

intptr_t ListData(const QWidget* list, int index) {
    return static_cast<intptr_t>(Lines(list).Data(index).toLongLong());
}

// Stored as a 64-bit integer, the type ListData converts back from.
void ListSetData(QWidget* list, int index, intptr_t data) {
    Lines(list).SetData(index, QVariant::fromValue(static_cast<qlonglong>(data)));
}

bool ListChecked(const QWidget* checkList, int index) { return Lines(checkList).Checked(index); }

void ListSetChecked(QWidget* checkList, int index, bool checked) {
    Lines(checkList).SetChecked(index, checked);
}

// Narrowing the range can move the current position too; the blocker keeps that quiet as well.
void SetScrollRange(QWidget* scrollBar, int minimum, int maximum) {
    auto* bar = qobject_cast<QScrollBar*>(scrollBar);
    if (!bar) return;
    QSignalBlocker blocker(bar);
    bar->setRange(minimum, maximum);
}

int ScrollPosition(const QWidget* scrollBar) {
    auto* bar = qobject_cast<const QScrollBar*>(scrollBar);
    return bar ? bar->value() : 0;
}

// Qt limits the value to the current range, so the range has to be set before a position that
// depends on it.
void SetScrollPosition(QWidget* scrollBar, int position) {
    auto* bar = qobject_cast<QScrollBar*>(scrollBar);
    if (!bar) return;
    QSignalBlocker blocker(bar);
    bar->setValue(position);
}

}  // namespace platform
