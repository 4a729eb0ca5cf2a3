#include "files/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tumik {

LineReader::LineReader(const std::string& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
    file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    struct stat info;
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        file = -1;
    }
}

LineReader::~LineReader() {
    if (file >= 0) close(file);
}

LineReader::ByteRead LineReader::PeekByte(char& c) {
    if (used == filled) {
        ssize_t n;
        do n = read(file, buffer, sizeof buffer);
        while (n < 0 && errno == EINTR);
        if (n < 0) return ByteRead::Failed;
        if (n == 0) return ByteRead::End;
        filled = static_cast<std::size_t>(n);
        used = 0;
    }
    c = buffer[used];
    return ByteRead::Ok;
}

LineReader::ByteRead LineReader::NextByte(char& c) {
    const ByteRead result = PeekByte(c);
    if (result == ByteRead::Ok) ++used;
    return result;
}

LineRead LineReader::Next(std::string& line, std::size_t maxLength) {
    line.clear();
    if (file < 0) return LineRead::Failed;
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
            if (next == ByteRead::Ok && after == '\n') ++used;
            return LineRead::Ok;
        }
        if (line.size() == maxLength) return LineRead::TooLong;
        line += c;
    }
}

}  // namespace tumik
