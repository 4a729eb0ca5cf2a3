#include "files/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tumik {

namespace {

// Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
int OpenRegularFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return -1;
    struct stat info;
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        return -1;
    }
    return file;
}

}  // namespace

LineReader LineReader::OfFile(const std::string& path) { return LineReader(OpenRegularFile(path)); }

LineReader::~LineReader() {
    if (file_ >= 0) close(file_);
}

LineReader::ByteRead LineReader::Refill() {
    if (file_ < 0) return ByteRead::End;
    ssize_t n;
    do n = read(file_, block_, sizeof block_);
    while (n < 0 && errno == EINTR);
    if (n < 0) return ByteRead::Failed;
    if (n == 0) return ByteRead::End;
    pending_ = std::string_view(block_, static_cast<std::size_t>(n));
    return ByteRead::Ok;
}

LineReader::ByteRead LineReader::PeekByte(char& c) {
    if (pending_.empty())
        if (const ByteRead refilled = Refill(); refilled != ByteRead::Ok) return refilled;
    c = pending_.front();
    return ByteRead::Ok;
}

LineReader::ByteRead LineReader::NextByte(char& c) {
    const ByteRead result = PeekByte(c);
    if (result == ByteRead::Ok) pending_.remove_prefix(1);
    return result;
}

LineRead LineReader::Next(std::string& line, std::size_t maxLength) {
    line.clear();
    if (!open_) return LineRead::Failed;
    char c = 0;
    for (;;) {
        switch (NextByte(c)) {
            case ByteRead::Failed: return LineRead::Failed;
            case ByteRead::End: return line.empty() ? LineRead::End : LineRead::Ok;   // a last line without its end
            case ByteRead::Ok: break;
        }
        if (c == '\n') return LineRead::Ok;
        if (c == '\r') {
            char after = 0;
            const ByteRead next = PeekByte(after);
            if (next == ByteRead::Failed) return LineRead::Failed;
            if (next == ByteRead::Ok && after == '\n') pending_.remove_prefix(1);
            return LineRead::Ok;
        }
        if (line.size() == maxLength) return LineRead::TooLong;
        line += c;
    }
}

}  // namespace tumik
