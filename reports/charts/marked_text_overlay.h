// The marked text of a typing-test or skill-check report page: what the student typed, each
// character on a background that says how it compared with the passage (correct, inserted,
// omitted, replaced or unreadable). The text sits, without its marks, in a text box of the
// page that decides where lines break; the overlay lies over it and paints the marked text
// cell by cell on that box's lines.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "platform/ui/window.h"

class QPlainTextEdit;

namespace reports {

// The cell colour of each mark code (1 to 5).
QRgb MarkColour(int mark);

// The line layout of a text box in the positions of its 8-bit text, where every line break
// counts two (CR LF): which line a position lies on, where a line starts and what it holds.
class EditLineLayout {
  public:
    explicit EditLineLayout(const QPlainTextEdit& edit);
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int LineFromPosition(int position) const;
    int LineStart(int line) const;
    // At most 99 characters of the line.
    QString LineText(int line) const;

  private:
    struct Line {
        int start = 0;
        QString text;
    };
    std::vector<Line> m_lines;
};

class CMarkedTextOverlay : public platform::Window {
  public:
    CMarkedTextOverlay();

    // Set by the page before the overlay is shown.
    void SetEdit(QPlainTextEdit* edit);
    std::string m_markedText;  // the typed text with marks 1 to 5 before their stretches
    QRect m_textRect;          // where the text lies, in the overlay's coordinates
    int m_visibleLines = 0;
    int m_firstVisibleLine = 0;  // the page changes it as the text scrolls, then repaints
    int m_showReturns = 0;       // 1: a paragraph mark for every carriage return

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QPlainTextEdit> m_edit;
};

}  // namespace reports
