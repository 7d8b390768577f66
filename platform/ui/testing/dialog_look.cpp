/*
 * Measures each visible direct child of a form against its own geometry, with the test picked by
 * the control's Qt class, and can render a widget to an image. Sizes are read as they stand, so
 * the form must be shown and laid out before LayoutMisfits runs: on an unshown form every child is
 * skipped and the list is empty.
 */
#include "platform/ui/testing/dialog_look.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/window.h"

namespace platform::testing {

std::vector<std::string> LayoutMisfits(QWidget& form) {
    std::vector<std::string> misfits;
    const QRect inside = form.rect();
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        const std::string what = child->metaObject()->className() + std::string(" ") +
                                 std::to_string(ControlIdOf(child));
        if (!inside.contains(child->geometry())) misfits.push_back(what + " outside");
        if (auto* label = qobject_cast<QLabel*>(child)) {
            if (!label->text().isEmpty() &&
                label->heightForWidth(label->width()) > label->height()) {
                misfits.push_back(what + " text: " + label->text().toStdString());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            // An ampersand marks the shortcut letter and takes no width, so "&Save" is measured as
            // "Save"; a caption 50 wide needs a button of at least 58.
            const QString caption = QString(button->text()).remove('&');
            if (button->fontMetrics().horizontalAdvance(caption) + 8 > button->width() ||
                button->fontMetrics().height() > button->height()) {
                misfits.push_back(what + " caption: " + button->text().toStdString());
            }
        } else if (auto* box = qobject_cast<QAbstractButton*>(child)) {
            // QPushButton derives from QAbstractButton, so its branch must come first. A caption
            // "a\nb" has one break and needs the height of two lines.
            const int lines = static_cast<int>(box->text().count('\n')) + 1;
            if (box->sizeHint().width() > box->width() ||
                box->fontMetrics().height() * lines > box->height()) {
                misfits.push_back(what + " caption: " + box->text().toStdString());
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            // A hint of 22 still passes in an edit 20 high, but not in one 19 high.
            if (edit->sizeHint().height() > edit->height() + 2) misfits.push_back(what + " height");
        }
    }
    return misfits;
}

void SaveGrab(QWidget& widget, const std::string& name) {
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        widget.grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) +
                           ".png");
    }
}

}  // namespace platform::testing
