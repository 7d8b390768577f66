// The management data of the installation: the settings record whose file is the general
// settings DRAVIMOX.DXC, extended by MANAGER.DXC (in the computer's own management folder:
// where the management folder in use is) and DRAVIMOX.DXP (in the management folder in use:
// the general manager, the access key, enrolment, file names, logging, help viewer, sounds).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "records/config_doc.h"

namespace records {

constexpr const char* kManagerFileName = "MANAGER.DXC";
constexpr const char* kWorkstationFileName = "DRAVIMOX.DXP";
constexpr const char* kManagementFolderName = "DMOXMGMT";

// The values of MANAGER.DXC.
struct ManagerValues {
    int newMom = 0;    // 1 while a management folder other than the program folder's is in use
    std::string home;  // the folder that holds that management folder

    bool operator==(const ManagerValues&) const = default;
};

// The values of DRAVIMOX.DXP.
struct WorkstationValues {
    std::string manager;  // the general manager's name
    std::string datName;  // carried along, not otherwise used
    int pFlag = 0;        // 1: no manager password required
    int pInit = 0;        // 1: the manager has decided about a password
    std::string pText;    // the manager password in its stored form (manager_password.h)
    int accShow = 1;      // 1: the first screen shows its Management button
    int accChar = 'M';    // the management access key's letter, as its character code
    int accFlag = 0;
    int accShift = 1;  // modifiers to hold with the access key
    int accCtrl = 1;
    int accAlt = 0;
    int enrollment = 0;  // 0 open to all, 1 open classes, 2 closed
    int enrollFlag = 1;  // class managers may control enrolment of their class
    int shortFNames = 0;
    int listFNames = 0;
    int logErrors = 1;  // write the access log and the program log
    int showFileNames = 0;
    int browser = 0;  // help pages in the help viewer (0) or the default browser (1)
    int ntPlaySounds = 1;
    int unnamedValue = 0;  // the value written under the empty key

    bool operator==(const WorkstationValues&) const = default;
};

class CMConfigDoc : public CConfigDoc {
  public:
    CMConfigDoc();

    virtual void SerializeManager(Archive& archive);
    virtual void SerializeWorkstation(Archive& archive);

    // MANAGER.DXC at path. A missing file (or folder) is written at once from the values in
    // memory; a file that is there but could not be read (held by another program, or
    // unreadable) is not, and is not saved over until a load succeeds. Whatever happens, the
    // part is then marked modified while its forced-save flag is set (old keys were migrated).
    int LoadManagerFile(const std::string& path);
    // Writes only while the part is marked modified or its forced-save flag is set; a good
    // write clears both. After a load that could not read the file: that load's result, and
    // nothing is written.
    int SaveManagerFile(const std::string& path);
    // DRAVIMOX.DXP at path, as LoadManagerFile; a good load remembers the file's full path.
    int LoadWorkstationFile(const std::string& path);
    int SaveWorkstationFile(const std::string& path);

    // DRAVIMOX.DXP of a management folder named by HOME, taken only when base is an absolute
    // path and base + DMOXMGMT is an existing folder; otherwise nothing is read or created
    // and the result is the path-not-found code 3.
    int LoadRemoteWorkstationFile(const std::string& base);

    // The manager password: typed is compared ignoring letter case with the stored hash (or
    // with a clear-text value an older version wrote). An empty stored value means no
    // password: only an empty entry matches it.
    bool VerifyManagerPassword(const std::string& typed) const;
    // Stores the hashed form of password (empty: no password). Does not save.
    void SetManagerPassword(const std::string& password);

    bool IsManagerModified() const { return m_managerModified; }
    void SetManagerModified(bool modified = true) { m_managerModified = modified; }
    bool IsWorkstationModified() const { return m_workstationModified; }
    void SetWorkstationModified(bool modified = true) { m_workstationModified = modified; }

    // The passage level new passages get.
    int NewPassageLevel() const { return 1; }
    void SetPassageTitle(const std::string& title) { m_passageTitle = title; }
    std::string GetPassageTitle() const { return m_passageTitle; }

    ManagerValues m_manager;
    WorkstationValues m_workstation;
    std::array<int, 3> m_managerVersion{0, 0, 0};
    std::array<int, 3> m_workstationVersion{0, 0, 0};
    std::string m_managerUnknownLines;
    std::string m_workstationUnknownLines;

    // Run-time values, in no file.
    std::string m_workstationPath;  // full path of the DRAVIMOX.DXP last loaded
    bool m_generalManagerPassed = false;
    bool m_fixedColumnExport = false;

  private:
    void ReadManager(Archive& archive);
    void WriteManager(Archive& archive);
    void ReadWorkstation(Archive& archive);
    void WriteWorkstation(Archive& archive);

    bool m_managerModified = false;
    bool m_workstationModified = false;
    // The result of the last load of each part when it found the file but could not read it.
    int m_managerUnread = 0;
    int m_workstationUnread = 0;
    std::string m_passageTitle;
};

}  // namespace records
