// Small helpers around the student's record files: their names, removing one with its side
// file, the file name a copy is offered under, reading a record without letting it change
// the settings in force, and the system code a failed record write is reported with.
#pragma once

#include <string>

#include "records/dravimox_doc.h"

namespace management {

// "FILE" + number + ".DX4".
std::string RecordFileName(int number);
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
