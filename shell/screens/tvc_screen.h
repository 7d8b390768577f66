// The base of every full-window screen: the elements built from the screen's layout tables,
// kept in one list per kind with look-ups by control ID; the container panel they live in;
// the keyboard panel a screen may show below it; a timer slot; reading the screen aloud; and
// the operations the view and the screens call (navigation, movie and help pages, keys, the
// start routine, the pacing of start routines and the switch between sub-screens).
#pragma once

#include <QImage>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/window.h"
#include "shell/elements/element_support.h"
#include "shell/screens/screen_item.h"

namespace shell {

class CBitmapTextButton;
class CMenuItem;
class CPanel;
class CPictTextButton;
class CSimpleButton;
class CSlideBar;
class CSpeakText;
class CTalkButton;
class CTalkPanel;

// The control ID of the slide bar whose third text ReadScreen adds.
inline constexpr int kIdcReadSlideBar = 26226;
// The keyboard panel's name and control ID.
inline constexpr int kIdcKeyboardPanel = 24593;
// A command that ends at the screen when a derived screen does not handle it.
inline constexpr int kCmdScreenIgnored = 26028;

class CTVCScreen : public platform::Window {
  public:
    explicit CTVCScreen(QWidget* parent = nullptr);
    ~CTVCScreen() override;
    CTVCScreen(const CTVCScreen&) = delete;
    CTVCScreen& operator=(const CTVCScreen&) = delete;

    // The view creates every screen through this: the window with its name, place and screen
    // ID (as control ID), then the creation handler OnCreate. visible false creates it hidden.
    virtual bool Create(std::string_view windowName, bool visible, const QRect& rect,
                        QWidget* parent, int screenId);

    // Speaks the visible talking labels' spoken texts (each followed by a blank) and the third
    // text of a visible slide bar 26226, without pilcrows, through the first label.
    virtual void ReadScreen();
    // Plays the movie the movie button keeps, in the movie player.
    virtual void PlayScreenMovie();
    // Both open the page in the help viewer.
    virtual void ShowHelpPage(const std::string& pageFile);
    virtual void ShowTopicPage(const std::string& pageFile);
    // A key in the program's codes; non-zero when handled. The base handles none.
    virtual int OnScreenKey(int keyCode, int repeat, int flags);
    // Posts the navigation command for the screen ID to the view; the switch happens later.
    virtual bool GoToScreen(int screenId);

    // Look-ups by control ID in the element lists; index receives the list position.
    CSimpleButton* FindSimpleButton(int id, int* index = nullptr) const;
    CBitmapTextButton* FindBitmapButton(int id, int* index = nullptr) const;
    CSpeakText* FindSpeakText(int id, int* index = nullptr) const;
    CBitmapTextButton* FindImageButton(int id, int* index = nullptr) const;
    CPictTextButton* FindPictButton(int id, int* index = nullptr) const;
    CTalkButton* FindTalkButton(int id, int* index = nullptr) const;
    CSlideBar* FindSlideBar(int id, int* index = nullptr) const;
    CMenuItem* FindMenuItem(int id, int* index = nullptr) const;
    QWidget* FindLessonText(int id, int* index = nullptr) const;
    QWidget* FindWordText(int id, int* index = nullptr) const;
    QWidget* FindSpareItem(int id, int* index = nullptr) const;

    // Creates the keyboard panel once, as a child of the view, below the screen.
    virtual CPanel* CreateKeyboardPanel();
    CPanel* KeyboardPanel() const;
    virtual CTalkPanel* GetContainerPanel() const;
    // The default start routine.
    virtual void StartScreen();
    // The start routine of classes that have their own, called with the screen ID; the
    // default is StartScreen.
    virtual void StartScreenWithId(int screenId);

    // The element builder. A build appends the table's elements to the lists: with no
    // container, in the screen, rows not hidden shown; with one, all hidden and a container
    // row takes the given panel. Returns 1.
    int BuildScreenItems(ScreenTable table, CTalkPanel* container);
    // Rebuilds from another table, keeping the elements that stay the same (same control ID
    // and screen rectangle, and for labels the same text) as the same windows. New elements
    // come up hidden. Returns 1.
    int SwitchScreenLayout(ScreenTable table);
    void DestroyScreenItems();
    void DestroyPreviousItems();
    // The movie folder path of the file (the movie elements open what this names).
    virtual std::string GetMoviePath(const std::string& file) const;

