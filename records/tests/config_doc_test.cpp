/*
 * Pins down how CConfigDoc turns settings into tagged lines and back, including defaults for short
 * lists, older keys and lines it does not know. Most tests go through Read and Written on
 * in-memory archives; the settings file tests use a scratch folder, and the last ones embed a
 * record in an outer document. Many tests preset odd values first, so that a field left alone can
 * be told from one that was read.
 */
#include "records/config_doc.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/tagged_line.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::ReadFile;
using testing::WriteFile;

// The record is not reset first, so a test can preset fields and see which of them the text
// replaces.
void Read(CConfigDoc& doc, const std::string& bytes) {
    Archive archive = Archive::ForLoading(bytes);
    doc.ReadTagged(archive);
}

// The record cannot be const here, because writing also stores the version in it.
std::string Written(CConfigDoc& doc) {
    Archive archive = Archive::ForStoring();
    doc.WriteTagged(archive);
    return archive.Bytes();
}

// The file a record with the constructor's values writes, line by line.
const char* const kDefaultFile =
    "<BEGIN>\r\n<VERSION>1,0,0\r\n<NAME>\r\n<SOUND>1,1,1,1,1\r\n<SOUND2>1\r\n<SPEECH>2,1\r\n"
    "<SPEECHALERT>1,1\r\n<KBDDISPLAY>1,1,1,1,1\r\n<KBDLAYOUT>0,0\r\n<SCREENFONTS>0,1\r\n"
    "<SKINTONES>255,255,255,255,0,1\r\n<PRINTOUTS>1\r\n<SPACES>0,0\r\n<PRACTICE>2,0\r\n"
    "<SPEEDCALC>0,5,2,0,0,0\r\n<PASSLEVEL>1,0,97,20,0\r\n<WHATSBETTER>25,98,0\r\n"
    "<EDITING>0,1\r\n<TIMEBAR>1,1\r\n<CASEOPTION>0,6,0\r\n<KPDOPTIONS>1,0,0\r\n"
    "<SEQUENCE>0,0\r\n<SEQPOS>0,0,0,0\r\n<SEQFLAGS>0,0,1,0,0,0,0\r\n<FILENAMES>0,0,0\r\n"
    "<PASSWORDS>1,0\r\n<AUTOSAVE>0,1\r\n<WEBACCESS>1,0\r\n"
    "<LEVELS1>1,1,1,92,10,1\r\n\r\n<LEVELS2>1,1,1,95,20,1\r\n\r\n<LEVELS3>1,1,1,97,30,1\r\n\r\n"
    "<LEVELS4>1,1,1,95,20,1\r\n\r\n<WFONTNAME>\r\n<WFONTSIZE>\r\n"
    "<SKILLLENGTHS>1,1,1,1,1,1,1,1,1\r\n<TESTLENGTHS>1,1,1,1,1,1,1,1,1\r\n"
    "<FREELENGTHS>1,1,1,1,1,1,1,1,1\r\n<RESULTSAVED>0,0\r\n<FILEIO>1,1,0,1,1,1\r\n<END>\r\n";

TEST(CConfigDoc, WritesEveryKeyInTableOrderWithCrLf) {
    // A changed default, a new key or another key order must be matched in kDefaultFile. Each
    // LEVELS row is followed by a line for the level's name, which is empty here.
    CConfigDoc doc;
    EXPECT_EQ(Written(doc), kDefaultFile);
    EXPECT_EQ(doc.m_version, (std::array<int, 3>{1, 0, 0})) << "writing sets the version";
}

TEST(CConfigDoc, LfAndCrLfFilesReadAlike) {
    std::string lf = kDefaultFile;
    for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
        // Removing one character takes the CR and leaves the LF at position at, so the next search
        // goes on from there without skipping a pair.
        lf.erase(at, 1);
    }
    lf.insert(lf.find("<SOUND>"), "<mystery>1\n");
    std::string crlf = kDefaultFile;
    crlf.insert(crlf.find("<SOUND>"), "<mystery>1\r\n");
    CConfigDoc fromLf;
    CConfigDoc fromCrLf;
    // The text holds 1 for these values, which is also the constructor's value; starting from 7
    // proves that they were really read.
    fromLf.m_values.sound.fill(7);
    fromCrLf.m_values.sound.fill(7);
    Read(fromLf, lf);
    Read(fromCrLf, crlf);
    EXPECT_EQ(fromLf.m_values, fromCrLf.m_values);
    EXPECT_EQ(fromLf.m_values.sound[0], 1);
    EXPECT_EQ(fromLf.m_unknownLines, "<mystery>1\r\n");
    EXPECT_EQ(fromCrLf.m_unknownLines, "<mystery>1\r\n");
}

