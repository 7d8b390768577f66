/*
 * Gives screens a list that speaks its rows, a check list that lays a popup over rows it cannot
 * show in full, and a scroll bar that turns its own scrolling into commands. In the check list a
 * mouse move picks a row, compares the row's full rectangle with its visible part, and places the
 * popup when they differ. Popup and list paint through the same virtual DrawRow, so the index
 * list's text stays where it was when the popup appears. The popup holds a row number and no text,
 * so it is hidden whenever rows come or go.
 */
#include "shell/elements/talk_lists.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include "platform/ui/control_properties.h"
#include "platform/ui/font.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"
#include "resources/ids/commands.h"
#include "shell/elements/element_support.h"

namespace shell {
namespace {

// The screen a list reports to: the window that owns the list's own parent window.
platform::Window* ScreenOf(QWidget* element) {
    // The walk starts above the element, so an element that is itself a Window is not taken. Plain
    // widgets on the way are skipped.
    for (QWidget* widget = element->parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* window = dynamic_cast<platform::Window*>(widget)) return window->OwnerOrParent();
    }
    return nullptr;
}

// Draws a check list row through the list's own painting code.
class IndexRowDelegate : public QStyledItemDelegate {
  public:
    // The list is also the delegate's QObject parent and deletes it; setItemDelegate takes no
    // ownership.
    explicit IndexRowDelegate(CTitleTipCheckList& list)
        : QStyledItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // DrawRow is virtual, so a derived list's own drawing is used here as well as in the tip.
        m_list.DrawRow(*painter, index.row(), option.rect);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // 20 pixels of text with 4 above and 4 below make rows 28 high. The width of 0 keeps a
        // long text from widening the list's contents.
        return {0, CIndexListBox::kTextHeight + 2 * CIndexListBox::kTextMargin};
    }

  private:
    CTitleTipCheckList& m_list;
};

}  // namespace

// CTalkListBox -------------------------------------------------------------------------------

CTalkListBox::CTalkListBox(QWidget* parent) : QListWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool CTalkListBox::Create(bool visible, const QRect& rect, QWidget* parent, int controlId,
                          int extraStyles) {
    // setParent hides a widget and moves it to the new parent's origin, so it has to come before
    // setGeometry and setVisible.
    if (parent && parentWidget() != parent) setParent(parent);
    platform::SetControlId(this, controlId);
    // Extended selection wins when both bits are given: 0x0808 selects ExtendedSelection.
    if (extraStyles & kListStyleExtendedSelect) {
        setSelectionMode(ExtendedSelection);
    } else if (extraStyles & kListStyleMultipleSelect) {
        setSelectionMode(MultiSelection);
    } else {
        setSelectionMode(SingleSelection);
    }
    setProperty(platform::kSortedProperty, (extraStyles & kListStyleSorted) != 0);
    setFont(CurrentTextFont());
    setGeometry(rect);
    setVisible(visible);
    return true;
}

int CTalkListBox::RowAt(QPoint point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void CTalkListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Whether the row was the selected one is taken before the list's own handling, which
    // would select a row that a double click reaches without a first click.
    const int row = event->button() == Qt::LeftButton ? RowAt(event->position().toPoint()) : -1;
    const bool chosen = row >= 0 && row == currentRow() && item(row)->isSelected();
    QListWidget::mouseDoubleClickEvent(event);
    // A double click below the last row or with another button has left row at -1, so nothing is
    // posted for it.
    if (chosen) platform::PostCommand(ScreenOf(this), kCmdListDoubleClick, 0, this);
}

// The row spoken is the one under the pointer, which need not be the selected one. Focus goes back
// after any button, also when nothing was spoken.
void CTalkListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        const int row = RowAt(event->position().toPoint());
        if (row >= 0 && GetSpeechMode() != kSpeechModeOff)
            SpeakStoppingFirst(m_speaker, platform::Cp1252FromQString(item(row)->text()));
    }
    ReturnFocusToMainWindow(this);
}

// CTitleTip ----------------------------------------------------------------------------------

CTitleTip::CTitleTip(CTitleTipCheckList& list)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_list(list) {
    // If showing the tip activated it, the list would lose the focus and its focusOutEvent would
    // hide the tip at once.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("TitleTip"));
}

