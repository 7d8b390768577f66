// The management screens: the management entry (5110), General Management (5111) and the
// class choices of a class manager (5112) and of the general manager (5115). Their tables,
// their buttons and keys; the commands they pass on reach the view's management commands.
#pragma once

#include <QObject>
#include <string>

#include "records/room_index.h"
#include "shell/screens/tvc_screen.h"

namespace management {

class CManageScr final : public shell::CTVCScreen {
  public:
    CManageScr();
    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;
};

class CManageGenScr final : public shell::CTVCScreen {
  public:
    CManageGenScr();
    ~CManageGenScr() override;
    void StartScreenWithId(int screenId) override;

    // Shows the check pictures of the two options as they are stored (nothing on the 640 x 480
    // display, which has none).
    void ShowCheckPictures();

  protected:
    void OnCreate() override;
    void paintEvent(QPaintEvent* event) override;
    // Escape released on the view (after it was pressed there) leaves management.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ToggleOption(int clickedId);
    void CloseGeneralManagement();

    bool m_escapeDown = false;
};

// Mode 0: the class manager's choice (5112); mode 1: the general manager's (5115).
class CManageClassLogonScr final : public shell::CTVCScreen {
  public:
    explicit CManageClassLogonScr(int mode);

    int OnScreenKey(int keyCode, int repeat, int flags) override;

    // Fills the list from the management folder's classes, as the general manager sees them.
    void FillClassList();
    // Whether a class of the list has exactly this name (letter case counts).
    bool HasClassName(const std::string& name) const;
    // Opens the selected class; nothing without a selection.
    void OpenSelectedClass();

    int Mode() const { return m_mode; }
    const records::CRoomIndex& Index() const { return m_index; }
    QWidget* List() const;

  protected:
    void OnCreate() override;
    bool OnCommand(const platform::Command& command) override;

  private:
    void Select(int line);
    void Cancel();

    int m_mode;
    records::CRoomIndex m_index;
};

// Registers the screens with the screen switch.
void RegisterManageScreenFactories();

}  // namespace management
