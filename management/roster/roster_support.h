// What the roster operations share: plain message boxes, texts with their placeholders
// filled, the names of a roster line, and reading a roster record against its class's
// options.
#pragma once

#include <string>

#include "management/roster/roster_operations.h"
#include "platform/ui/standard_dialogs.h"

namespace management {

// A plain message box with the program's name as caption; Yes/No questions default to No.
int ShowRosterMessage(RosterHost& host, const std::string& text,
                      platform::MessageButtons buttons = platform::MessageButtons::kOk);
bool AskRosterYesNo(RosterHost& host, const std::string& text);

// The string with "^0" and "^1" filled.
std::string RosterText(int stringId, const std::string& first = {}, const std::string& second = {});

// A roster line's names: display text, student name, file name and the first and last
// names (from the student name "Last, First").
struct RosterLine {
    std::string display;
    std::string studentName;
    std::string fileName;
    std::string firstName;
    std::string lastName;
};
RosterLine LineOf(const RosterHost& host, int line);

// Copies the class's settings into the settings in force, then loads the record of fileName
// in the roster folder into the document: the load result.
int LoadRosterRecord(RosterHost& host, const std::string& fileName);

// "Highlight one item only ...": true (after the message) when more than one line is
// selected.
bool RefuseMultipleSelection(RosterHost& host);

}  // namespace management
