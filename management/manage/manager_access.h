// The general manager's identity and the management access key: the entry into General
// Management behind the manager's name and password, the manager's name and password
// commands, the access key's dialogs, and hiding and showing the first screen's Management
// button. Every change is saved at once in the management folder's DRAVIMOX.DXP.
#pragma once

namespace management {

// File > General Management (32854): asks the name when none is stored and the password when
// one is required (or the password decision when none was made), then stores the name and
// goes to General Management. Cancel at any step changes nothing.
void EnterGeneralManagement();
// Edit > Manager Password... (32859): a new password, or none.
void SetManagerPassword();
// Edit > Manager Name... (32858) and the name button of General Management.
void EditManagerName();
// Management > Set Management Access Key... (32860): shown again until Done.
void SetManagementAccessKey();
// The access key and File > Hide Management Access (32802) on the first screen.
void HideManagementAccess();
void ShowManagementAccess();

}  // namespace management
