#include "files/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

LineReader::LineReader(const std::string& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
    File = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (File < 0) return;
    struct stat info;
    if (fstat(File, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(File);
        File = -1;
    }
}

LineReader::~LineReader() {
    if (File >= 0) close(File);
}

LineReader::ByteRead LineReader::PeekByte(char& c) {
    if (Used == Filled) {
        ssize_t n;
        do n = read(File, Buffer, sizeof Buffer);
        while (n < 0 && errno == EINTR);
        if (n < 0) return ByteRead::Failed;
        if (n == 0) return ByteRead::End;
        Filled = static_cast<std::size_t>(n);
        Used = 0;
    }
    c = Buffer[Used];
    return ByteRead::Ok;
}

LineReader::ByteRead LineReader::NextByte(char& c) {
    const ByteRead result = PeekByte(c);
    if (result == ByteRead::Ok) ++Used;
    return result;
}

LineRead LineReader::Next(std::string& line, std::size_t maxLength) {
    line.clear();
    if (File < 0) return LineRead::Failed;
    char c;
    for (;;) {
        switch (NextByte(c)) {
            case ByteRead::Failed: return LineRead::Failed;
            case ByteRead::End: return line.empty() ? LineRead::End : LineRead::Ok;   // a last line without its end
            case ByteRead::Ok: break;
        }
        if (c == '\n') return LineRead::Ok;
        if (c == '\r') {
            char after;
            const ByteRead next = PeekByte(after);
            if (next == ByteRead::Failed) return LineRead::Failed;
            if (next == ByteRead::Ok && after == '\n') ++Used;
            return LineRead::Ok;
        }
        if (line.size() == maxLength) return LineRead::TooLong;
        line += c;
    }
}
