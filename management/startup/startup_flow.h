// What the start-up screens decide, apart from their windows: where Next on the first screen
// leads (the record named on the command line, a class choice, or the General records), the
// class a student opens, whether the student may make a record, and the record a student
// opens on the student choice, with its test write and check-in. Each returns the screen to
// go to, or 0 to stay.
#pragma once

#include <string>

#include "records/dravimox_doc.h"
#include "records/room_index.h"

namespace management {

// g_classFilesFound: 1 when the last Next found a class file in the management folder.
int& ClassFilesFound();

// Next on the first screen. A record named on the command line (open in doc) goes to the main
// menu with its whole settings block in force; a remote management folder that was not
// reachable at start-up is explained first (Cancel stays); then the class choice when the
// management folder holds a class file, else the General records' student choice.
int ContinueFromStartup(records::CDravimoxDoc& doc, bool recordOnCommandLine);

// The class list of the class choice: "GENERAL" first only while enrolment is open to all.
// The count, or -1 when the list cannot be built.
int FillClassIndex(records::CRoomIndex& index);

// Open Class with entry selected of the index: the General records, or the class file loaded
// into the current class with its settings in force, when its record folder exists.
int OpenClassAtStartup(const records::CRoomIndex& index, int selected);

// Whether the student choice offers New Record: the enrolment rule for the current class.
bool StudentMayCreateRecord();

// Back (and Escape) on the student choice.
int StudentChoiceBackScreen();

// Opens the record at path into doc for its student: the owner's password, a test write, the
// check-in of a main record whose copy is out; then the record takes the current class's name
// and the student's display name and screen font follow it.
int OpenStudentRecord(records::CDravimoxDoc& doc, const std::string& path);

// File > Open: a record file the student chooses, opened as an ordinary record (a
// checked-out copy stays one) with its whole settings block in force.
int OpenRecordFile(records::CDravimoxDoc& doc);

// The screen font that the settings in force ask for: the large one on a large display when
// chosen, else the standard one.
void UseScreenFontOfSettings();

}  // namespace management