    // Helpers by control ID, searching the window given or the container panel.
    void ShowItems(ScreenTable table);
    void ShowItem(int id, QWidget* window = nullptr);
    void HideItem(int id, QWidget* window = nullptr);
    void EnableItem(int id, bool enable, QWidget* window = nullptr);
    void SetItemText(int id, const std::string& text, QWidget* window = nullptr);
    void SetItemTexts(int id, const std::string& displayText, const std::string& spokenText,
                      QWidget* window = nullptr);
    void SetSlideBarTexts(int id, const std::string& first, const std::string& second,
                          const std::string& third, QWidget* window = nullptr);
    // The typing line's result for the key; -1 when the ID is not a typing line's.
    int TypeIntoLine(int id, int keyCode, QWidget* window = nullptr);
    void GetLineText(int id, std::string& text, QWidget* window = nullptr);
    // Depth-first search from the window, or from the container panel (null without one).
    QWidget* FindItemById(int id, QWidget* window = nullptr) const;
    // Repaints every descendant of the window (the screen when none is given).
    void InvalidateTree(QWidget* window = nullptr);
    // Shows the text on the toolbar's Activity button.
    void SetActivityCaption(const std::string& text);
    // The automatic reading after a switch: the visible labels only, pilcrows kept, through a
    // facade of its own; on 5106 and 5107 only when speak-during-login is on.
    void SpeakScreenNow();
    // Turns the panorama element to a node and pan angle (-1: unchanged).
    void GoToVRView(int node, int panAngle);

    // Pacing of a start routine: the waits between groups of elements run on a first visit
    // of the screen ID only.
    void BeginPacing();
    void PaceStep(int ticks);
    void EndPacing();

    // Sub-screens: stops speech, stores the ID, rebuilds from the table, discards pending
    // input, runs StartSubScreen and reads the screen under automatic speech.
    void SwitchSubScreen(int subScreenId, ScreenTable table);
    int SubScreenId() const { return m_subScreenId; }

    // The desktop picture that a keyboard background gives the screen's keyboard panel.
    void SetKeyboardBackground(const QImage& desktop);
    QSize DesktopSize() const { return m_desktopSize; }

    int TimerId() const { return m_timerId; }

    // Element lists, in the order the kinds are kept.
    enum ListIndex : int {
        kListSimpleButton,
        kListBitmapButton,
        kListSpeakText,
        kListImageButton,
        kListPictButton,
        kListSlideBar,
        kListTalkButton,
        kListMenuItem,
        kListLessonText,
        kListWordText,
        kListSpare,
        kListCount
    };
    enum SingleIndex : int {
        kSingleMovieButton,
        kSingleSpeakBitmapButton,
        kSingleListBox,
        kSingleMovie,
        kSinglePanorama,
        kSingleCount
    };
    using ElementList = std::vector<QPointer<QWidget>>;
    const ElementList& List(ListIndex list) const { return m_items.lists[list]; }
    QWidget* Single(SingleIndex single) const { return m_items.singles[single]; }
    // The element count of a kind (for the container: rows built, also those a given panel
    // took).
    int Count(int kind) const;

  protected:
    // The derived screen's creation handler: sets the activity caption and builds its table.
    virtual void OnCreate() {}
    // The start of a sub-screen, after its layout switch.
    virtual void StartSubScreen(int /*subScreenId*/) {}

    int m_timerId = 0;

  private:
    struct ElementSet {
        std::array<ElementList, kListCount> lists;
        std::array<QPointer<QWidget>, kSingleCount> singles;
        QPointer<CTalkPanel> container;
        int containerCount = 0;
    };

    QWidget* MakeElement(const ScreenItem& row, const QRect& rect, QWidget* parent, bool visible,
                         CTalkPanel* container);
    void Store(int kind, QWidget* element);
    void KeepUnchanged();
    void AdoptKept(const std::vector<std::pair<QWidget*, QWidget*>>& kept);
    // Destroys every element of the set; later, when the layout switch that drops them may run
    // inside one of their own event handlers.
    static void DestroySet(ElementSet& set, bool deferred);
    std::string BuildScreenText(bool withSlideBar) const;

    ElementSet m_items;
    ElementSet m_previous;
    QPointer<CPanel> m_keyboardPanel;
    int m_subScreenId = 0;
    QImage m_desktop;
    QSize m_desktopSize;
};

}  // namespace shell
