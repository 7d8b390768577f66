/*
 * Exercises the two log writers, WriteProgramLogLine and WriteAccessLog, which append to one file
 * and share one flag saying that this run's header is written. Whichever writes first puts its own
 * kind of header before its line, and the other then adds only a line. The fixture supplies fixed
 * facts for the headers and a RecordsState through which the log's path and text are reached.
 * Tests clear the flag to stand for a new run, or prepare the file beforehand with an old time, a
 * link or a lock, and then look at what a write made of it.
 */
#include "records/log_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/core/local_time.h"
#include "platform/core/system_info.h"
#include "records/access_log.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::ReadFile;
using testing::WriteFile;

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

LogRunFacts SampleFacts() {
    LogRunFacts facts;
    facts.programTitle = "Dravimox 1.0";
    facts.programFolder = "/opt/dravimox";
    facts.managementFolder = "/opt/dravimox/DMOXMGMT";
    facts.speech = SpeechState::kAvailable;
    facts.speechMode = 2;
    // The empty version is deliberate: the program header reports such a library as "Not present
    // or unavailable".
    facts.libraries = {{"Qt", "6.4.2"}, {"espeak-ng", ""}};
    return facts;
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override { SetLogRunFactsProvider(SampleFacts); }
    testing::RecordsState m_state;
};

TEST_F(LogFileTest, TheTwoHeadersSayWhatTheRunIs) {
    // The part both headers begin with. Computer, user and system lines come from the platform
    // calls, since they differ from one machine to the next.
    const std::string common =
        "\r\n[Start]\r\n\r\nDravimox 1.0\r\nComputer name:  " + platform::ComputerName() +
        "\r\nUser name:  " + platform::UserName() + "\r\n" + platform::SystemVersionLine() + "\r\n";
    EXPECT_EQ(FormatLogHeader(LogHeaderKind::kProgram, SampleFacts()),
              common +
                  "\r\nChecking DLL versions:\r\n"
                  "File: Qt  Version: 6.4.2\r\n"
                  "File: espeak-ng  Not present or unavailable\r\n\r\n"
                  "Prog path: /opt/dravimox\r\n"
                  "Starting management path: /opt/dravimox/DMOXMGMT\r\n\r\n");
    EXPECT_EQ(FormatLogHeader(LogHeaderKind::kAccess, SampleFacts()),
              common +
                  "\r\n\r\nProg path: /opt/dravimox\r\n"
                  "Management path: /opt/dravimox/DMOXMGMT\r\n"
                  "Speech: available [auto speech on]\r\n\r\n");
}

TEST_F(LogFileTest, SpeechStateInTheAccessHeader) {
    struct Case {
        SpeechState state;
        int mode;
        const char* line;
    };
    // The mode shows only when speech is available: 1 adds the manual note, 2 the auto note and 0
    // nothing. Each expected line includes its line end, so "available" alone cannot match a line
    // that goes on with a bracket.
    const Case kCases[] = {
        {SpeechState::kAvailable, 1, "Speech: available [manual speech on]\r\n"},
        {SpeechState::kAvailable, 0, "Speech: available\r\n"},
        {SpeechState::kBadEngine, 2, "Speech: bad speech engine\r\n"},
        {SpeechState::kNotAvailable, 2, "Speech: not available\r\n"},
    };
    for (const Case& c : kCases) {
        LogRunFacts facts;
        facts.speech = c.state;
        facts.speechMode = c.mode;
        EXPECT_NE(FormatLogHeader(LogHeaderKind::kAccess, facts).find(c.line), std::string::npos)
            << c.line;
    }
}

TEST_F(LogFileTest, BothWritersShareOneHeaderPerRun) {
    WriteProgramLogLine("Starting Initialization", "");
    WriteAccessLog("/m/FILE1000.DX4", platform::kModeRead, 2, "Missing File");
    std::string log = m_state.LogText();
    EXPECT_EQ(Count(log, "[Start]"), 1u);
    EXPECT_EQ(log.find(FormatLogHeader(LogHeaderKind::kProgram, SampleFacts())), 0u)
        << "the first writer's header comes first";
    EXPECT_LT(log.find("\tlog\tStarting Initialization\t\r\n"),
              log.find("\tread\t/m/FILE1000.DX4\t2\tMissing File\r\n"));

    // The next run of the same day appends its own header, here the access log's.
    SetLogHeaderWritten(false);
    WriteAccessLog("/m/FILE1000.DX4", platform::kModeWrite, 32, "Initial Error");
    log = m_state.LogText();
    EXPECT_EQ(Count(log, "[Start]"), 2u);
    // Still one, although there are now two [Start] marks: only the program header lists
    // libraries, so the second header is the access kind.
    EXPECT_EQ(Count(log, "Checking DLL versions:"), 1u);
    EXPECT_NE(log.find("Management path: "), std::string::npos);
    EXPECT_TRUE(log.ends_with("\twrite\t/m/FILE1000.DX4\t32\tInitial Error\r\n"));
}

