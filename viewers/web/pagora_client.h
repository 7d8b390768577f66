// What the main program asks of a running Pagora, without Pagora's window code.
#pragma once

namespace viewers {

inline constexpr char kPagoraWindowClass[] = "PagoraWndXQW";
inline constexpr char kCinvaraWindowClass[] = "CinvaraWndXQW";

// True when a Pagora of this user is running and answering.
bool IsPagoraRunning();
// Asks a running Pagora to close its window; false when none was reached.
bool AskPagoraToClose();

}  // namespace viewers
