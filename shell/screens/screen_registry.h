// Where the screens and the elements of other folders come from. The screen switch builds a
// screen by its ID from the factory that the screen's folder registered; the element builder
// asks a registered maker for the kinds whose classes live elsewhere (the movie and panorama
// elements, the typing lines); the keyboard panel comes from its factory. Each folder
// registers from its own registration function.
#pragma once

#include <QRect>
#include <functional>
#include <memory>

#include "shell/screens/screen_item.h"

class QWidget;

namespace shell {

class CPanel;
class CTVCScreen;

// Makes the screen object (not yet its window) for the ID it is asked for.
using ScreenFactory = std::function<std::unique_ptr<CTVCScreen>(int screenId)>;
// A later registration of an ID replaces the earlier one.
void RegisterScreenFactory(int firstId, int lastId, ScreenFactory factory);
bool HasScreenFactory(int screenId);
// Null when no factory is registered for the ID.
std::unique_ptr<CTVCScreen> MakeRegisteredScreen(int screenId);

// Makes the element of a table row as a child of parent at rect (shown when visible); null
// when it cannot. The element belongs to its parent window.
struct ElementRequest {
    const ScreenItem& row;
    QRect rect;
    QWidget* parent;
    bool visible;
    CTVCScreen& screen;
};
using ElementMaker = std::function<QWidget*(const ElementRequest& request)>;
void RegisterElementMaker(int kind, ElementMaker maker);
const ElementMaker* FindElementMaker(int kind);

// Makes the keyboard panel a screen shows (its window is created by the screen). Without
// one, a plain panel stands in.
using KeyboardPanelFactory = std::function<std::unique_ptr<CPanel>()>;
void SetKeyboardPanelFactory(KeyboardPanelFactory factory);
std::unique_ptr<CPanel> MakeKeyboardPanel();

}  // namespace shell
