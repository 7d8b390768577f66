// The main frame: the program's one top-level window, of a fixed size chosen from the screen
// width, with the menu bar and the main view. Whenever the program becomes the active
// application again it asks the help viewer to close, so a help page never stays behind.
#pragma once

#include <QPointer>
#include <QSize>
#include <QWindow>
#include <functional>

#include "platform/ui/window.h"

class QMenuBar;

namespace shell {

class CDravimoxView;

inline constexpr char kMainWindowClass[] = "DravimoxWndXQW";

// The frame's place and size on a screen of the given width.
struct FrameGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FrameGeometry&) const = default;
};
FrameGeometry FrameGeometryFor(int screenWidth);

// The frame's fixed width and height: its size for the screen width, made smaller where it
// would not fit the screen's available area (a print preview reads and restores them). And
// the flag that lets the frame be resized while a preview needs it.
QSize& FrameFixedSize();
bool& AllowFrameResize();

class CMainFrameSDI : public platform::Window {
  public:
    CMainFrameSDI();
    ~CMainFrameSDI() override;

    // Sizes and centres the frame for the screen and makes the menu bar and the view.
    void Create();
    // Keeps the fixed size unless the allow-resize flag is set or the frame is maximised.
    void ApplyResizeRule();
    // Shows the frame maximised: it covers the screen's available area, also where no window
    // manager would do it. Restored, it takes its fixed size again.
    void ShowMaximized();
    // Best done before the frame is shown: a shown frame is shown again in its state.
    void RemoveMaximizeBox();
    // Its counterpart, while a print preview lets the frame fill the screen.
    void AddMaximizeBox();

    // Shows the window (a print preview) in the view's place until ShowView. The window becomes
    // the frame's child (deleted with the frame); after ShowView it is hidden, for its maker to
    // delete.
    void ShowInPlaceOfView(QWidget* pane);
    void ShowView();
    QWidget* PaneInPlaceOfView() const { return m_pane; }

    // Asked before the frame closes; false keeps it open (an unsaved record the user wants
    // to go back to).
    void SetCloseCheck(std::function<bool()> check) { m_closeCheck = std::move(check); }
    // What asks the help viewer to close its window whenever the program becomes active; by
    // default the request goes over the viewer's channel.
    void SetHelpViewerCloser(std::function<void()> closer) {
        m_closeHelpViewer = std::move(closer);
    }

    // Loads the menu resource into the menu bar (0: an empty, hidden bar).
    void SetMenuResource(int menuId);

    CDravimoxView* View() const { return m_view; }
    QMenuBar* MenuBar() const { return m_menuBar; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The size for the screen width, bounded by the available area less the decorations.
    QSize FittedSize() const;
    // Centres the frame, decorations included, in the available area.
    void PlaceInArea();
    // Fits the frame again when the window manager's decorations around it have changed.
    void FitDecorations();
    void SetMaximizeBox(bool shown);

    QSize m_designedSize;
    QSize m_fittedDecorations;
    QPointer<QWindow> m_watchedWindow;
    QPointer<QWidget> m_pane;
    std::function<bool()> m_closeCheck;
    std::function<void()> m_closeHelpViewer;
    QMenuBar* m_menuBar = nullptr;
    CDravimoxView* m_view = nullptr;
};

}  // namespace shell
