/*
 * Decides whether students may create records: a nonzero enrollFlag leaves it to classEnrollment
 * alone, otherwise only enrollment 2 refuses.
 */
#include "records/enrollment_rule.h"

namespace records {

namespace {

constexpr int kEnrollmentClosed = 2;

}  // namespace

bool StudentsMayCreateRecords(const WorkstationValues& management, int classEnrollment) {
    const bool managersDecide = management.enrollFlag != 0;
    if (management.enrollment == kEnrollmentClosed && !managersDecide) return false;
    if (managersDecide && classEnrollment == 0) return false;
    return true;
}

}  // namespace records
