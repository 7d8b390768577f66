// The diagnostic log DMOXLOG.TXT in this user's temporary folder, shared by the program's
// event lines and the access log of the file layer: the first line of a run writes the run's
// header (one header per run, from whichever writer comes first); a file last written on an
// earlier day is started afresh by that first line. Every failure loses the line silently.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace records {

constexpr const char* kLogFileName = "DMOXLOG.TXT";

enum class SpeechState { kNotAvailable, kBadEngine, kAvailable };

// A library named in the program log's header; an empty version means not present.
struct LibraryVersion {
    std::string name;
    std::string version;
};

// What the header says that the records layer cannot know itself; the shell provides it.
struct LogRunFacts {
    std::string programTitle;  // the product's version line
    std::string programFolder;
    std::string managementFolder;
    SpeechState speech = SpeechState::kNotAvailable;
    int speechMode = 0;  // 1 manual, 2 automatic
    std::vector<LibraryVersion> libraries;
};

using LogRunFactsProvider = std::function<LogRunFacts()>;
// Installs the provider asked when a header is written (an empty one: program folder only).
void SetLogRunFactsProvider(LogRunFactsProvider provider);

enum class LogHeaderKind {
    kProgram,  // the full header of the program's own log lines
    kAccess,   // the shorter one of the access log
};
std::string FormatLogHeader(LogHeaderKind kind, const LogRunFacts& facts);

// The time stamp that starts every event line: "%Y/%m/%d %H:%M:%S" in local time.
std::string LogTimeStamp();

// The log file's path; empty when this user has no usable temporary folder.
std::string LogFilePath();

// True while the management data's error logging ("LOGERRORS") is on.
bool IsErrorLoggingOn();

// Appends one finished line (with its CR LF) to the log, writing the run's header first when
// no header was written in this run. Ignores the logging setting; callers check it.
void AppendLogLine(const std::string& line, LogHeaderKind headerKind);

// The program's event line: time, "log", message and detail. Nothing while logging is off.
void WriteProgramLogLine(const std::string& message, const std::string& detail);

}  // namespace records