// One file fragment (between BEGIN and END) and what reading it must give.
struct ReadCase {
    const char* name;
    const char* lines;
    std::function<void(const CConfigDoc&)> check;
};

TEST(CConfigDoc, ReadsEachKeyWithItsDefaultsForMissingValues) {
    const ReadCase kCases[] = {
        {"short list takes the reader's defaults", "<SOUND>1,1",
         [](const CConfigDoc& d) {
             // The constructor sets all five to 1, yet the three missing values become 0: a short
             // list takes the reader's defaults, which can differ from the constructor's.
             EXPECT_EQ(d.m_values.sound, (std::array<int, 5>{1, 1, 0, 0, 0}));
         }},
        {"empty value is one 0", "<KBDDISPLAY>",
         [](const CConfigDoc& d) {
             // An empty value still counts as one piece, worth 0, so only the other four take
             // their default of 1.
             EXPECT_EQ(d.m_values.kbdDisplay, (std::array<int, 5>{0, 1, 1, 1, 1}));
         }},
        {"long list stores the key's count", "<SKILLLENGTHS>0,1,0,1,0,1,0,1,0,0,0,0",
         [](const CConfigDoc& d) {
             // Twelve numbers are given and the first nine are stored.
             EXPECT_EQ(d.m_values.skillLengths,
                       (std::array<uint8_t, 9>{0, 1, 0, 1, 0, 1, 0, 1, 0}));
         }},
        {"length flags are 0 or 1", "<TESTLENGTHS>5,-1,0",
         [](const CConfigDoc& d) {
             // Any number other than 0 is stored as 1, so 5 and -1 both give 1, and the six
             // missing flags default to 1.
             EXPECT_EQ(d.m_values.testLengths, (std::array<uint8_t, 9>{1, 1, 0, 1, 1, 1, 1, 1, 1}));
         }},
        {"reads back fewer than it writes", "<SPEEDCALC>2,6,3,1,1,9",
         [](const CConfigDoc& d) {
             // Six numbers are written for this key but five are read: the 9 is ignored and the
             // preset 4 stays.
             EXPECT_EQ(d.m_values.speedCalc, (std::array<int, 6>{2, 6, 3, 1, 1, 4}));
         }},
        {"FILEIO skips its third value", "<FILEIO>0,0,1,0,0,0",
         [](const CConfigDoc& d) {
             EXPECT_EQ(d.m_values.fileIo, (std::array<int, 6>{0, 0, 4, 0, 0, 0}));
         }},
        {"a level and its name line", "<LEVELS2>1,1,0,96,25,2\r\nFast",
         [](const CConfigDoc& d) {
             // LEVELS2 fills levels[1], and the line after the row becomes the name. The row's
             // order is the order of the checks below.
             const ChallengeLevel& level = d.m_values.levels[1];
             EXPECT_EQ(level.offered, 1);
             EXPECT_EQ(level.accuracyRequired, 1);
             EXPECT_EQ(level.speedRequired, 0);
             EXPECT_EQ(level.accuracy, 96);
             EXPECT_EQ(level.speed, 25);
             EXPECT_EQ(level.practice, 2);
             EXPECT_EQ(level.name, "Fast");
         }},
        {"a short level row takes that level's defaults", "<LEVELS3>0\r\n",
         [](const CConfigDoc& d) {
             // Missing numbers come from the third level's own defaults, 97 and 30, where the
             // first level has 92 and 10.
             const ChallengeLevel& level = d.m_values.levels[2];
             EXPECT_EQ(level.offered, 0);
             EXPECT_EQ(level.accuracy, 97);
             EXPECT_EQ(level.speed, 30);
             EXPECT_EQ(level.name, "");
         }},
        {"skin tones set the tint colour", "<SKINTONES>16,32,64,200,3,0",
         [](const CConfigDoc& d) {
             // The first number goes into the lowest byte: 16, 32 and 64 are 0x10, 0x20 and 0x40,
             // giving 0x402010.
             EXPECT_EQ(d.m_tintColour, 0x402010u);
             EXPECT_EQ(d.m_values.skinTones, (std::array<int, 6>{16, 32, 64, 200, 3, 0}));
         }},
        {"a key applied twice: the later wins", "<SOUND2>0\r\n<SOUND2>1\r\n<SOUND2>0",
         [](const CConfigDoc& d) { EXPECT_EQ(d.m_values.sound2[0], 0); }},
        {"keys without meaning are dropped", "<NAME>Somebody\r\n<WFONTNAME>Arial\r\n<WFONTSIZE>9",
         [](const CConfigDoc& d) { EXPECT_EQ(d.m_unknownLines, ""); }},
        {"unknown lines are kept in order", "<sound>1\r\nabc\r\nx>y\r\n<FUTURE>3",
         [](const CConfigDoc& d) {
             // Keys are matched with letter case, so <sound> is unknown. Lines lacking one or both
             // brackets are kept as well, without any change to their text.
             EXPECT_EQ(d.m_unknownLines, "<sound>1\r\nabc\r\nx>y\r\n<FUTURE>3\r\n");
         }},
        {"VERSION is read as three numbers", "<VERSION>2,7",
         [](const CConfigDoc& d) {
             EXPECT_EQ(d.m_version, (std::array<int, 3>{2, 7, 0}));
         }},
    };
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CConfigDoc doc;
        // The constructor leaves 0 in both places; 4 shows that the reader skips them instead of
        // storing a default.
        doc.m_values.fileIo[2] = 4;
        doc.m_values.speedCalc[5] = 4;
        Read(doc, std::string("<BEGIN>\r\n") + c.lines + "\r\n<END>\r\n");
        c.check(doc);
    }
}

