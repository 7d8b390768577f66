// A writer process saving a record in a loop is killed at random moments; after every kill
// the record must hold one complete version, never a missing, empty or mixed one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "records/document_io.h"
#include "records/tagged_line.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::ReadFile;
using testing::ScratchFolder;

constexpr int kLines = 120;  // about 4 KB, the size of a student record

// Every line of version v names v, so a file mixing two versions shows it.
std::string RecordText(int version) {
    std::string text = "<BEGIN>\r\n";
    for (int line = 0; line < kLines; ++line) {
        text += "<LINE" + std::to_string(line) + ">" + std::to_string(version) +
                ",the quick brown fox jumps over the lazy dog\r\n";
    }
    return text + "<END>\r\n";
}

// The version the file holds, or -1 when it is not one complete version.
int VersionOf(const std::string& text) {
    const size_t first = text.find("<LINE0>");
    if (first == std::string::npos) return -1;
    const int version = ParseInt(text.substr(first + 7, 12));
    return text == RecordText(version) ? version : -1;
}

[[noreturn]] void WriteForever(const std::string& path, int version) {
    for (;;) {
        ++version;
        const std::string text = RecordText(version);
        SaveTaggedFile(path, kSaveFlags, [&](Archive& a) { a.WriteRaw(text); });
    }
}

TEST(CrashSafety, AKilledSaveLeavesOneCompleteVersion) {
    testing::RecordsState state;
    ScratchFolder folder;
    const std::string path = folder / "FILE1000.DX4";
    ManagementSettings().m_workstation.logErrors = 0;
    ASSERT_EQ(SaveTaggedFile(path, kSaveFlags, [](Archive& a) { a.WriteRaw(RecordText(0)); }), 0);

    std::mt19937 random(20040229);
    std::uniform_int_distribution<int> delayUs(200, 6000);
    int lastVersion = 0;
    int changes = 0;
    constexpr int kKills = 200;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteForever(path, lastVersion);
        ::usleep(delayUs(random));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int version = VersionOf(ReadFile(path));
        ASSERT_GE(version, lastVersion) << "after kill " << kill;
        if (version > lastVersion) ++changes;
        lastVersion = version;
    }
    // The writer must have got saves through, or the test proves nothing.
    EXPECT_GT(changes, kKills / 4);
}

}  // namespace
}  // namespace records
