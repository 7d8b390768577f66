// The values every section of a student's report derives from the open record and the
// settings in force, and the one run of the report job they are written in. A value read
// from a record outside its range (a length code above 8, a level outside the levels) never
// indexes past a table: it prints as its number or as nothing.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "records/config_doc.h"
#include "records/dravimox_doc.h"
#include "records/result_rec.h"
#include "reports/engine/report_device.h"
#include "reports/engine/report_fonts.h"

namespace reports {

// One run of the student report job: a counting pass, one page, or a text export. Everything
// is taken once when the run starts, so that every pass takes the same decisions.
struct StudentReportRun {
    records::CDravimoxDoc* doc = nullptr;           // the record printed
    const records::CConfigDoc* settings = nullptr;  // the settings in force
    time_t now = 0;                                 // the time of the report
    bool textExport = false;
    std::string nameLine;   // first name, one blank, last name
    std::string classLine;  // the class in use
    // The fonts of a page pass (unused in a text export).
    ReportFonts fonts;
};

// The run over the record and the settings in force at now; the fonts stay as made by the
// caller.
StudentReportRun MakeStudentReportRun(records::CDravimoxDoc& doc,
                                      const records::CConfigDoc& settings, time_t now,
                                      bool textExport);

// Speed of a result, recomputed with the speed method of settings (the stored speed is not
// used).
int ResultSpeed(const records::CResultRec& result, const records::CConfigDoc& settings);

// "%m/%d/%y" of the local time; the date and "%I:%M %p" with one blank between.
std::string DateText(time_t time);
std::string DateTimeText(time_t time);

// The length code of a result: short "1 P", "2 P", "3 P", "E", "1 M" to "5 M"; long
// "1 Paragraph" to "3 Paragraphs", "Entire Text", "1 Minute", "2 Minutes" to "5 Minutes".
// A code outside 0 to 8 gives its number.
std::string ShortLengthText(int amount);
std::string LongLengthText(int amount);

// Troublesome chains as printed: a text of at most two characters as it is, a longer one cut
// into two-character pieces, each followed by one blank (a last single character is dropped).
std::string ChainPairs(std::string_view chains);

// A lesson's progress slot: " -- " for 0, "Step n" for 1 to 19, otherwise the date of its
// completion.
std::string LessonProgressText(time_t slot);

// The challenge level in force; one without name or requirements when the settings hold
// none (a level outside 0 to 3).
records::ChallengeLevel ChallengeLevelInForce(const records::CConfigDoc& settings);
// Its name and criteria as the reports print them: "name (20 wpm  95 % accuracy)  ".
std::string ChallengeLevelText(const records::CConfigDoc& settings);
// The pass values of the challenge level in force, as stored.
struct PassValues {
    int accuracy = 0;
    int speed = 0;
};
PassValues PassValuesOf(const records::CConfigDoc& settings);

std::string NameLine(const records::CDravimoxDoc& doc);
// The name of the class in use.
std::string ClassLine();

// The reported result of a level: its best result when RESULTSAVED is not 0, else its
// latest; -1 when the level has none (or is not a level).
int ReportedResultIndex(const records::CDravimoxDoc& doc, int level,
                        const records::CConfigDoc& settings);
bool GetReportedResult(const records::CDravimoxDoc& doc, int level,
                       const records::CConfigDoc& settings, records::CResultRec* out);
// "(based on latest results)" or "(based on best results)" by RESULTSAVED.
std::string BasedOnText(const records::CConfigDoc& settings);

// Rectangles of a line on the report: the full width between the margins, and the columns
// of the eighth-inch grid from one eighth to another.
ReportRect FullWidth();
ReportRect Columns(int fromEighths, int toEighths);

}  // namespace reports