TEST(CConfigDoc, OlderSequenceKeysMigrateToTheSevenFlags) {
    struct Case {
        const char* lines;
        std::array<int, 7> flags;
    };
    // SEQUENCE 2 sets the first four flags, 1 the first three and 0 the third alone. SEQPOS
    // starting with 0 also gives the third alone; otherwise flags two and three are set, and its
    // second, third and fourth numbers go to flags one, five and four, with 1 for a missing
    // number. So 1,0,1,0 gives 0,1,1,0,1,0,0. Each key replaces all seven flags, so the last one
    // read wins.
    const Case kCases[] = {
        {"<SEQUENCE>2", {1, 1, 1, 1, 0, 0, 0}},
        {"<SEQUENCE>1,5", {1, 1, 1, 0, 0, 0, 0}},
        {"<SEQUENCE>0", {0, 0, 1, 0, 0, 0, 0}},
        {"<SEQPOS>1,0,1,1", {0, 1, 1, 1, 1, 0, 0}},
        {"<SEQPOS>1", {1, 1, 1, 1, 1, 0, 0}},
        {"<SEQPOS>0,1,1,1", {0, 0, 1, 0, 0, 0, 0}},
        {"<SEQPOS>", {0, 0, 1, 0, 0, 0, 0}},
        {"<SEQFLAGS>0", {0, 1, 1, 1, 0, 0, 0}},
        {"<SEQFLAGS>0,0,0,0,1,1,1", {0, 0, 0, 0, 1, 1, 1}},
        {"<SEQUENCE>2\r\n<SEQPOS>1,0,0,0\r\n<SEQFLAGS>0,0,0,0,0,0,1", {0, 0, 0, 0, 0, 0, 1}},
        {"<SEQUENCE>2\r\n<SEQPOS>1,0,1,0", {0, 1, 1, 0, 1, 0, 0}},
    };
    for (const Case& c : kCases) {
        CConfigDoc doc;
        // 5 is in none of the expected rows, so a flag that a key fails to set shows up.
        doc.m_values.seqFlags.fill(5);
        Read(doc, std::string(c.lines) + "\r\n<END>\r\n");
        EXPECT_EQ(doc.m_values.seqFlags, c.flags) << c.lines;
    }
}