TEST_F(LogFileTest, EventLinesCarryTimeKindFileCodeAndMessage) {
    testing::ScopedTimeZone tz("UTC0");
    struct Case {
        int flags;
        const char* kind;
    };
    // The flags choose the word in the line: -1 stands for no file access and gives "log", reading
    // gives "read" whatever the sharing bits, and write or read-write access gives "write".
    const Case kCases[] = {{-1, "log"},
                           {platform::kModeRead | platform::kShareDenyNone, "read"},
                           {platform::kModeWrite | platform::kModeCreate, "write"},
                           {platform::kModeReadWrite, "write"}};
    for (const Case& c : kCases) WriteAccessLog("/m/a.DXC", c.flags, 5, "text");
    WriteProgramLogLine("Speech: version ", "5");
    const std::string log = m_state.LogText();
    // The header ends in a blank line and the first event begins with the year, so this finds the
    // two line breaks followed by "20" and skips their four characters.
    const std::string events = log.substr(log.find("\r\n\r\n20") + 4);
    const std::regex line(
        R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\t(log|read|write)\t/m/a\.DXC\t5\ttext\r\n)");
    std::string rest = events;
    for (const Case& c : kCases) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(rest, match, line)) << rest;
        // regex_search would skip over stray text. A match at position 0 shows that each event
        // follows the previous one directly.
        EXPECT_EQ(match.position(), 0) << rest;
        EXPECT_EQ(match[1].str(), c.kind);
        rest = match.suffix();
    }
    // regex_match must cover all that is left, so the program's line is also the last in the log.
    // Its two strings stand in separate columns, with no code column.
    EXPECT_TRUE(std::regex_match(
        rest, std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\tlog\tSpeech: version \t5\r\n)")))
        << rest;
}

TEST_F(LogFileTest, ALogLastWrittenYesterdayStartsAfresh) {
    WriteFile(m_state.LogPath(), "yesterday's lines\r\n");
    const platform::LocalTime now = platform::ToLocalTime(platform::Now());
    // Midnight at the start of today less 3600 seconds, about 23:00 yesterday. That is the closest
    // kind of case: less than a day may have passed, yet the date differs.
    const time_t yesterday = platform::FromLocalTime(now.year, now.month, now.day, 0, 0, 0) - 3600;
    // Access time first, then modification time. Both are set, so the file looks untouched since
    // yesterday.
    const struct timespec times[2] = {{yesterday, 0}, {yesterday, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, m_state.LogPath().c_str(), times, 0), 0);
    WriteProgramLogLine("Starting Initialization", "");
    const std::string log = m_state.LogText();
    EXPECT_EQ(log.find("yesterday's lines"), std::string::npos);
    EXPECT_EQ(log.find("\r\n[Start]"), 0u);
}

TEST_F(LogFileTest, ALogWrittenTodayIsContinued) {
    WriteFile(m_state.LogPath(), "earlier run\r\n");
    WriteProgramLogLine("Starting Initialization", "");
    // The header opens with a line break of its own, which gives the blank line after the earlier
    // text.
    EXPECT_EQ(m_state.LogText().find("earlier run\r\n\r\n[Start]"), 0u);
}

TEST_F(LogFileTest, WithLoggingOffNothingIsCreated) {
    ManagementSettings().m_workstation.logErrors = 0;
    WriteProgramLogLine("Starting Initialization", "");
    WriteAccessLog("/m/a.DXC", -1, 0, "text");
    EXPECT_FALSE(Exists(m_state.LogPath()));
    // The flag stays clear when nothing was written, so a header is still due if logging is turned
    // on later in the run.
    EXPECT_FALSE(IsLogHeaderWritten());
}

TEST_F(LogFileTest, TheLogIsPrivateToItsUser) {
    WriteProgramLogLine("Starting Initialization", "");
    struct stat status {};
    ASSERT_EQ(::stat(m_state.LogPath().c_str(), &status), 0);
    // The mask leaves the permission bits only: the owner may read and write, and group and others
    // get nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(platform::FolderOf(m_state.LogPath()), platform::UserTempFolder());
}

TEST_F(LogFileTest, ALinkInThePlaceOfTheLogIsNeverFollowed) {
    testing::ScratchFolder elsewhere;
    const std::string target = elsewhere / "important.txt";
    WriteFile(target, "keep me");
    ASSERT_EQ(::symlink(target.c_str(), m_state.LogPath().c_str()), 0);
    WriteProgramLogLine("Starting Initialization", "");
    EXPECT_EQ(ReadFile(target), "keep me");
}

TEST_F(LogFileTest, ALogHeldByAnotherProgramLosesTheLineWithoutWaiting) {
    // The file must exist before the holder can open it.
    WriteFile(m_state.LogPath(), "");
    platform::File holder;
    ASSERT_TRUE(
        holder.Open(m_state.LogPath(), platform::kModeReadWrite | platform::kShareExclusive));
    WriteProgramLogLine("Starting Initialization", "");
    EXPECT_EQ(m_state.LogText(), "");
    // The flag may be set only after a header has reached the file. Setting it earlier would leave
    // the whole run without one.
    EXPECT_FALSE(IsLogHeaderWritten()) << "the header is still to be written";
    holder.Close();
    // The second string is written as given, so a line break there leaves a blank line after the
    // entry.
    WriteProgramLogLine("Initialization Completed", "\r\n");
    EXPECT_NE(m_state.LogText().find("\tlog\tInitialization Completed\t\r\n\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace records
