// The built game asked for its usage, its version or the analysis of a game: it answers and
// ends without a desktop; a record to open needs the desktop, and anything else is refused
// with status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/analyse.h"
#include "files/record.h"
#include "support/scratch.h"
#include "support/text_files.h"

namespace tumik {

namespace {

struct CommandLineCase {
    const char* name;
    const char* arguments;
    std::string outputStart;
    std::string errorStart;
    int status;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutADesktop) {
    const CommandLineCase& c = GetParam();
    const std::filesystem::path folder = MakeScratchFolder("tumik-command-line-");
    const std::string errors = (folder / "errors").string();
    // No display to reach: a game that tried to open its window would fail with status 1.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=no-such-driver '") +
                                TUMIK_BINARY_DIR + "/tumik' " + c.arguments + " 2>'" + errors + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) output += static_cast<char>(ch);
    const int status = pclose(pipe);
    const std::string error = FileText(errors);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << output << error;
    EXPECT_EQ(output.substr(0, c.outputStart.size()), c.outputStart);
    EXPECT_EQ(error.substr(0, c.errorStart.size()), c.errorStart);
}

const std::string Unexpected = "tumik: unexpected argument ";

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(CommandLineCase{"Version", "--version", "tumik " TUMIK_VERSION "\n", "", 0},
                      CommandLineCase{"Help", "--help", "Usage: tumik [--help | --version | --analyse FILE | FILE]\n", "", 0},
                      CommandLineCase{"UnknownOption", "--fullscreen", "", Unexpected + "\"--fullscreen\"\nUsage:", 2},
                      CommandLineCase{"AnalyseWithoutAFile", "--analyse", "", "tumik: --analyse takes one FILE\n", 2},
                      CommandLineCase{"AnalyseTwoFiles", "--analyse a.mlf b.mlf", "", "tumik: --analyse takes one FILE\n", 2},
                      CommandLineCase{"UnknownShortOption", "-x", "", Unexpected + "\"-x\"\n", 2},
                      CommandLineCase{"ADashAlone", "-", "", Unexpected + "\"-\"\n", 2},
                      CommandLineCase{"TwoRecords", "a.mlf b.psq", "", Unexpected + "\"b.psq\"\n", 2},
                      CommandLineCase{"ARecordAndAnOption", "a.mlf --help", "", Unexpected + "\"--help\"\n", 2},
                      CommandLineCase{"AnOptionAndARecord", "--version a.mlf", "", Unexpected + "\"a.mlf\"\n", 2},
                      CommandLineCase{"AnUnknownOptionFirst", "-x a.mlf", "", Unexpected + "\"-x\"\n", 2},
                      // Taken as the record to open, which needs the game's window.
                      CommandLineCase{"ARecordNeedsTheDesktop", "a.mlf", "", "tumik: Tumik needs a graphical desktop", 1}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// What a run of the built game wrote and how it ended.
struct RunResult {
    std::string out, err;
    int status = -1;
};

class Analyse : public ::testing::Test {
protected:
    void SetUp() override { folder = MakeScratchFolder("tumik_analyse_"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Without a display or a sound device to reach.
    RunResult Tumik(const std::string& arguments) const {
        const std::string err = (folder / "stderr").string();
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=no-such-driver '") +
                                    TUMIK_BINARY_DIR + "/tumik' " + arguments + " 2>'" + err + "'";
        RunResult run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        for (int ch; (ch = std::fgetc(pipe)) != EOF;) run.out += static_cast<char>(ch);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = FileText(err);
        return run;
    }
    // Appended piece by piece: GCC 12 warns (-Wrestrict) wrongly about "'" + a temporary.
    std::string Quoted(const std::string& name) const {
        std::string quoted = "'";
        quoted += (folder / name).string();
        quoted += '\'';
        return quoted;
    }

    std::filesystem::path folder;
};

// X lets O be after an open three, makes an open four at k8 and five at l8.
GameRecord FiveInNine() {
    GameRecord record;
    record.Init(Human, AIMedium);
    const Cell moves[] = {{8, 8}, {8, 9}, {9, 8}, {9, 9}, {10, 8}, {10, 9}, {11, 8}, {11, 9}, {12, 8}};
    Position position;
    position.Clear();
    for (const Cell& cell : moves) PlayAndRecord(record, position, cell);
    return record;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(Analyse, WritesALineAMarkForARecordAndATournamentGame) {
    const GameRecord record = FiveInNine();
    for (const char* name : {"game.mlf", "game.psq"}) {
        ASSERT_TRUE(WriteRecordFile((folder / name).string(), record));
        const RunResult run = Tumik("--analyse " + Quoted(name));
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_EQ(run.out, AnalysisText(AnalyseGame(record))) << name;
        const std::vector<std::string> lines = LinesOf(run.out);
        ASSERT_EQ(lines.size(), 10u) << name;
        EXPECT_EQ(lines[0], "1\tX\th8\t0\t\tok") << name;
        EXPECT_EQ(lines[5], "6\tO\tj9\t0\t\tallows") << name;
        EXPECT_EQ(lines[6].substr(0, 9), "7\tX\tk8\t2\t") << name;
        EXPECT_EQ(lines[8].substr(0, 9), "9\tX\tl8\t1\t") << name;
        EXPECT_EQ(lines[8].substr(lines[8].size() - 5), "\tfive") << name;
        EXPECT_EQ(lines[9], "end\tO\t-\t0\t\t-") << name;
    }
}

TEST_F(Analyse, AFileThatCannotBeReadGivesTheWindowsMessageAlone) {
    std::ofstream(folder / "header.mlf") << "not a record\r\n";
    const struct {
        std::string file, message;
    } cases[] = {
        {Quoted("missing.mlf"), "Error during opening"},
        {Quoted(""), "Error during opening"},   // a folder
        {Quoted("header.mlf"), "Error in file header"},
        {std::string("'") + TUMIK_SOURCE_DIR + "/tests/files/psq/occupied.psq'", "Turn #3 is invalid!"},
    };
    for (const auto& c : cases) {
        const RunResult run = Tumik("--analyse " + c.file);
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        EXPECT_EQ(run.err, "tumik: " + c.message + "\n") << c.file;
    }
}

}  // namespace

}  // namespace tumik
