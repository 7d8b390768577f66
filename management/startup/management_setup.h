// What class management puts in place at start-up: its dialog templates and pictures, the
// options window, and the record password dialogs and save chooser that answer what the
// student record asks.
#pragma once

namespace management {

// Called once by the program after the application object is made and before it starts;
// the dialogs installed here stay in place until the application object ends.
void RegisterManagement();

}  // namespace management
