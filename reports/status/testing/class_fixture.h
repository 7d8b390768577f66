// Class report figures for tests and benchmarks, put straight into the class in use (as Class
// Reports leaves them), and the settings they are printed under.
#pragma once

#include <ctime>

namespace reports::testing {

// Fri 1 Mar 2024 13:54:56 UTC: the time the headers of the fixture reports show.
inline constexpr time_t kClassStatusTime = 1709301296;

// Four offered challenge levels with names; best-or-last as given; the class "Room 4".
void UseClassStatusSettings(int resultSaved = 0);

// A class of seven: 3 of 7 completed lesson 0, all through Fingers, 6 through Posture; names
// of 25 and of 19 characters, an accented one, one with a caret; a student on "Set Your Own"
// (90% and 25 wpm of her own); one without any result; and values outside their tables.
void FillSevenStudentClass();
// A class without students: every count 0, every median -1.
void FillEmptyClass();
// A class of count students, each with every kind of result.
void FillLargeClass(int count);

}  // namespace reports::testing
