// Pagora's frame: toolbar, address band, status bar, menus with the Favorites, and the view.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "viewers/web/pagora_command_line.h"

class QAction;
class QComboBox;
class QMenu;
class QPrinter;
class QToolBar;

namespace pagora {

class CMfcieView;

enum Command : int {
    kCmdStop = 32778,
    kCmdRefresh = 32779,
    kCmdLargest = 32782,
    kCmdLarge = 32783,
    kCmdMedium = 32784,
    kCmdSmall = 32785,
    kCmdSmallest = 32786,
    kCmdBack = 32787,
    kCmdForward = 32788,
    kCmdStartPage = 32789,
    kCmdSearchWeb = 32790,
    kCmdWebTutorial = 32798,
    kCmdFreeStuff = 32800,
    kCmdFasterAccess = 32801,
    kCmdQuestions = 32802,
    kCmdInternetStart = 32803,
    kCmdFeedback = 32804,
    kCmdBestOfWeb = 32805,
    kCmdSearchWebSite = 32806,
    kCmdMakerHome = 32807,
    kCmdOnlineSupport = 32812,
    kCmdOpen = 57601,
    kCmdPrint = 57607,
    kCmdAbout = 57664,
    kCmdClose = 57665,
    kCmdToolbar = 59392,
    kCmdStatusBar = 59393,
};

inline constexpr int kAddressBoxId = 59393;

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    // favoritesFolder: the folder of ".url" shortcuts for the Favorites menu ("" for none).
    CMainFrame(const CPagoraCommandLineInfo& info, const QString& favoritesFolder,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Carries out a menu, toolbar or favourite command.
    void OnCommand(int command);
    // Shows the start page, if one was named.
    void OnInitialUpdate();

    CMfcieView* View() const { return m_view; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QToolBar* AddressBand() const { return m_addressBand; }
    QComboBox* AddressBox() const { return m_addressBox; }
    QMenu* FavoritesMenu() const { return m_favoritesMenu; }
    const QStringList& FavoriteAddresses() const { return m_favoriteAddresses; }
    // The menu or toolbar action of a command (the menu's, when both have one).
    QAction* CommandAction(int command) const;
    bool IsPrinting() const { return m_printing; }

  signals:
    // A print started by the Print command has ended, written or not.
    void printEnded(bool ok);

  protected:
    // A close while a print is drawing waits for the print to end.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateMenus();
    void CreateToolBar(bool homeButton);
    void CreateAddressBand(bool addressBox);
    void LoadFavorites(const QString& folder);
    QAction* MakeAction(int command, const QString& text);

    void OnAddressEntered();
    void OnDocumentComplete(bool ok);
    void OnTitleChange(const QString& title);
    void NavigateToText(const QString& text);
    void OpenFile();
    void Print();
    void OnPrintEnded(bool ok);
    void WaitForPrint();

    CPagoraCommandLineInfo m_info;
    QHash<int, QAction*> m_actions;
    CMfcieView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_addressBand = nullptr;
    QComboBox* m_addressBox = nullptr;
    QMenu* m_favoritesMenu = nullptr;
    QStringList m_favoriteAddresses;  // indexed by command ID minus 3584
    std::unique_ptr<QPrinter> m_printer;
    bool m_printing = false;
    bool m_closeAfterPrint = false;
};

}  // namespace pagora