TEST(CConfigDoc, SequenceFlagsAreWrittenForOlderVersionsToo) {
    struct Case {
        std::array<int, 7> flags;
        const char* sequence;
        const char* seqPos;
    };
    // In these rows the SEQPOS numbers are flags two, one, five and four. The seventh flag of the
    // last row has no place in either older key, so it survives only through SEQFLAGS, which must
    // be written after them.
    const Case kCases[] = {
        {{1, 1, 1, 1, 0, 0, 0}, "<SEQUENCE>2,0", "<SEQPOS>1,1,0,1"},
        {{1, 1, 1, 0, 1, 0, 0}, "<SEQUENCE>1,0", "<SEQPOS>1,1,1,0"},
        {{0, 1, 1, 1, 0, 0, 1}, "<SEQUENCE>0,0", "<SEQPOS>1,0,0,1"},
    };
    for (const Case& c : kCases) {
        CConfigDoc doc;
        doc.m_values.seqFlags = c.flags;
        const std::string file = Written(doc);
        EXPECT_NE(file.find(std::string(c.sequence) + "\r\n"), std::string::npos) << c.sequence;
        EXPECT_NE(file.find(std::string(c.seqPos) + "\r\n"), std::string::npos) << c.seqPos;
        CConfigDoc back;
        Read(back, file);
        EXPECT_EQ(back.m_values.seqFlags, c.flags) << "the last key, SEQFLAGS, wins";
    }
}

TEST(CConfigDoc, UnknownLinesComeBackJustBeforeEndAndLinesAfterEndDisappear) {
    CConfigDoc doc;
    // A known key stands between the two unknown lines. They lose their places, move together to
    // just before <END>, and are written with CR LF although they were read with LF.
    Read(doc, "<BEGIN>\n<sound>1\n<SOUND>0,0,0,0,0\nabc\n<END>\n<AFTER>1\n");
    const std::string file = Written(doc);
    EXPECT_TRUE(file.ends_with("<FILEIO>1,1,0,1,1,1\r\n<sound>1\r\nabc\r\n<END>\r\n")) << file;
    EXPECT_EQ(file.find("AFTER"), std::string::npos);
    CConfigDoc again;
    Read(again, file);
    EXPECT_EQ(Written(again), file) << "a rewrite keeps the file as it is";
}

TEST(CConfigDoc, CopyToKeepsTheLevelInForceOnlyWhenItIsOffered) {
    struct Case {
        int current;
        std::array<int, 4> offered;
        int expected;
    };
    // A level that is offered stays in force; otherwise the first offered one is taken, or -1 when
    // there is none. With level 2 in force and 0,1,0,1 offered, the result is 1. The values -1 and
    // 7 name no level and must not be used as an index.
    const Case kCases[] = {
        {2, {1, 1, 1, 1}, 2},  {2, {0, 1, 0, 1}, 1},  {0, {0, 0, 0, 1}, 3},
        {3, {0, 0, 0, 0}, -1}, {-1, {0, 0, 1, 0}, 2}, {7, {1, 0, 0, 0}, 0},
    };
    for (const Case& c : kCases) {
        CConfigDoc source;
        source.m_currentLevel = c.current;
        for (int i = 0; i < 4; ++i) source.m_values.levels[i].offered = c.offered[i];
        source.m_values.levels[1].name = "Fast";
        source.m_tintColour = 0x123456;
        CConfigDoc target;
        // 9 is no result of the rule, so finding it afterwards would mean that the level was not
        // set at all.
        target.m_currentLevel = 9;
        target.m_unknownLines = "<KEEP>1\r\n";
        target.CopyFrom(source);
        EXPECT_EQ(target.m_currentLevel, c.expected) << c.current;
        EXPECT_EQ(target.m_values, source.m_values);
        EXPECT_EQ(target.m_tintColour, 0x123456u);
        EXPECT_EQ(target.m_unknownLines, "<KEEP>1\r\n") << "unknown lines are not copied";
        EXPECT_FALSE(target.IsModified());
    }
}

