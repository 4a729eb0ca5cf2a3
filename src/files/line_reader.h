// Reading the lines of a small text that anyone may have edited or put in a file's place: bytes
// in memory, or a file read a block at a time as its lines are asked for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumik {

enum class LineRead { Ok, End, TooLong, Failed };

class LineReader {
public:
    // The lines of bytes, which must outlive the reader.
    explicit LineReader(std::string_view bytes) : pending_(bytes) {}
    // The lines of the file at path, opened only when it is a regular file: a folder, a FIFO
    // or a device is refused at once rather than read or waited on.
    static LineReader OfFile(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False for a file that could not be opened; bytes in memory are always open.
    bool IsOpen() const { return open_; }

    // The next line without its end, which may be LF, CR LF or a lone CR; a last line may lack
    // it. A line longer than maxLength is TooLong and no more of it is read, so a huge file
    // costs no more than the lines its reader asks for.
    LineRead Next(std::string& line, std::size_t maxLength);

private:
    explicit LineReader(int file) : open_(file >= 0), file_(file) {}

    enum class ByteRead { Ok, End, Failed };
    ByteRead NextByte(char& c);
    ByteRead PeekByte(char& c);
    // Refills pending_ from the file once it is used up; bytes in memory have nothing more.
    ByteRead Refill();

    bool open_ = true;
    std::string_view pending_;   // the bytes not read yet, within the caller's bytes or block_
    int file_ = -1;
    char block_[512];
};

}  // namespace tumik
