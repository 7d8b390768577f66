/*
 * Moves values between dialog controls and fields, with the direction fixed for the whole pass by
 * m_saving, so one sequence of calls serves both opening and saving. Each exchange finds its
 * control through Control. When Number cannot read its box it sets m_failed, after which Control
 * returns null and later exchanges do nothing; fields already saved in that pass keep their new
 * values.
 */
#include "platform/ui/data_exchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QtGlobal>
#include <charconv>
#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/window.h"

namespace platform {
namespace {

// Accepts surrounding blanks and a leading plus: " +12 " gives 12. from_chars takes no plus
// itself, hence the skip. Trailing characters, as in "12a", and values outside int give nullopt.
std::optional<int> ParseWholeNumber(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    int value = 0;
    const auto [ptr, error] = std::from_chars(first, last, value);
    if (error != std::errc() || ptr != last) return std::nullopt;
    return value;
}

// Fields -> control (set) or control -> field (get); nothing without a control.
template <typename Value, typename Get, typename Set>
void Exchange(QWidget* control, bool saving, Value& value, Get get, Set set) {
    if (!control) return;
    if (saving) {
        value = get(control);
    } else {
        set(control, value);
    }
}

}  // namespace

QWidget* DataExchange::Control(int id) const {
    if (m_failed) return nullptr;
    QWidget* control = FindItemById(m_dialog, id);
    if (!control) qWarning("data exchange: no control %d", id);
    return control;
}

void DataExchange::Text(int id, std::string& value) {
    Exchange(Control(id), m_saving, value, ControlText, SetControlText);
}

// Any value other than 0 checks the box; saving stores exactly 0 or 1.
void DataExchange::Check(int id, int& value) {
    Exchange(
        Control(id), m_saving, value, [](const QWidget* c) { return IsControlChecked(c) ? 1 : 0; },
        [](QWidget* c, int v) { SetControlChecked(c, v != 0); });
}

// The index is the button's position in its QButtonGroup; a button without a group counts as a
// group of one.
void DataExchange::Radio(int firstId, int& index) {
    auto* first = qobject_cast<QAbstractButton*>(Control(firstId));
    if (!first) return;
    const QList<QAbstractButton*> buttons =
        first->group() ? first->group()->buttons() : QList<QAbstractButton*>{first};
    if (m_saving) {
        index = -1;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) index = static_cast<int>(i);
        }
        return;
    }
    QButtonGroup* group = first->group();
    const bool exclusive = group && group->exclusive();
    if (group) group->setExclusive(false);  // lets every button be cleared for index -1
    // An index that matches no button clears them all. The group's exclusive setting is put back
    // afterwards.
    for (qsizetype i = 0; i < buttons.size(); ++i) SetControlChecked(buttons[i], i == index);
    if (group) group->setExclusive(exclusive);
}

void DataExchange::ListIndex(int id, int& index) {
    Exchange(Control(id), m_saving, index, ListCurrent, ListSetCurrent);
}

void DataExchange::Number(int id, int& value) {
    QWidget* control = Control(id);
    if (!control) return;
    if (!m_saving) {
        SetControlText(control, std::to_string(value));
        return;
    }
    if (const std::optional<int> number = ParseWholeNumber(ControlText(control))) {
        value = *number;
        return;
    }
    // On this path value keeps its old content.
    m_failed = true;
    ShowMessageBox("Please enter an integer.", MessageButtons::kOk, MessageIcon::kWarning);
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void DataExchange::ScrollPosition(int id, int& position) {
    // The qualified name is needed because the member function hides the free function of the same
    // name.
    Exchange(Control(id), m_saving, position, platform::ScrollPosition, SetScrollPosition);
}

}  // namespace platform
