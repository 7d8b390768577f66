#include "records/enrollment_rule.h"

#include <gtest/gtest.h>

namespace records {
namespace {

TEST(EnrollmentRule, ClosedEnrolmentAndClassManagersDecideAsTheTableSays) {
    const struct Case {
        int policy;
        int managersDecide;
        int classValue;
        bool allowed;
    } kCases[] = {
        {0, 0, 0, true},                     // open to all: the class value does not count
        {1, 0, 0, true},                     // open classes, likewise
        {2, 0, 1, false},                    // closed, and managers have no say
        {2, 1, 1, true},                     // closed, but the class's manager allows it
        {2, 1, 0, false}, {0, 1, 0, false},  // managers decide and the class does not allow it
        {0, 1, 1, true},
    };
    for (const Case& c : kCases) {
        WorkstationValues management;
        management.enrollment = c.policy;
        management.enrollFlag = c.managersDecide;
        EXPECT_EQ(StudentsMayCreateRecords(management, c.classValue), c.allowed)
            << c.policy << " " << c.managersDecide << " " << c.classValue;
    }
}

}  // namespace
}  // namespace records
