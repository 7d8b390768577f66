// The string-table generator as the build runs it: sources in, a table or a failed build out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// POSIX leaves this for the program to declare; it passes the test's environment on to the
// generator.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string name;
    std::string contents;
};

struct RunResult {
    // Stays -1 unless the generator exits by itself, so it cannot be taken for one of its own
    // codes.
    int exitCode = -1;
    std::string errors;  // what the generator wrote to stderr
    bool wroteTable = false;
    std::string table;
};

// Runs the real generator program in a fresh temporary folder for each test. Run writes the
// sources there, starts the program through Spawn and gathers its exit code, its messages and the
// table. The tests expect exit code 0 for a table written, 1 for faults in the sources and 2 for
// an unreadable source or bad usage.
class StringTableGen : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR is treated like an unset one. The six X's are required by mkdtemp, which
        // overwrites them in place, so pattern then holds the real folder name.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/strgen-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    RunResult Run(const std::vector<SourceFile>& sources) {
        std::vector<std::string> arguments = {DRAVIMOX_STRING_TABLE_GEN, "--output",
                                              (m_folder / "table.h").string()};
        for (const SourceFile& source : sources) {
            const fs::path path = m_folder / source.name;
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the generator starts.
            std::ofstream(path, std::ios::binary) << source.contents;
            arguments.push_back(path.string());
        }
        RunResult result;
        result.exitCode = Spawn(arguments, m_folder / "stderr.txt");
        result.errors = ReadFile(m_folder / "stderr.txt");
        // Run does not delete an earlier table, so this speaks for the current run only while no
        // earlier run in the same test has written one.
        result.wroteTable = fs::exists(m_folder / "table.h");
        if (result.wroteTable) result.table = ReadFile(m_folder / "table.h");
        return result;
    }

    static int Spawn(const std::vector<std::string>& arguments, const fs::path& errorFile) {
        std::vector<char*> argv;
        // The pointers lead into arguments, which outlives the call; the cast is needed because
        // posix_spawn takes non-const strings.
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The redirection happens in the child only, so the test's own stderr is untouched.
        // Truncating keeps messages of an earlier run out of the next result.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        // The program is started by its path, with no search of PATH. Failure is returned as an
        // error number, and then there is no child to wait for.
        const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (started != 0) return -1;
        int status = 0;
        // A child ended by a signal has no exit code, so it is reported as -1.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

    fs::path m_folder;
};

TEST_F(StringTableGen, FaultsFailNamingFileLineAndId) {
    struct Case {
        const char* what;
        std::vector<SourceFile> sources;
        std::vector<std::string> messages;  // each must appear in stderr
    };
    // Line numbers in the messages count comments and blank lines: the second 7108 stands below a
    // comment, hence records.txt:2. The Windows-1252 case splits its literal after \xA3 because
    // the 5 that follows would otherwise be read as part of the hex escape.
    const Case kCases[] = {
        {"duplicate across files",
         {{"shell.txt", "1\tOne\n7108\tFirst\n"}, {"records.txt", "# c\n7108\tSecond\n"}},
         {"records.txt:2: ID 7108: duplicate ID, first given at ", "shell.txt:2"}},
        {"duplicate in one file", {{"a.txt", "5\tx\n\n5\ty\n"}}, {"a.txt:3: ID 5: duplicate ID"}},
        {"character outside Windows-1252",
         {{"a.txt", "# c\n7\tOhm \xCE\xA9\n"}},
         {"a.txt:2: ID 7: \"\xCE\xA9\" (UTF-8 CE A9) has no Windows-1252 form"}},
        {"truncated UTF-8", {{"a.txt", "8\tcaf\xC3\n"}}, {"a.txt:1: ID 8: invalid UTF-8"}},
        {"file saved as Windows-1252",
         {{"a.txt",
           "8\t\xA3"
           "5\n"}},
         {"a.txt:1: ID 8: invalid UTF-8 (byte 0xA3 at byte 1 of the text)"}},
        {"overlong UTF-8", {{"a.txt", "8\t\xC0\xAF\n"}}, {"a.txt:1: ID 8: "}},
        {"UTF-8 surrogate", {{"a.txt", "8\t\xED\xA0\x80\n"}}, {"a.txt:1: ID 8: "}},
        {"unknown escape", {{"a.txt", "9\tC:\\dir\n"}}, {"a.txt:1: ID 9: unknown escape \\d"}},
        {"backslash at the end", {{"a.txt", "9\tend\\\n"}}, {"a.txt:1: ID 9: a backslash ends"}},
        {"space for a tab", {{"a.txt", "12 text\n"}}, {"a.txt:1: ID 12: the ID must be followed"}},
        {"no ID", {{"a.txt", "\n\n\ttext\n"}}, {"a.txt:3: expected ID<TAB>text"}},
        {"ID out of range", {{"a.txt", "70000\tx\n"}}, {"a.txt:1: ID 70000: outside 0 to 65535"}},
        {"every fault reported",
         {{"a.txt", "1\tgood\n2 bad\n3\tbad \\q\n"}},
         {"a.txt:2: ID 2:", "a.txt:3: ID 3:", "2 fault(s)"}},
    };
    // The cases share one folder and table name, so a table written by one would also fail those
    // after it.
    for (const Case& c : kCases) {
        const RunResult result = Run(c.sources);
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_FALSE(result.wroteTable) << c.what;
        for (const std::string& message : c.messages) {
            // Messages are matched as fragments, in no particular order, so the wording around
            // them may change.
            EXPECT_NE(result.errors.find(message), std::string::npos)
                << c.what << ": expected \"" << message << "\" in:\n"
                << result.errors;
        }
    }
}

