#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <string_view>

#include "platform/paths.h"

namespace tumik {

namespace {

// The kernel gives up on a chain of links at the same length.
constexpr int MaxLinkChain = 40;
// Random names practically never meet; a folder full of them is not worth more tries.
constexpr int NameAttempts = 100;

bool WriteAll(int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a save to path replaces: path itself, or the end of the chain of links at path.
std::optional<std::string> FinalTarget(std::string path) {
    for (int links = 0; links < MaxLinkChain; ++links) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = target[0] == '/' ? target : FolderOf(path) + "/" + target;
    }
    return std::nullopt;
}

// A temporary name is ".<target's name>.<TagLength hex digits>.tmp".
constexpr std::size_t TagLength = 16;
constexpr std::string_view TemporaryEnd = ".tmp";
// A temporary file this old belongs to no save still running: a save writes a few kilobytes.
constexpr std::time_t LeftoverSeconds = 60;

// A hidden name beside the target that nobody can guess ahead of the save.
std::string RandomNameBeside(const std::string& target) {
    static const char digits[] = "0123456789abcdef";
    std::random_device random;
    std::string tag;
    for (std::size_t i = 0; i < TagLength / 4; ++i)
        for (unsigned bits = random(), n = 0; n < 4; ++n, bits >>= 4) tag += digits[bits & 15];
    return FolderOf(target) + "/." + NameOf(target) + "." + tag + std::string(TemporaryEnd);
}

// True for a name RandomNameBeside can give, for any target.
bool IsTemporaryName(std::string_view name) {
    constexpr std::size_t tail = 1 + TagLength + TemporaryEnd.size();   // ".<tag>.tmp"
    if (name.size() < 2 + tail || name.front() != '.' || !name.ends_with(TemporaryEnd)) return false;
    const std::string_view tag = name.substr(name.size() - tail, 1 + TagLength);
    if (tag.front() != '.') return false;
    for (const char c : tag.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A save killed between naming its temporary file and the rename leaves the file behind. The
// user's own regular files of that name pattern, older than any running save, go; nothing else
// in the folder is touched.
void RemoveLeftovers(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    const int fd = dirfd(listing);
    const std::time_t old = std::time(nullptr) - LeftoverSeconds;
    while (const dirent* entry = readdir(listing)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        struct stat info;
        if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_mtime < old) unlinkat(fd, entry->d_name, 0);
    }
    closedir(listing);
}

// A new file beside target that nobody else can have prepared or can reach: nameless where
// the file system allows it, so that a save killed while it writes leaves nothing behind;
// else under a random name that must not exist yet, never through a link. On failure errno
// tells why.
int CreateTemporary(const std::string& target, std::string& temporaryName) {
    temporaryName.clear();
    const int nameless = open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (nameless >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return nameless;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        temporaryName = RandomNameBeside(target);
        const int fd = open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    temporaryName.clear();
    return -1;
}

// Links a nameless temporary file into the folder, as the rename needs a name.
bool GiveName(int fd, const std::string& target, std::string& temporaryName) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        temporaryName = RandomNameBeside(target);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporaryName.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    temporaryName.clear();
    return false;
}

// For a writable file in a folder that is not: the only way to save there at all.
bool RewriteInPlace(const std::string& path, const std::string& contents) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    const bool written = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAll(fd, contents) &&
                         ftruncate(fd, static_cast<off_t>(contents.size())) == 0 && fsync(fd) == 0;
    return close(fd) == 0 && written;
}

// The rename reaches the disk only with its folder.
bool SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;   // a folder we may write but not list: its flush is left to the system
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) return false;
    struct stat old;
    const bool replacesFile = stat(target->c_str(), &old) == 0 && S_ISREG(old.st_mode);
    RemoveLeftovers(FolderOf(*target));

    std::string temporaryName;
    const int fd = CreateTemporary(*target, temporaryName);
    if (fd < 0) return (errno == EACCES || errno == EPERM) && replacesFile && RewriteInPlace(*target, contents);

    bool saved = WriteAll(fd, contents) && (!replacesFile || fchmod(fd, old.st_mode & 07777) == 0) && fsync(fd) == 0;
    if (saved && temporaryName.empty()) saved = GiveName(fd, *target, temporaryName);
    saved = close(fd) == 0 && saved;
    saved = saved && std::rename(temporaryName.c_str(), target->c_str()) == 0;
    if (!saved) {
        if (!temporaryName.empty()) unlink(temporaryName.c_str());
        return false;
    }
    return SyncFolder(FolderOf(*target));
}

}  // namespace tumik
