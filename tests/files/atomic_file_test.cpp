#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "support/text_files.h"

namespace tumik {

namespace fs = std::filesystem;

namespace {

const std::string NewContents = "new contents\r\n";

void Put(const fs::path& file, fs::perms mode) {
    std::ofstream(file, std::ios::binary) << "old";
    fs::permissions(file, mode);
}

void Link(const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a '/', which would make a folder within a folder.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = fs::path(testing::TempDir()) / ("tumik-atomic-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        oldMask = umask(022);
    }
    void TearDown() override {
        umask(oldMask);
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    std::string At(const std::string& name) const { return (folder / name).string(); }
    // Every entry under the folder, sorted: "name", "folder/" or "link -> target", where "@"
    // stands for the folder in a link's absolute target.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::string name = entry.path().lexically_relative(folder).string();
            std::string target = entry.is_symlink() ? fs::read_symlink(entry.path()).string() : "";
            if (target.starts_with(folder.string())) target = "@" + target.substr(folder.string().size());
            if (entry.is_symlink()) name += " -> " + target;
            else if (entry.is_directory()) name += "/";
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::perms ModeOf(const std::string& name) const { return fs::status(At(name)).permissions() & fs::perms::mask; }

    fs::path folder;
    mode_t oldMask = 0;
};

using fs::perms;
constexpr perms rw_r__r__ = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
constexpr perms rw_______ = perms::owner_read | perms::owner_write;

struct TargetCase {
    const char* name;
    void (*Prepare)(const fs::path& folder);
    const char* changed;                 // the file that gets the new contents
    perms mode;                          // its mode afterwards
    std::vector<std::string> listing;    // the folder afterwards
};

class AtomicFileTargets : public AtomicFile, public testing::WithParamInterface<TargetCase> {};

const TargetCase targetCases[] = {
    {"new_file", [](const fs::path&) {}, "game.mlf", rw_r__r__, {"game.mlf"}},
    {"private_file_stays_private", [](const fs::path& f) { Put(f / "game.mlf", rw_______); },
     "game.mlf", rw_______, {"game.mlf"}},
    {"relative_link", [](const fs::path& f) {
         Put(f / "real.mlf", rw_______);
         Link("real.mlf", f / "game.mlf");
     }, "real.mlf", rw_______, {"game.mlf -> real.mlf", "real.mlf"}},
    {"chain_of_links_into_another_folder", [](const fs::path& f) {
         fs::create_directory(f / "sub");
         Put(f / "sub/real.mlf", rw_r__r__);
         Link("sub/real.mlf", f / "middle");
         Link(f / "middle", f / "game.mlf");
     }, "sub/real.mlf", rw_r__r__, {"game.mlf -> @/middle", "middle -> sub/real.mlf", "sub/", "sub/real.mlf"}},
    {"dangling_link_creates_its_target", [](const fs::path& f) {
         fs::create_directory(f / "sub");
         Link("sub/new.mlf", f / "game.mlf");
     }, "sub/new.mlf", rw_r__r__, {"game.mlf -> sub/new.mlf", "sub/", "sub/new.mlf"}},
    // Links planted where a careless save would put its temporary file.
    {"planted_links_reach_nothing", [](const fs::path& f) {
         Put(f / "victim", rw_______);
         for (const std::string& name : {"game.mlf." + std::to_string(getpid()) + ".tmp", std::string("game.mlf.tmp"),
                                         std::string(".game.mlf.tmp"), std::string("game.mlf~")})
             Link("victim", f / name);
     }, "game.mlf", rw_r__r__,
     {".game.mlf.tmp -> victim", "game.mlf", "game.mlf." + std::to_string(getpid()) + ".tmp -> victim",
      "game.mlf.tmp -> victim", "game.mlf~ -> victim", "victim"}},
};

TEST_P(AtomicFileTargets, SaveWritesTheFileThePathLeadsTo) {
    const TargetCase& c = GetParam();
    c.Prepare(folder);
    ASSERT_TRUE(WriteFileAtomically(At("game.mlf"), NewContents));
    EXPECT_EQ(FileText(At(c.changed)), NewContents);
    EXPECT_EQ(ModeOf(c.changed), c.mode);
    EXPECT_EQ(Listing(), c.listing);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path() != folder / c.changed) {
            EXPECT_EQ(FileText(entry.path().string()), "old") << entry.path();
        }
}

INSTANTIATE_TEST_SUITE_P(Save, AtomicFileTargets, testing::ValuesIn(targetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder the player cannot write to; root is bound by its mode only as another user.
TEST_F(AtomicFile, InAFolderThatCannotBeWrittenOnlyAWritableFileIsSavedInPlace) {
    const struct {
        const char* name;
        bool exists;
        perms mode;
        bool saved;
    } cases[] = {
        {"writable file", true, perms::all & ~(perms::owner_exec | perms::group_exec | perms::others_exec), true},
        {"read-only file", true, perms::owner_read | perms::group_read | perms::others_read, false},
        {"no file yet", false, perms::none, false},
    };
    for (const auto& c : cases) {
        const std::string locked = "locked-" + std::to_string(&c - cases);
        fs::create_directory(folder / locked);
        if (c.exists) Put(folder / locked / "game.mlf", c.mode);
        fs::permissions(folder / locked, perms::owner_read | perms::owner_exec | perms::group_read |
                                             perms::group_exec | perms::others_read | perms::others_exec);
        const std::string path = At(locked + "/game.mlf");
        const ChildResult child = RunInChild(DropToUnprivilegedUser, [&] {
            ASSERT_NE(access((folder / locked).c_str(), W_OK), 0) << "the folder can be written";
            EXPECT_EQ(WriteFileAtomically(path, NewContents), c.saved) << c.name;
        });
        if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
        EXPECT_EQ(child.outcome, ChildOutcome::Passed) << c.name;
        EXPECT_EQ(FileText(path), c.saved ? NewContents : c.exists ? "old" : "") << c.name;
        if (c.exists) {
            EXPECT_EQ(ModeOf(locked + "/game.mlf"), c.mode) << c.name;
        }
    }
    EXPECT_EQ(Listing(), (std::vector<std::string>{"locked-0/", "locked-0/game.mlf", "locked-1/", "locked-1/game.mlf",
                                                   "locked-2/"}));
}

TEST_F(AtomicFile, FullFileSystemKeepsTheOldFile) {
    fs::create_directory(folder / "disk");
    const std::string disk = At("disk");
    const ChildResult child = RunInChild([&] { return MountSmallTmpfs(disk, "64k"); }, [&] {
        std::ofstream(disk + "/game.mlf") << "old";
        {
            std::ofstream filler(disk + "/filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), block.size()) && filler.flush()) {
            }
        }
        EXPECT_FALSE(WriteFileAtomically(disk + "/game.mlf", std::string(16384, 'x')));
        EXPECT_EQ(FileText(disk + "/game.mlf"), "old");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(disk)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"filler", "game.mlf"}));
    });
    if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
    EXPECT_EQ(child.outcome, ChildOutcome::Passed);
}

// A file size limit stops the save in the middle of its write: with its signal the process
// dies there, without it the write fails.
TEST_F(AtomicFile, InterruptedSaveLeavesTheOldFileAndNothingElse) {
    const struct {
        const char* name;
        void (*OnLimit)(int);
        ChildOutcome outcome;
    } cases[] = {
        {"killed", SIG_DFL, ChildOutcome::Killed},
        {"refused", SIG_IGN, ChildOutcome::Passed},
    };
    for (const auto& c : cases) {
        Put(folder / "game.mlf", rw_r__r__);
        const ChildResult child = RunInChild(
            [&] {
                const rlimit noCore{0, 0}, small{16, 16};
                signal(SIGXFSZ, c.OnLimit);
                return setrlimit(RLIMIT_CORE, &noCore) == 0 && setrlimit(RLIMIT_FSIZE, &small) == 0
                           ? std::string()
                           : WhyFailed("no file size limit");
            },
            [&] { EXPECT_FALSE(WriteFileAtomically(At("game.mlf"), std::string(4096, 'x'))) << c.name; });
        if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
        EXPECT_EQ(child.outcome, c.outcome) << c.name;
        if (c.outcome == ChildOutcome::Killed) {
            EXPECT_EQ(child.signal, SIGXFSZ) << c.name;
        }
        EXPECT_EQ(FileText(At("game.mlf")), "old") << c.name;
        EXPECT_EQ(Listing(), std::vector<std::string>{"game.mlf"}) << c.name;
    }
}

// A file aged by two minutes: older than any save that could still be running.
void Age(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

// The hidden temporary files of the saves killed just before their rename.
std::vector<std::string> Leftovers(const std::vector<std::string>& listing) {
    std::vector<std::string> found;
    for (const std::string& name : listing)
        if (name.starts_with(".game.mlf.") && name.ends_with(".tmp")) found.push_back(name);
    return found;
}

TEST_F(AtomicFile, ASaveKilledBeforeItsRenameLeavesItsFileUntilALaterSave) {
    Put(folder / "game.mlf", rw_r__r__);
    const ChildResult child = RunInChild(KillAtRename, [&] { WriteFileAtomically(At("game.mlf"), NewContents); });
    if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
    ASSERT_EQ(child.outcome, ChildOutcome::Killed);
    EXPECT_EQ(child.signal, SIGSYS);
    EXPECT_EQ(FileText(At("game.mlf")), "old");
    const std::vector<std::string> left = Leftovers(Listing());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].size(), std::string(".game.mlf.0123456789abcdef.tmp").size()) << left[0];
    EXPECT_EQ(FileText(At(left[0])), NewContents);

