// An installed game, laid out as `cmake --install` stages it in a scratch folder, run from
// start-up to "Quit" on the headless host. CI runs the tests as root, who may write anywhere;
// the staged folders are writable to any user that runs the test, so the game cannot lean on
// a refused write either way.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/paths.h"
#include "support/scoped_env.h"
#include "support/text_files.h"
#include "ui/ui_fixture.h"

namespace tumik {

namespace {

namespace fs = std::filesystem;

// What can be seen of every entry under a folder: its kind, size and last change.
struct EntryState {
    fs::file_type type;
    std::uintmax_t size;
    fs::file_time_type changed;
    bool operator==(const EntryState&) const = default;
};

std::map<std::string, EntryState> TreeState(const fs::path& root) {
    std::map<std::string, EntryState> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::file_status status = entry.symlink_status();
        const bool regular = status.type() == fs::file_type::regular;
        entries[entry.path().string()] = {status.type(), regular ? entry.file_size() : 0,
                                          status.type() == fs::file_type::symlink ? fs::file_time_type{}
                                                                                  : entry.last_write_time()};
    }
    return entries;
}

class InstalledGame : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        prefix = folder / "stage/usr";
        program = prefix / "lib/x86_64-linux-gnu/tumik";
        const fs::path sounds = (program / InstalledSoundsFromProgram).lexically_normal();
        ASSERT_EQ(sounds.string().rfind(prefix.string(), 0), 0u) << sounds << " leaves the prefix";
        fs::create_directories(program);
        fs::create_directories(sounds);
        fs::create_directories(prefix / "bin");
        fs::copy_file(TUMIK_BINARY_DIR "/tumik", program / "tumik");
        fs::create_symlink(fs::relative(program / "tumik", prefix / "bin"), prefix / "bin/tumik");
        for (const auto& wav : fs::directory_iterator(TUMIK_SOURCE_DIR "/src/assets/sounds"))
            fs::copy_file(wav.path(), sounds / wav.path().filename());
        // Defaults an administrator put beside the installed game.
        std::ofstream(program / "options.ttt", std::ios::binary)
            << Lines({"Sound enabled = Yes", "Music enabled = No", "Music file =  ", "First player = AI strong",
                      "Second player = Human"});
        ASSERT_EQ(LocateProgram(program.string()).layout, ProgramLayout::Installed);
        app.front.programFolder = program.string();
        home.emplace("HOME", (folder / "home").string());
        config.emplace("XDG_CONFIG_HOME", (folder / "config").string());
        system.emplace("XDG_CONFIG_DIRS", (folder / "xdg").string());
    }

    fs::path prefix, program;
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    std::optional<ScopedEnv> home, config, system;
};

TEST_F(InstalledGame, WritesNothingUnderItsPrefixAndKeepsTheSettingsInTheUsersFolder) {
    ASSERT_EQ(access(program.c_str(), W_OK), 0) << "the test needs a program folder it could write to";
    const auto before = TreeState(prefix);

    LoadMainWindow(app);
    ASSERT_TRUE(app.active);
    // The sounds came from the data folder, the defaults from beside the program.
    EXPECT_FALSE(app.audio.effects.Unavailable());
    EXPECT_TRUE(host->messages.empty()) << host->messages.front();
    EXPECT_EQ(game.record.xPlayer, AIStrong);
    EXPECT_EQ(game.position.markCount, 1);

    ExecuteCommand(session, CommandCode::OpenGame);   // cancelled
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_EQ(host->dialogs.back().initialFolder, (folder / "home").string());
    ExecuteCommand(session, CommandCode::EffectsOnOff);
    ExecuteCommand(session, CommandCode::Quit);
    ASSERT_TRUE(host->quitCalled);

    EXPECT_TRUE(TreeState(prefix) == before) << "something under " << prefix << " changed";
    EXPECT_EQ(FileText((folder / "config/tumik/options.ttt").string()),
              Lines({"Sound enabled = No", "Music enabled = No", "Music file =  ", "First player = AI strong",
                     "Second player = Human"}));
}

}  // namespace

}  // namespace tumik
