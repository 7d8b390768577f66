/*
 * Puts a row of buttons above a QPrintPreviewWidget and keeps the two in step. The widget asks for
 * pages through paintRequested, which is passed to the caller's painter; its previewChanged
 * signal, like the pane's own page moves, ends in UpdateButtons(), which works out the button
 * states and the page label afresh. Buttons and keys share the same paging and closing methods.
 * m_facing decides how far a page move goes and when the last page counts as reached.
 */
#include "platform/print/print_preview_pane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

// The preview widget keeps a pointer to the printer without owning it, so the printer must outlive
// the pane.
PrintPreviewPane::PrintPreviewPane(QPrinter& printer, PagePainter paint, QWidget* parent)
    : QWidget(parent), m_paint(std::move(paint)) {
    setObjectName(QStringLiteral("PrintPreview"));
    // Lets the pane take the keyboard focus, which keyPressEvent needs for Escape and the page
    // keys.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(4, 3, 4, 3);
    buttons->setSpacing(4);
    layout->addWidget(bar);

    m_pages = new QPrintPreviewWidget(&printer, this);
    m_pages->setZoomMode(QPrintPreviewWidget::FitInView);
    layout->addWidget(m_pages, 1);
    // Without a painter the request is left unanswered and no page is drawn.
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        if (m_paint && target) m_paint(*target);
    });
    connect(m_pages, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateButtons(); });

    // The callback is looked up at the click, not here, so SetOnPrint may be called after
    // construction.
    buttons->addWidget(AddButton("&Print...", "Print", [this] {
        if (m_onPrint) m_onPrint();
    }));
    m_next = AddButton("&Next Page", "NextPage", [this] { NextPage(); });
    m_previous = AddButton("Pre&v Page", "PrevPage", [this] { PreviousPage(); });
    m_twoPages = AddButton("&Two Page", "TwoPage", [this] {
        m_facing = !m_facing;
        if (m_facing) {
            m_pages->setFacingPagesViewMode();
        } else {
            m_pages->setSinglePageViewMode();
        }
        // The page area has changed with the mode, so the zoom is fitted again.
        m_pages->fitInView();
        UpdateButtons();
    });
    buttons->addWidget(m_next);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_twoPages);
    buttons->addWidget(AddButton("Zoom &In", "ZoomIn", [this] { m_pages->zoomIn(); }));
    buttons->addWidget(AddButton("Zoom &Out", "ZoomOut", [this] { m_pages->zoomOut(); }));
    buttons->addWidget(AddButton("&Close", "Close", [this] { Close(); }));
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    // Room for three-digit numbers from the start, so the label does not change its width while
    // paging.
    m_pageLabel->setMinimumWidth(
        m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Page 999 of 999")));
    buttons->addSpacing(12);
    buttons->addWidget(m_pageLabel);
    buttons->addStretch(1);
}

QPushButton* PrintPreviewPane::AddButton(const char* text, const char* name,
                                         std::function<void()> action) {
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setObjectName(QString::fromLatin1(name));
    // As wide as the caption needs, so that the row and the page number fit a small frame.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    // A click must not take the focus from the pane, or its key handling would stop.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    return button;
}

int PrintPreviewPane::PageCount() const { return m_pages->pageCount(); }

int PrintPreviewPane::CurrentPage() const { return m_pages->currentPage(); }

void PrintPreviewPane::NextPage() {
    // Facing pages move in pairs. There is no upper limit here because the preview widget ignores
    // a page number beyond the last, so Page Down at the end stays where it is.
    m_pages->setCurrentPage(m_pages->currentPage() + (m_facing ? 2 : 1));
    UpdateButtons();
}

void PrintPreviewPane::PreviousPage() {
    // From page 2 with facing pages, 2 - 2 would give page 0; the limit makes it page 1.
    m_pages->setCurrentPage(std::max(1, m_pages->currentPage() - (m_facing ? 2 : 1)));
    UpdateButtons();
}

void PrintPreviewPane::Refresh() { m_pages->updatePreview(); }

void PrintPreviewPane::UpdateButtons() {
    const int count = m_pages->pageCount();
    const int current = m_pages->currentPage();
    // With facing pages the current page and the one after it are both in view: at page 3 of 4, 3
    // + 1 < 4 is false and Next is disabled, while in single view 3 < 4 leaves it enabled.
    m_next->setEnabled(current + (m_facing ? 1 : 0) < count);
    m_previous->setEnabled(current > 1);
    m_twoPages->setText(m_facing ? QStringLiteral("&One Page") : QStringLiteral("&Two Page"));
    m_pageLabel->setText(count > 0 ? QStringLiteral("Page %1 of %2").arg(current).arg(count)
                                   : QString());
}

void PrintPreviewPane::Close() {
    // The pane does not hide or delete itself; that is left to the callback.
    if (m_onClose) m_onClose();
}

void PrintPreviewPane::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            Close();
            return;
        case Qt::Key_PageDown:
            NextPage();
            return;
        case Qt::Key_PageUp:
            PreviousPage();
            return;
        default:
            // Other keys go to the base class, which ignores them so that they can reach the
            // parent.
            QWidget::keyPressEvent(event);
    }
}

void PrintPreviewPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateButtons();
}

}  // namespace platform