TEST_F(StringTableGen, WritesWindows1252BytesAsOctalEscapes) {
    // "€" is in the code page (0x80) although "Ω" is not.
    const RunResult result = Run({{"a.txt", "2\t\xE2\x82\xAC \xC2\xA3 \"q\" \\\\\n1\tA\\r\\n\n"}});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    // The length counts bytes after unescaping: A, carriage return and line feed make 3.
    EXPECT_NE(result.table.find(R"({1, {"A\015\012", 3}},)"), std::string::npos) << result.table;
    // Nine bytes: the euro sign, the pound sign, the quoted q with its two quotes, the backslash
    // and three spaces.
    EXPECT_NE(result.table.find(R"({2, {"\200 \243 \"q\" \\", 9}},)"), std::string::npos)
        << result.table;
    // The source gives ID 2 first, so this shows that the output is sorted, as FindString needs.
    EXPECT_LT(result.table.find("{1,"), result.table.find("{2,"));
}

TEST_F(StringTableGen, AcceptsCrLfByteOrderMarkCommentsAndBlankLines) {
    const RunResult result = Run({{"a.txt", "\xEF\xBB\xBF# c\r\n\r\n \t\r\n3\tA \r\n#4\tno\n"}});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The space after A is part of the text and is kept, while the carriage return is dropped,
    // leaving 2 bytes.
    EXPECT_NE(result.table.find(R"({3, {"A ", 2}},)"), std::string::npos) << result.table;
    // One entry shows that #4 was taken as a comment and the line of blanks was skipped.
    EXPECT_NE(result.table.find("std::array<resources::StringEntry, 1>"), std::string::npos);
}

TEST_F(StringTableGen, UnreadableSourceOrBadUsageFails) {
    // Calls Spawn directly, since Run would create each source it names.
    EXPECT_EQ(Spawn({DRAVIMOX_STRING_TABLE_GEN, "--output", (m_folder / "t.h").string(),
                     (m_folder / "missing.txt").string()},
                    m_folder / "stderr.txt"),
              2);
    EXPECT_NE(ReadFile(m_folder / "stderr.txt").find("missing.txt: cannot read"),
              std::string::npos);
    // Leaves out --output, which is bad usage whether or not a.txt exists.
    EXPECT_EQ(Spawn({DRAVIMOX_STRING_TABLE_GEN, "a.txt"}, m_folder / "stderr.txt"), 2);
    EXPECT_FALSE(fs::exists(m_folder / "t.h"));
}

}  // namespace
