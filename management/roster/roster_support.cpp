/*
 * Splits roster lines into names, loads their records and shows the roster's messages. List and
 * document stay with the host and are fetched again at each call. Loading overwrites the shared
 * settings in force, so a caller that needs them afterwards saves and restores them, as
 * MakeClassReports does.
 */
#include "management/roster/roster_support.h"

#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/ids/strings.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

std::string RosterFolder() { return shell::GetDirectoryPath(shell::kDirCurrentClass); }

bool RosterHasStudent(const RosterHost& host, const std::string& studentName) {
    return host.Roster().FindStudentName(studentName) >= 0;
}

int ShowRosterMessage(RosterHost& host, const std::string& text, platform::MessageButtons buttons) {
    return platform::ShowMessageBox(text, buttons, platform::MessageIcon::kNone, 1, {},
                                    host.DialogParent());
}

bool AskRosterYesNo(RosterHost& host, const std::string& text) {
    return platform::ShowMessageBox(text, platform::MessageButtons::kYesNo,
                                    platform::MessageIcon::kQuestion, 2, {},
                                    host.DialogParent()) == platform::kIdYes;
}

std::string RosterText(int stringId, const std::string& first, const std::string& second) {
    // The values are set first because FillPlaceholders takes no values itself, only the text.
    shell::SetPlaceholders(first, second);
    std::string text = shell::LoadPlainString(stringId);
    shell::FillPlaceholders(text);
    return text;
}

RosterLine LineOf(const RosterHost& host, int line) {
    RosterLine names;
    const records::CRosterIndex& roster = host.Roster();
    roster.GetDisplayName(line, names.display);
    roster.GetStudentName(line, names.studentName);
    roster.GetFileName(line, names.fileName);
    // In "Lee, Ann" the comma is at 3, so the first name starts at 5. Without ", " the whole name
    // becomes the last name and the first name stays empty.
    const size_t comma = names.studentName.find(", ");
    if (comma == std::string::npos) {
        names.lastName = names.studentName;
    } else {
        names.lastName = names.studentName.substr(0, comma);
        names.firstName = names.studentName.substr(comma + 2);
    }
    return names;
}

int LoadRosterRecord(RosterHost& host, const std::string& fileName) {
    // A load can put a student's own criteria in force; starting from the class's settings keeps
    // those of the previously loaded record out.
    records::CurrentClass().Settings().CopyTo(records::CurrentSettings());
    return host.Document().LoadRecord(platform::JoinPath(RosterFolder(), fileName));
}

bool RefuseMultipleSelection(RosterHost& host) {
    // An empty selection passes too, so callers handle it themselves.
    if (host.SelectedLines().size() < 2) return false;
    ShowRosterMessage(host, shell::LoadPlainString(kIdsRosterOneItemOnly));
    return true;
}

}  // namespace management
