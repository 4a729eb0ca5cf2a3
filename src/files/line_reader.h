// Reading the lines of a small text file that anyone may have edited or put in its place.
#pragma once

#include <cstddef>
#include <string>

namespace tumik {

enum class LineRead { Ok, End, TooLong, Failed };

class LineReader {
public:
    // Opens path only when it is a regular file: a folder, a FIFO or a device is refused at
    // once rather than read or waited on.
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool IsOpen() const { return file >= 0; }

    // The next line without its end, which may be LF, CR LF or a lone CR; a last line may lack
    // it. A line longer than maxLength is TooLong and no more of it is read, so a huge file
    // costs no more than the lines its reader asks for.
    LineRead Next(std::string& line, std::size_t maxLength);

private:
    enum class ByteRead { Ok, End, Failed };
    ByteRead NextByte(char& c);
    ByteRead PeekByte(char& c);

    int file = -1;
    char buffer[512];
    std::size_t filled = 0;
    std::size_t used = 0;
};

}  // namespace tumik
