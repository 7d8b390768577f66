// The print jobs of a passage file (a skill check, type 3; a typing test, type 4) and of the
// open record's latest free typing (type 7): a page-headed text, printed only on a device.
#pragma once

#include <string>

namespace reports {

// Prints the passage file at g_printFilePath: the header, the passage's title and its lines,
// each followed by an empty line, in the printing font a quarter inch inside the margins. A
// file that cannot be read is reported once per print and prints nothing.
void PrintSkillCheck();
void PrintTypingTest();
// Prints the latest free typing of the open record: the header, the result sentence and the
// typed text in a box, page after page.
void PrintFreeTypingResults();

// Registers the three jobs with the print cycle.
void RegisterPassageJobs();

// The characters typed in whole words, rounded up, a value below 1 counting as 5.
int FreeTypingWords(int characters, int keystrokesPerWord);

}  // namespace reports
