// The three start-up screens: the first screen (5105, Next and Management), the class choice
// (5106) and the student choice (5107), which opens the student's record or makes a new one.
// Their decisions live in startup_flow.h; these classes are their windows, tables and keys.
#pragma once

#include <string>

#include "records/room_index.h"
#include "records/roster_index.h"
#include "shell/screens/tvc_screen.h"

namespace management {

class CStartup : public shell::CTVCScreen {
  public:
    // Forgets the choices of the run's earlier activities.
    CStartup();

    int OnScreenKey(int keyCode, int repeat, int flags) override;

  protected:
    void OnCreate() override;

  private:
    void Continue();
};

// The class and student choices share their list handling and keys.
class CStartupChoice : public shell::CTVCScreen {
  public:
    int OnScreenKey(int keyCode, int repeat, int flags) override;

  protected:
    QWidget* List() const;
    int Selected() const;
    void Select(int line);
    // Enter (with a selection), Escape, and a typed letter's search.
    virtual void OnOpen() = 0;
    virtual void OnBack() = 0;
    virtual std::vector<std::string> TypeAheadTexts() const = 0;
    // After every change of the selection.
    virtual void OnSelectionChanged() {}
    void ConnectList();
};

class CStartupClass : public CStartupChoice {
  public:
    CStartupClass();

    // Fills the list from the class index; -1 when it cannot be built.
    int FillClassList();

  protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnBack() override;
    std::vector<std::string> TypeAheadTexts() const override;
    void OnSelectionChanged() override;

  private:
    records::CRoomIndex m_index;
};

class CStartupStudent : public CStartupChoice {
  public:
    CStartupStudent();

    // Fills the list from the current class folder's roster; -1 when it cannot be built.
    int FillStudentList();
    // True when a line of the list is the name, letter case ignored (the wizard asks before
    // it makes a record of a name already there).
    bool HasStudentName(const std::string& displayName) const;

  protected:
    void OnCreate() override;
    bool OnCommand(const platform::Command& command) override;
    void OnOpen() override;
    void OnBack() override;
    std::vector<std::string> TypeAheadTexts() const override;
    void OnSelectionChanged() override;

  private:
    records::CRosterIndex m_roster;
};

// Registers the three screens with the screen switch.
void RegisterStartupScreens();

}  // namespace management