    // A save running at the same time may own it: a young one stays.
    ASSERT_TRUE(WriteFileAtomically(At("other.mlf"), NewContents));
    EXPECT_EQ(Listing(), (std::vector<std::string>{left[0], "game.mlf", "other.mlf"}));
    Age(folder / left[0]);
    ASSERT_TRUE(WriteFileAtomically(At("other.mlf"), NewContents));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"game.mlf", "other.mlf"}));
}

// Of the entries in the folder, all two minutes old, a save removes only the user's own regular
// files that bear the name a save gives its temporary file.
TEST_F(AtomicFile, ASaveRemovesOnlyItsOwnKindOfLeftover) {
    Put(folder / "victim", rw_r__r__);
    const struct {
        const char* name;
        const char* kind;   // "file", "link" (to victim), "folder", "young" (a file not aged), "foreign"
        bool removed;
    } entries[] = {
        {".game.mlf.0123456789abcdef.tmp", "file", true},
        {".options.ttt.fedcba9876543210.tmp", "file", true},
        {"..fedcba9876543210.tmp", "file", false},
        {".game.mlf.0123456789abcde.tmp", "file", false},
        {".game.mlf.0123456789abcdef0.tmp", "file", false},
        {".game.mlf.0123456789ABCDEF.tmp", "file", false},
        {".game.mlf-0123456789abcdef.tmp", "file", false},
        {"game.mlf.0123456789abcdef.tmp", "file", false},
        {".game.mlf.0123456789abcdef.tmp~", "file", false},
        {".link.0123456789abcdef.tmp", "link", false},
        {".folder.0123456789abcdef.tmp", "folder", false},
        {".young.0123456789abcdef.tmp", "young", false},
        {".foreign.0123456789abcdef.tmp", "foreign", false},
    };
    std::vector<std::string> kept = {"game.mlf", "victim"};
    for (const auto& e : entries) {
        const fs::path path = folder / e.name;
        const std::string kind = e.kind;
        if (kind == "foreign" && geteuid() != 0) continue;   // only root can give a file away
        if (kind == "link") Link("victim", path);
        else if (kind == "folder") fs::create_directory(path);
        else Put(path, rw_r__r__);
        if (kind == "foreign") {
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        if (kind != "young") Age(path);
        if (!e.removed) kept.push_back(e.name + std::string(kind == "link" ? " -> victim" : kind == "folder" ? "/" : ""));
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_TRUE(WriteFileAtomically(At("game.mlf"), NewContents));
    EXPECT_EQ(Listing(), kept);
    EXPECT_EQ(FileText(At("victim")), "old");
}

}  // namespace

}  // namespace tumik
