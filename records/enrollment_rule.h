// Whether students may make records of their own: the installation's enrolment policy
// (ENROLLMENT: 0 open to all, 1 open classes, 2 closed), whether class managers decide for
// their class instead (ENROLLFLAG), and the class's own enrolment value.
#pragma once

#include "records/mconfig_doc.h"

namespace records {

// False when enrolment is closed and class managers have no say, and when class managers
// decide and the class does not allow it; true otherwise.
bool StudentsMayCreateRecords(const WorkstationValues& management, int classEnrollment);

}  // namespace records
