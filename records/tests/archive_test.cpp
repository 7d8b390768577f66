/*
 * Checks the byte layout of Archive by storing to memory, comparing the bytes, and loading them
 * again. Lines and length-prefixed strings share one read position, so the tests also check where
 * a read stops and that a failed read ends all further reading.
 */
#include "records/archive.h"

#include <gtest/gtest.h>

#include <string>

namespace records {
namespace {

// Reads until ReadLine returns false, which leaves the number of lines visible to the caller.
std::vector<std::string> AllLines(const std::string& bytes) {
    Archive archive = Archive::ForLoading(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (archive.ReadLine(&line)) lines.push_back(line);
    return lines;
}

TEST(Archive, LfAndCrLfLinesReadAlike) {
    const std::vector<std::string> expected = {"<BEGIN>", "", "<SOUND>1", "last"};
    EXPECT_EQ(AllLines("<BEGIN>\n\n<SOUND>1\nlast"), expected);
    EXPECT_EQ(AllLines("<BEGIN>\r\n\r\n<SOUND>1\r\nlast"), expected);
    // Line endings may be mixed within one text, and a final LF adds no empty line after "last".
    EXPECT_EQ(AllLines("<BEGIN>\r\n\n<SOUND>1\nlast\n"), expected);
    // A carriage return not followed by LF stays in the line.
    EXPECT_EQ(AllLines("a\rb\r\r\n"), (std::vector<std::string>{"a\rb\r"}));
    EXPECT_TRUE(AllLines("").empty());
}

TEST(Archive, CountedStringPrefixFollowsTheLength) {
    struct Case {
        size_t length;
        std::string prefix;
    };
    // Lengths up to 254 take one byte. From 255 an FF byte leads a 16-bit length, low byte first:
    // 300 is 0x012C, stored as 2C 01. 65534 would read as FF FE, the wide-character mark, so it
    // moves on to the 32-bit form. Prefixes with zero bytes are built with an explicit size,
    // because a plain literal would end at the first zero.
    const Case kCases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {300, std::string("\xFF\x2C\x01", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const Case& c : kCases) {
        const std::string text(c.length, 'q');
        Archive out = Archive::ForStoring();
        out.WriteCountedString(text);
        EXPECT_EQ(out.Bytes().substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(out.Bytes().size(), c.prefix.size() + c.length) << c.length;
        Archive in = Archive::ForLoading(out.Bytes());
        std::string back;
        ASSERT_TRUE(in.ReadCountedString(&back)) << c.length;
        EXPECT_EQ(back, text);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(Archive, TextBodyWithLineBreaksAndBracketsReadsBackUnchanged) {
    const std::string text = "first <line> here\r\nsecond > third\r\n";
    Archive out = Archive::ForStoring();
    out.WriteTextBody("<CONTENT>", text, LineEnd::kLf);
    out.WriteLine("<END>", LineEnd::kLf);
    Archive in = Archive::ForLoading(out.Bytes());
    std::string line;
    ASSERT_TRUE(in.ReadLine(&line));
    EXPECT_EQ(line, "<CONTENT>");
    std::string back;
    ASSERT_TRUE(in.ReadCountedString(&back));
    EXPECT_EQ(back, text);
    ASSERT_TRUE(in.ReadLine(&line));
    // The counted read stops right after the last character of the text, so the line break that
    // closes the body comes back as one empty line.
    EXPECT_EQ(line, "");
    ASSERT_TRUE(in.ReadLine(&line));
    EXPECT_EQ(line, "<END>");
}

TEST(Archive, LineBreaksInsideALineAreWrittenAsBlanks) {
    Archive out = Archive::ForStoring();
    out.WriteLine("<FIRSTNAME>Ann\r\n<PWFLAG>0\rx\ny", LineEnd::kCrLf);
    // CR and LF each become one blank, so the pair gives two. If they were kept, the rest of the
    // value would read back as a <PWFLAG> line of its own.
    EXPECT_EQ(out.Bytes(), "<FIRSTNAME>Ann  <PWFLAG>0 x y\r\n");
}

TEST(Archive, DataEndingInsideAStringFailsWithEndOfFile) {
    // "\x05" and "abc" are separate literals because a, b and c are hex digits and would be taken
    // into the escape.
    const std::string kTruncated[] = {
        "",  // no prefix at all
        "\x05"
        "abc",                                           // short body
        "\xFF",                                          // 16-bit length missing
        "\xFF\x2C",                                      // half a 16-bit length
        std::string("\xFF\x2C\x01", 3) + "x",            // 300 announced, 1 present
        "\xFF\xFF\xFF\x00\x00\x00",                      // 32-bit length cut short
        std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7),  // 2 GB announced
        "\xFF\xFE\xFF",                                  // the wide-character mark
    };
    for (const std::string& bytes : kTruncated) {
        Archive in = Archive::ForLoading(bytes);
        std::string text;
        EXPECT_FALSE(in.ReadCountedString(&text)) << bytes.size();
        EXPECT_EQ(in.Status(), 38);
        std::string line;
        EXPECT_FALSE(in.ReadLine(&line)) << "a failed archive reads nothing more";
    }
}

TEST(Archive, StringListCountIsCheckedAgainstTheData) {
    Archive out = Archive::ForStoring();
    out.WriteStringList("<LIST>", {"one", "", " "}, LineEnd::kLf);
    // The heading line is cut off because ReadStringList starts at the first counted string and
    // gets the count from its caller.
    const std::string list = out.Bytes().substr(std::string("<LIST>\n").size());

    Archive good = Archive::ForLoading(list);
    std::vector<std::string> items;
    ASSERT_TRUE(good.ReadStringList(3, &items));
    EXPECT_EQ(items, (std::vector<std::string>{"one", "", " "}));

    // 4 asks for one string more than was stored; the large counts must fail in the same way.
    for (int count : {4, 1000000, 2147483647}) {
        Archive in = Archive::ForLoading(list);
        EXPECT_FALSE(in.ReadStringList(count, &items)) << count;
        EXPECT_EQ(in.Status(), 38) << count;
    }
    // A negative count means no strings: the call succeeds and the list ends up empty.
    Archive none = Archive::ForLoading(list);
    EXPECT_TRUE(none.ReadStringList(-5, &items));
    EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace records