void CTitleTip::ShowRow(int row, const QRect& globalRect) {
    if (row < 0) {
        HideTip();
        return;
    }
    // The row is set before show, so that the first paint already finds it. The update at the end
    // serves a tip that is already visible and changes its row without changing its size.
    m_row = row;
    setGeometry(globalRect);
    show();
    raise();
    update();
}

void CTitleTip::HideTip() {
    m_row = -1;
    hide();
}

void CTitleTip::paintEvent(QPaintEvent*) {
    // After HideTip the row is -1, for which the list has no item to draw.
    if (m_row < 0) return;
    QPainter painter(this);
    m_list.DrawRow(painter, m_row, rect());
}

// CTitleTipCheckList -------------------------------------------------------------------------

CTitleTipCheckList::CTitleTipCheckList(QWidget* parent)
    : QListWidget(parent), m_tip(new CTitleTip(*this)) {
    setProperty(platform::kCheckListProperty, true);
    // Without tracking, Qt reports moves only while a button is held, and a tip could not follow a
    // hovering pointer.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Any change of the rows, the current row or the selection takes the tip away.
    auto hide = [this] { HideTip(); };
    connect(model(), &QAbstractItemModel::rowsInserted, this, hide);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, hide);
    connect(model(), &QAbstractItemModel::modelReset, this, hide);
    connect(this, &QListWidget::currentRowChanged, this, hide);
    connect(this, &QListWidget::itemSelectionChanged, this, hide);
}

CTitleTipCheckList::~CTitleTipCheckList() {
    // The list's own destruction empties the model; the tip is gone by then.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
    // The tip has no parent widget that would delete it, so the list does.
    delete m_tip;
}

QRect CTitleTipCheckList::FullItemRect(int row) const { return visualRect(model()->index(row, 0)); }

QRect CTitleTipCheckList::VisibleItemRect(int row) const {
    return FullItemRect(row) & viewport()->rect();
}

void CTitleTipCheckList::DrawRow(QPainter& painter, int row, const QRect& rect) const {
    painter.fillRect(rect, Qt::white);
    painter.drawText(rect.adjusted(1, -1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     item(row)->text());
}

void CTitleTipCheckList::HideTip() {
    // Many events end here; the test on the shown row spares the viewport a repaint when there is
    // no tip.
    if (m_tip && m_tip->ShownRow() >= 0) {
        m_tip->HideTip();
        viewport()->update();
    }
}

void CTitleTipCheckList::ShowTipForRow(int row) {
    const QRect full = FullItemRect(row);
    // With a viewport 200 wide, an index list text of 240 gives a full rectangle from x 13 with
    // width 248, while the visible part ends at 199. They differ, so the tip is shown. A row cut
    // off at the top or bottom edge differs too.
    if (full == VisibleItemRect(row)) {
        HideTip();
        return;
    }
    QRect global(viewport()->mapToGlobal(full.topLeft()), full.size());
    if (const QScreen* screen = this->screen()) {
        const int screenRight = screen->geometry().right();
        // The right edge is corrected first and the left edge last, so a text wider than the
        // screen keeps its beginning in view. On a screen ending at 1919, a tip from 1700 to 1999
        // moves to 1620.
        if (global.right() > screenRight) global.moveRight(screenRight);
        if (global.left() < 0) global.moveLeft(0);
    }
    m_tip->ShowRow(row, global);
}

void CTitleTipCheckList::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    // A move reported again at the same point is ignored, so a tip just hidden by a click does not
    // come back until the pointer really moves.
    if (at == m_lastPointer) return;
    m_lastPointer = at;
    const QModelIndex index = indexAt(at);
    if (!index.isValid()) {
        HideTip();
        return;
    }
    ShowTipForRow(index.row());
}

void CTitleTipCheckList::mousePressEvent(QMouseEvent* event) {
    // A left press hides the tip through the selection signals, and so only when it changes the
    // current row or the selection.
    if (event->button() != Qt::LeftButton) HideTip();
    QListWidget::mousePressEvent(event);
    viewport()->update();
}

void CTitleTipCheckList::mouseDoubleClickEvent(QMouseEvent* event) {
    HideTip();
    QListWidget::mouseDoubleClickEvent(event);
}

void CTitleTipCheckList::focusOutEvent(QFocusEvent* event) {
    HideTip();
    QListWidget::focusOutEvent(event);
}

