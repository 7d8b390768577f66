// Lists on screens and in the library editors: the talking list of the choice screens, the
// check list whose rows too wide for it show their whole text in a title tip (the index list
// of the library editors), and the scroll bar that relays its scrolling to the screen.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QRect>
#include <QScrollBar>

#include "shell/speech/speaker.h"

namespace shell {

// What a talking list posts to its screen on a double click of the selected row.
inline constexpr int kCmdListDoubleClick = 32790;

// Extra styles a layout row may give a talking list.
inline constexpr int kListStyleSorted = 0x0002;
inline constexpr int kListStyleMultipleSelect = 0x0008;
inline constexpr int kListStyleExtendedSelect = 0x0800;

class CTalkListBox : public QListWidget {
  public:
    explicit CTalkListBox(QWidget* parent = nullptr);

    bool Create(bool visible, const QRect& rect, QWidget* parent, int controlId, int extraStyles);

    // The row under a point of the list's viewport; -1 below the last row.
    int RowAt(QPoint point) const;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    CSpeaker m_speaker;
};

class CTitleTipCheckList;

// The popup over a row that shows the row's whole text.
class CTitleTip : public QWidget {
  public:
    explicit CTitleTip(CTitleTipCheckList& list);

    // Shows the row over the rectangle (screen coordinates); -1 hides the tip.
    void ShowRow(int row, const QRect& globalRect);
    void HideTip();
    int ShownRow() const { return m_row; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CTitleTipCheckList& m_list;
    int m_row = -1;
};

// A check list that shows a title tip for a row whose text does not fit.
class CTitleTipCheckList : public QListWidget {
  public:
    explicit CTitleTipCheckList(QWidget* parent = nullptr);
    ~CTitleTipCheckList() override;

    // A row's whole rectangle (the text area past the check box, widened to the text) and the
    // part of it the list shows, in viewport coordinates.
    virtual QRect FullItemRect(int row) const;
    QRect VisibleItemRect(int row) const;
    // Draws the row into the painter at rect (the list and the tip share it).
    virtual void DrawRow(QPainter& painter, int row, const QRect& rect) const;

    CTitleTip& TitleTip() { return *m_tip; }
    int TextMargin() const { return m_margin; }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

    int m_margin = 0;

  private:
    void HideTip();
    void ShowTipForRow(int row);

    QPoint m_lastPointer{-1, -1};
    QPointer<CTitleTip> m_tip;
};

// The library editors' list: large bold rows with a check box and title tips.
class CIndexListBox : public CTitleTipCheckList {
  public:
    static constexpr int kTextMargin = 4;
    static constexpr int kTextHeight = 20;
    static constexpr int kCheckBoxWidth = 13;

    explicit CIndexListBox(QWidget* parent = nullptr);

    QRect FullItemRect(int row) const override;
    void DrawRow(QPainter& painter, int row, const QRect& rect) const override;
};

// A scroll bar inside a container panel whose scrolling goes to the screen (the parent of
// its parent) as the posted command kCmdVerticalScroll with the scroll code in the high word;
// the bar is the command's source, for its position.
class CRelayScrollBar : public QScrollBar {
  public:
    explicit CRelayScrollBar(QWidget* parent = nullptr);
};

}  // namespace shell
