// Small helpers around the student's record files: their names, removing one with its side
// file, the file name a copy is offered under, reading a record without letting it change
// the settings in force, and the system code a failed record write is reported with.
#pragma once

#include <functional>
#include <string>

#include "records/dravimox_doc.h"

namespace management {

// "FILE" + number + ".DX4".
std::string RecordFileName(int number);

inline constexpr int kFirstRecordNumber = 1000;
// Failed creations a reservation makes without asking; every further one asks.
inline constexpr int kSilentCreationFailures = 50;
// ReserveRecordFile's result when the manager chose not to go on.
inline constexpr int kReservationAbandoned = -2;

// Creates the first free "FILE" + N + ".DX4" of folder (N from 1000 on; the folder is made when
// missing) as an empty file, exclusively, so two programs enrolling at once never share a
// number. After more than 50 failed creations askGoOn is asked after each further one; false
// abandons. 0 with the new file's path in *path, kReservationAbandoned, 112 when the volume is
// full, or the system code.
int ReserveRecordFile(const std::string& folder, const std::function<bool()>& askGoOn,
                      std::string* path);

// Removes the record file and its side file.
void RemoveRecordFiles(const std::string& path);
// True when both paths name the same existing file.
bool IsSameFile(const std::string& a, const std::string& b);

// The name a checked-out copy is offered under: the student's name with every character but
// letters, digits, "-" and blanks removed; "Record" when nothing is left.
std::string ProposedCopyName(const std::string& firstName, const std::string& lastName);

// Loads the record at path into doc without changing the settings in force or the voice in
// use (a record read only to be looked at). The load result.
int ReadRecordAside(const std::string& path, records::CDravimoxDoc& doc);

// The system code a failed record write is reported with, from the record's last file error.
int ReportedCodeOfCause(int cause);

}  // namespace management