// Opening the tip under the pointer makes Qt send a leave to the list. The tip is a top-level
// window, so its geometry and the cursor position are both screen coordinates.
void CTitleTipCheckList::leaveEvent(QEvent* event) {
    // The tip itself covers the row; leaving the list for anything else hides it.
    if (!m_tip || !m_tip->geometry().contains(QCursor::pos())) HideTip();
    QListWidget::leaveEvent(event);
}

// CIndexListBox ------------------------------------------------------------------------------

CIndexListBox::CIndexListBox(QWidget* parent) : CTitleTipCheckList(parent) {
    m_margin = kTextMargin;
    // A negative height in a logical font asks for the height of the characters, not of the line;
    // 700 is the bold weight.
    setFont(platform::MakeFont(platform::LogicalFont{"Arial", -kTextHeight, 700}));
    setItemDelegate(new IndexRowDelegate(*this));
    // Lets the view measure one row for all of them, which holds because the delegate's size hint
    // does not depend on the row.
    setUniformItemSizes(true);
}

QRect CIndexListBox::FullItemRect(int row) const {
    QRect rect = visualRect(model()->index(row, 0));
    // setLeft keeps the right edge and so narrows the rectangle by 13; setWidth below then grows
    // it to the right from the new left edge.
    rect.setLeft(rect.left() + kCheckBoxWidth);
    const int textWidth = fontMetrics().horizontalAdvance(item(row)->text()) + 2 * kTextMargin;
    if (textWidth > rect.width()) rect.setWidth(textWidth);
    return rect;
}

void CIndexListBox::DrawRow(QPainter& painter, int row, const QRect& rect) const {
    const QListWidgetItem* line = item(row);
    const bool selected = line->isSelected();
    const QColor text = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    painter.fillRect(rect, selected ? text : base);
    painter.setFont(font());
    painter.setPen(selected ? base : text);
    // The check box sits in the first pixels of the row inside the list; the tip starts past it.
    const bool inTip = painter.device() != viewport();
    // In the list the text starts 4 + 13 = 17 pixels into the row. The tip itself starts at 13 and
    // adds 4, so both texts fall on the same pixel.
    int left = rect.left() + kTextMargin;
    if (!inTip) {
        const QRect box(rect.left() + 1, rect.center().y() - 5, 11, 11);
        painter.drawRect(box);
        if (line->checkState() == Qt::Checked) {
            painter.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            painter.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
        }
        left += kCheckBoxWidth;
    }
    // The box is four times the row's width so that drawText does not clip a long text; the edge
    // of the list or the tip cuts it.
    painter.drawText(QRect(left, rect.top(), rect.width() * 4, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line->text());
    if (!inTip && currentRow() == row && hasFocus()) {
        painter.setPen(QPen(selected ? base : text, 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom lines just outside the given rectangle, hence
        // one pixel less on both.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// CRelayScrollBar ----------------------------------------------------------------------------

CRelayScrollBar::CRelayScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setFocusPolicy(Qt::NoFocus);
    // The bar's own scrolling goes to the screen (the parent of its parent) as the posted
    // vertical-scroll command with the scroll code.
    const auto relay = [this](int code) {
        QWidget* panel = parentWidget();
        auto* screen = dynamic_cast<platform::Window*>(panel ? panel->parentWidget() : nullptr);
        platform::PostCommand(screen, kCmdVerticalScroll, code, this);
    };
    // Qt emits actionTriggered before the bar's value is updated. The command is therefore posted,
    // for a receiver that reads the position from the bar.
    connect(this, &QAbstractSlider::actionTriggered, this, [relay](int action) {
        static constexpr struct {
            int qt;
            int code;
        } kActions[] = {
            {SliderSingleStepSub, kScrollLineUp}, {SliderSingleStepAdd, kScrollLineDown},
            {SliderPageStepSub, kScrollPageUp},   {SliderPageStepAdd, kScrollPageDown},
            {SliderMove, kScrollThumbTrack},      {SliderToMinimum, kScrollTop},
            {SliderToMaximum, kScrollBottom}};
        for (const auto& a : kActions) {
            if (a.qt == action) relay(a.code);
        }
    });
    // The end of a drag is not a slider action, so it has its own signal; the drag itself was
    // relayed as thumb tracking.
    connect(this, &QAbstractSlider::sliderReleased, this, [relay] { relay(kScrollThumbPosition); });
}

}  // namespace shell
