// The base of the panels that float over the screens (the module column and the on-screen
// keyboard): a child window on top of its siblings, with a tiled background picture and tips
// for the controls on it. This is the shared base the keyboard panel derives from.
#pragma once

#include <QImage>
#include <QRect>
#include <string_view>

#include "platform/ui/window.h"

namespace shell {

// The tile every panel's background is made of.
inline constexpr std::string_view kPanelBackgroundName = "IDB_DEVICEBASEMEDIUMB";

class CPanel : public platform::Window {
  public:
    // Loads the background tile (resources/pictures, registered by RegisterPanelPictures).
    explicit CPanel(QWidget* parent = nullptr);
    ~CPanel() override;

    // Makes the panel a child of parent at rect with its name and control ID, above its
    // siblings; visible says whether it shows at once. Returns true.
    virtual bool Create(std::string_view windowName, bool visible, const QRect& rect,
                        QWidget* parent, int controlId);

    // Puts the panel's own drawing on hold (flag 1) or lets it go on (flag 0) while the view is
    // inactive or covered. The base panel draws nothing that needs holding.
    virtual void SuspendDrawing(int flag);

    // Gives a control on the panel its tip: the text of the string ID.
    void AddTool(QWidget* tool, int tipStringId);

    const QImage& Background() const { return m_background; }
    // Replaces the background picture (the view's desktop, for keyboard panels that sit on
    // it); it is tiled like the tile it replaces.
    virtual void SetBackgroundPicture(const QImage& picture);

  protected:
    // Tiles the background from the top-left corner, rows left to right.
    void paintEvent(QPaintEvent* event) override;
    // Panels paint their own background; derived panels that draw everything themselves call
    // this with false to skip the tiling.
    void SetTiledBackground(bool on) { m_tiled = on; }

  private:
    QImage m_background;
    bool m_tiled = true;
};

// Registers the panels' own pictures (the background tile) with the picture registry.
void RegisterPanelPictures();

}  // namespace shell
