// The class roster's dialog templates: enrolment and its confirmation, adopting students,
// Student Information, Set Level and Lock/Unlock.
#pragma once

namespace resources {

void RegisterRosterDialogs();

}  // namespace resources
