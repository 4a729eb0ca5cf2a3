// The line reader over bytes in memory and over a file, which must split the same bytes alike.
#include "files/line_reader.h"
#include "scratch_folder.h"

#include <vector>

namespace tumik {

namespace {

using LineReaderFile = ScratchFolderTest;

// Every line the reader gives up to its end or its first fault, the fault as "<TooLong>".
std::vector<std::string> AllLines(LineReader& in, std::size_t maxLength) {
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        const LineRead read = in.Next(line, maxLength);
        if (read == LineRead::End) return lines;
        if (read == LineRead::TooLong) lines.push_back("<TooLong>");
        if (read == LineRead::Failed) lines.push_back("<Failed>");
        if (read != LineRead::Ok) return lines;
        lines.push_back(line);
    }
}

struct Case {
    const char* name;
    std::string bytes;
    std::size_t maxLength;
    std::vector<std::string> lines;
};

// A CR LF split across the file's blocks of 512 bytes is still one line end.
const std::string Block(511, 'a');

const Case Cases[] = {
    {"empty", "", 8, {}},
    {"lf, cr lf and a lone cr", "a\nb\r\nc\rd\n", 8, {"a", "b", "c", "d"}},
    {"a last line without its end", "a\r\nb", 8, {"a", "b"}},
    {"empty lines count", "\n\r\n\r", 8, {"", "", ""}},
    {"cr at the very end", "a\r", 8, {"a"}},
    {"a line of the longest length", "12345678\n", 8, {"12345678"}},
    {"a longer line stops the reading", "ok\n123456789\nnever\n", 8, {"ok", "<TooLong>"}},
    {"nul bytes are text", std::string("a\0b\n", 4), 8, {std::string("a\0b", 3)}},
    {"cr lf across the file's blocks", Block + "\r\nz", 512, {Block, "z"}},
};

TEST(LineReader, SplitsBytesInMemory) {
    for (const Case& c : Cases) {
        LineReader in(c.bytes);
        EXPECT_TRUE(in.IsOpen()) << c.name;
        EXPECT_EQ(AllLines(in, c.maxLength), c.lines) << c.name;
    }
}

TEST_F(LineReaderFile, SplitsAFileAsItsBytes) {
    for (const Case& c : Cases) {
        Put(PathOf("text"), c.bytes);
        LineReader in = LineReader::OfFile(PathOf("text"));
        ASSERT_TRUE(in.IsOpen()) << c.name;
        EXPECT_EQ(AllLines(in, c.maxLength), c.lines) << c.name;
    }
}

TEST_F(LineReaderFile, OpensOnlyARegularFile) {
    for (const std::string& path : {PathOf("missing"), folder}) {
        LineReader in = LineReader::OfFile(path);
        EXPECT_FALSE(in.IsOpen()) << path;
        std::string line = "stale";
        EXPECT_EQ(in.Next(line, 8), LineRead::Failed) << path;
        EXPECT_EQ(line, "") << path;
    }
}

}  // namespace

}  // namespace tumik
