// Running part of a test in a forked child: as a user that permission bits bind (root is not
// bound by them), on a small file system of its own, or with limits that may kill it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace tumik {

enum class ChildOutcome { Passed, Failed, NotPrepared, Killed };

struct ChildResult {
    ChildOutcome outcome;
    int signal = 0;        // what killed the child
    std::string reason;    // why it could not be prepared
};

// Runs body in a child after prepare, which returns why it failed or "" when it did not.
// Expectations that fail in the child are printed there and make the outcome Failed.
inline ChildResult RunInChild(const std::function<std::string()>& prepare, const std::function<void()>& body) {
    int reasonPipe[2];
    if (pipe(reasonPipe) != 0) return {ChildOutcome::NotPrepared, 0, "no pipe"};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return {ChildOutcome::NotPrepared, 0, "no fork"};
    if (child == 0) {
        close(reasonPipe[0]);
        const std::string reason = prepare();
        if (!reason.empty()) {
            (void)!write(reasonPipe[1], reason.data(), reason.size());
            _exit(2);
        }
        body();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    close(reasonPipe[1]);
    std::string reason;
    char chunk[256];
    for (ssize_t n; (n = read(reasonPipe[0], chunk, sizeof chunk)) > 0;) reason.append(chunk, static_cast<std::size_t>(n));
    close(reasonPipe[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) return {ChildOutcome::Killed, WTERMSIG(status), ""};
    if (!reason.empty()) return {ChildOutcome::NotPrepared, 0, reason};
    return {WEXITSTATUS(status) == 0 ? ChildOutcome::Passed : ChildOutcome::Failed, 0, ""};
}

inline std::string WhyFailed(const std::string& what) { return what + ": " + std::strerror(errno); }

// As root, becomes the unprivileged "nobody" so that folders and files without write
// permission cannot be written; anyone else is bound by them already.
inline std::string DropToUnprivilegedUser() {
    if (geteuid() != 0) return "";
    constexpr uid_t nobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) return WhyFailed("cannot drop to nobody");
    return "";
}

// Makes the child die of SIGSYS at its first rename, whichever call it makes it with, and
// leave no core: a save stopped between naming its temporary file and the rename.
inline std::string KillAtRename() {
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0) return WhyFailed("no core limit");
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_rename
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 3, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return WhyFailed("no no_new_privs");
    if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) return WhyFailed("no seccomp filter");
    return "";
}

inline bool WriteProcFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// Mounts a tmpfs of the given size on folder, seen by this process alone: with root's
// privilege, else inside a user namespace where the system allows one.
inline std::string MountSmallTmpfs(const std::string& folder, const std::string& size) {
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0) return WhyFailed("no private mount namespace");
    } else {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return WhyFailed("no user namespace to mount in");
        if (!WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "cannot map the user in its namespace";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return WhyFailed("cannot make the mounts private");
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) return WhyFailed("cannot mount a tmpfs");
    return "";
}

}  // namespace tumik