// The record is the source and current the target. One number in each group of the target is its
// permission: the third for the keyboard display, the last for the others set below. The
// permission number itself is never taken from the source, or a student's record could change what
// it is allowed to change.
TEST(CConfigDoc, OverlayCopiesOnlyTheGroupsTheTargetLetsUsersControl) {
    CConfigDoc record;  // the student's own choices
    record.m_values.sound = {0, 0, 0, 0, 0};
    record.m_values.sound2 = {0};
    record.m_values.speech = {0, 0};
    record.m_values.speechAlert = {0, 0};
    record.m_values.kbdDisplay = {0, 0, 0, 0, 0};
    record.m_values.screenFonts = {1, 0};
    record.m_values.skinTones = {10, 20, 30, 40, 5, 0};
    record.m_tintColour = MakeTintColour(10, 20, 30);
    record.m_values.editing = {1, 0};
    record.m_values.timeBar = {0, 0};
    record.m_values.autoSave = {1, 0};
    record.m_values.webAccess = {0, 0};
    record.m_values.levels[3] = {0, 0, 0, 85, 15, 2, "Mine"};

    CConfigDoc current;
    current.m_values.sound[4] = 1;        // allowed
    current.m_values.speech[1] = 0;       // not allowed
    current.m_values.kbdDisplay[2] = 1;   // allowed
    current.m_values.screenFonts[1] = 1;  // allowed
    current.m_values.skinTones[5] = 1;    // allowed
    current.m_values.editing[1] = 0;      // not allowed
    current.m_values.timeBar[1] = 1;      // allowed
    current.m_values.autoSave[1] = 2;     // only 1 allows
    current.m_values.webAccess[1] = 1;    // allowed
    record.OverlayUserGroups(current);

    const SettingsValues& v = current.m_values;
    // The first four come from the record and the last stays 1, although the record holds 0 there.
    EXPECT_EQ(v.sound, (std::array<int, 5>{0, 0, 0, 0, 1}));
    // sound2 has no permission of its own here and follows the one in sound.
    EXPECT_EQ(v.sound2[0], 0);
    // Speech is not allowed, so its first number keeps the constructor's 2, and speechAlert stays
    // behind with it.
    EXPECT_EQ(v.speech, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(v.speechAlert, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(v.kbdDisplay, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(v.screenFonts, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(v.skinTones, (std::array<int, 6>{10, 20, 30, 40, 5, 1}));
    EXPECT_EQ(current.m_tintColour, MakeTintColour(10, 20, 30));
    EXPECT_EQ(v.editing[0], 0);
    EXPECT_EQ(v.timeBar[0], 0);
    // The record holds 1; the target's 0 remains because a permission of 2 does not count as
    // allowed.
    EXPECT_EQ(v.autoSave[0], 0);
    EXPECT_EQ(v.webAccess[0], 0);
    const ChallengeLevel& own = v.levels[3];
    EXPECT_EQ(own.offered, 1) << "whether Set Your Own is offered stays the target's";
    EXPECT_EQ(own.accuracyRequired, 0);
    EXPECT_EQ(own.speedRequired, 0);
    EXPECT_EQ(own.accuracy, 85);
    EXPECT_EQ(own.speed, 15);
    EXPECT_EQ(own.practice, 2);
    // The name "Mine" is not copied either; the requirements, the goals and the practice number
    // are.
    EXPECT_EQ(own.name, "");
}

// gtest builds a new fixture for each test, so no settings file carries over from one test to the
// next.
class SettingsFileTest : public ::testing::Test {
  protected:
    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
};

TEST_F(SettingsFileTest, AMissingFileIsWrittenAtOnceFromTheValuesInMemory) {
    CConfigDoc doc;
    // The constructor sets 1 here, so the 2 in the new file can only come from memory.
    doc.m_values.passwords[0] = 2;
    EXPECT_EQ(doc.LoadSettingsFile(m_folder.Path()), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(ReadFile(m_folder / "DRAVIMOX.DXC").find("<PASSWORDS>2,0\r\n"), std::string::npos);

    CConfigDoc nowhere;
    // With no folder to write to, the load returns 3 and does not create the folder.
    EXPECT_EQ(nowhere.LoadSettingsFile(m_folder / "absent"), 3);
    EXPECT_FALSE(Exists(m_folder / "absent"));
}

TEST_F(SettingsFileTest, ASaveWritesOnlyWhileMarkedModified) {
    CConfigDoc doc;
    ASSERT_EQ(doc.LoadSettingsFile(m_folder.Path()), 0);
    const std::string first = ReadFile(m_folder / "DRAVIMOX.DXC");
    // Assigning a field does not mark the record; the caller has to call SetModified, or the save
    // returns 0 without writing.
    doc.m_values.sound2[0] = 0;
    EXPECT_EQ(doc.SaveSettingsFile(m_folder.Path()), 0);
    EXPECT_EQ(ReadFile(m_folder / "DRAVIMOX.DXC"), first) << "not marked: not written";
    EXPECT_FALSE(Exists(m_folder / "DRAVIMOX.ZXC"));
    doc.SetModified();
    EXPECT_EQ(doc.SaveSettingsFile(m_folder.Path()), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(ReadFile(m_folder / "DRAVIMOX.DXC").find("<SOUND2>0\r\n"), std::string::npos);
    // The save keeps the previous content under the .ZXC name.
    EXPECT_EQ(ReadFile(m_folder / "DRAVIMOX.ZXC"), first);
}

TEST_F(SettingsFileTest, AFileCopiedWithOtherLetterCaseIsFound) {
    WriteFile(m_folder / "dravimox.dxc", "<BEGIN>\r\n<SPACES>1\r\n<END>\r\n");
    CConfigDoc doc;
    EXPECT_EQ(doc.LoadSettingsFile(m_folder.Path()), 0);
    // A return of 0 is not enough, since a missing file gives 0 too; the 1 shows that the existing
    // file was read.
    EXPECT_EQ(doc.m_values.spaces[0], 1);
    // One name in the folder proves that no second file in capitals was written beside it.
    EXPECT_EQ(testing::Names(m_folder.Path()), (std::vector<std::string>{"dravimox.dxc"}));
}

// A file holding a nested settings block between two keys of its own.
constexpr std::string_view kOuterKeys[] = {"BEGIN", "OPTION", "NEXT", "END"};

struct OuterRead {
    CConfigDoc settings;
    std::vector<std::string> next;
    std::string unknown;
};

// The numbers are positions in kOuterKeys, so the two must change together. The callback reads
// from the same archive as the loop, which then carries on after the nested block.
void ReadOuter(const std::string& bytes, OuterRead& outer) {
    Archive archive = Archive::ForLoading(bytes);
    ReadTaggedLines(archive, kOuterKeys, 0, 3, &outer.unknown,
                    [&](int index, std::string_view value) {
                        // value is not needed: in "<OPTION><BEGIN>" it is the inner <BEGIN>,
                        // already taken with the outer line.
                        if (index == 1) ReadNestedSettings(archive, outer.settings);
                        // The view does not own its characters, so the text is copied into a
                        // string.
                        if (index == 2) outer.next.emplace_back(value);
                    });
}

TEST(NestedSettings, AreWrittenInsideTheOuterFileAndReadBack) {
    CConfigDoc settings;
    settings.m_values.spaces[0] = 1;
    settings.m_unknownLines = "<INNER>1\r\n";
    Archive out = Archive::ForStoring();
    out.WriteLine("<BEGIN>", LineEnd::kLf);
    WriteNestedSettings(out, settings, LineEnd::kLf);
    out.WriteLine("<NEXT>after", LineEnd::kLf);
    out.WriteLine("<END>", LineEnd::kLf);
    const std::string& bytes = out.Bytes();
    // The inner record keeps its CR LF endings inside an outer document written with LF.
    EXPECT_EQ(bytes.find("<BEGIN>\n<OPTION><BEGIN>\r\n<VERSION>1,0,0\r\n"), 0u);
    // The closing line splits into key END and value <OPTION>. The nested read has to consume it,
    // because the outer loop would take it for its own end and never reach <NEXT>.
    EXPECT_NE(bytes.find("<INNER>1\r\n<END>\r\n<END><OPTION>\n<NEXT>after\n"), std::string::npos);

    OuterRead back;
    ReadOuter(bytes, back);
    EXPECT_EQ(back.settings.m_values, settings.m_values);
    EXPECT_EQ(back.settings.m_unknownLines, "<INNER>1\r\n");
    EXPECT_EQ(back.next, (std::vector<std::string>{"after"}));
    EXPECT_EQ(back.unknown, "");
}

// Without an inner <END>, the line "<END><OPTION>" ends the settings, since its key is END. The
// next line is then taken as the closing line, so "lost" disappears and the outer loop resumes at
// "kept".
TEST(NestedSettings, AMissingInnerEndStopsAtTheClosingLineAndDropsTheNext) {
    OuterRead back;
    ReadOuter(
        "<BEGIN>\n<OPTION><BEGIN>\r\n<SPACES>1\r\n<END><OPTION>\n<NEXT>lost\n<NEXT>kept\n<END>\n",
        back);
    EXPECT_EQ(back.settings.m_values.spaces[0], 1);
    EXPECT_EQ(back.next, (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace records
