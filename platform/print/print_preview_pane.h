// The print preview that takes the place of the main view: a row of buttons (Print..., Next
// Page, Prev Page, Two Page, Zoom In, Zoom Out, Close) above the pages. The pages are painted
// by the caller's function on the printer of the preview, all at once, whenever the preview
// is laid out anew.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace platform {

class PrintPreviewPane final : public QWidget {
  public:
    using PagePainter = std::function<void(QPrinter& printer)>;

    PrintPreviewPane(QPrinter& printer, PagePainter paint, QWidget* parent = nullptr);

    // What the Print... and Close buttons (and Escape) ask for.
    void SetOnPrint(std::function<void()> onPrint) { m_onPrint = std::move(onPrint); }
    void SetOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    // The pages are painted when the pane is first shown; until then there are none.
    int PageCount() const;
    int CurrentPage() const;
    void NextPage();
    void PreviousPage();
    // Paints the pages again.
    void Refresh();
    QPrintPreviewWidget* Pages() const { return m_pages; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* AddButton(const char* text, const char* name, std::function<void()> action);
    void UpdateButtons();
    void Close();

    PagePainter m_paint;
    std::function<void()> m_onPrint;
    std::function<void()> m_onClose;
    QPrintPreviewWidget* m_pages = nullptr;
    QLabel* m_pageLabel = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_twoPages = nullptr;
    bool m_facing = false;
};

}  // namespace platform
