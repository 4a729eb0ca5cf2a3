// The built game asked for its usage or version: it answers and ends without a desktop.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tumik {

namespace {

struct CommandLineCase {
    const char* name;
    const char* arguments;
    std::string outputStart;
    int status;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutADesktop) {
    const CommandLineCase& c = GetParam();
    // No display to reach: a game that tried to open its window would fail with status 1.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=no-such-driver '") +
                                TUMIK_BINARY_DIR + "/tumik' " + c.arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) output += static_cast<char>(ch);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << output;
    EXPECT_EQ(output.substr(0, c.outputStart.size()), c.outputStart);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         ::testing::Values(CommandLineCase{"Version", "--version", "tumik " TUMIK_VERSION "\n", 0},
                                           CommandLineCase{"Help", "--help", "Usage: tumik [--help | --version]\n", 0},
                                           CommandLineCase{"UnknownOption", "--fullscreen", "", 2}),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tumik
