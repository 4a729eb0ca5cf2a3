// The built pbrain-tumik, fed a script through a pipe as a tournament manager would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "brain/protocol.h"

namespace tumik {

namespace {

// Standard output of the brain run with the arguments on the script; the exit status must be the given one.
std::vector<std::string> RunBrain(const std::string& script, const std::string& arguments = "", int exitStatus = 0) {
    // One file per process: ctest runs the tests side by side.
    const std::string input = ::testing::TempDir() + "brain_script_" + std::to_string(getpid()) + ".txt";
    std::ofstream(input, std::ios::binary) << script;
    const std::string command =
        std::string("'") + TUMIK_BINARY_DIR + "/pbrain-tumik' " + arguments + " < '" + input + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::vector<std::string> lines;
    if (!pipe) return lines;
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == exitStatus) << arguments << ": " << status;
    std::remove(input.c_str());
    EXPECT_TRUE(line.empty()) << "unterminated last line: " << line;
    return lines;
}

TEST(BrainPipe, PlaysWithWindowsLineEnds) {
    const auto out = RunBrain("ABOUT\r\nSTART 15\r\nINFO timeout_turn 1000\r\nBEGIN\r\nTAKEBACK 7,7\r\nTURN 7,7\r\n"
                              "TAKEBACK 6,6\r\nRESTART\r\nBOARD\r\n7,7,2\r\nDONE\r\nEND\r\nTURN 1,1\r\n");
    // "AI strong" answers a lone centre stone up and to its left; nothing comes after END.
    const std::vector<std::string> expected = {"OK", "7,7", "OK", "6,6", "OK", "OK", "6,6"};
    ASSERT_EQ(out.size(), expected.size() + 1);
    EXPECT_EQ(out[0].rfind("name=\"Tumik\"", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.end()), expected);
}

TEST(BrainPipe, BoardAnswerAndErrors) {
    const auto out = RunBrain("TURN 1,1\nSTART 15\nBOARD\n7,7,2\nDONE\nTURN 7,7\nTURN 20,1\nSTART 19\nEND\n");
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].rfind("ERROR", 0), 0u);
    EXPECT_EQ(out[1], "OK");
    EXPECT_EQ(out[2], "6,6");
    EXPECT_EQ(out[3].rfind("ERROR", 0), 0u);
    EXPECT_EQ(out[4].rfind("ERROR", 0), 0u);
    EXPECT_EQ(out[5].rfind("ERROR", 0), 0u);
}

// A line is read up to MaxLineLength bytes; a longer one is answered and skipped to its end, and
// the engine goes on with the next line.
TEST(BrainPipe, ALineTooLongIsAnsweredAndSkipped) {
    const std::string longest = std::string(MaxLineLength - 5, ' ') + "ABOUT";
    const std::string tooLong = std::string(MaxLineLength, ' ') + "ABOUT";
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> answers;   // "name=" for ABOUT's answer
    } cases[] = {
        {"the longest line is read", longest + "\nSTART 15\n", {"name=", "OK"}},
        {"and with CR LF", longest.substr(1) + "\r\nSTART 15\r\n", {"name=", "OK"}},
        {"one byte more is too long", tooLong.substr(4) + "\nSTART 15\n", {"ERROR line too long", "OK"}},
        {"a huge line", std::string(4 * MaxLineLength, 'x') + "\nSTART 15\n", {"ERROR line too long", "OK"}},
        {"a last line without its end", "START 15\n" + tooLong, {"OK", "ERROR line too long"}},
        // The board misses a line: DONE answers the fault and the board stays empty.
        {"inside BOARD", "START 15\nBOARD\n7,7,1\n" + tooLong + "\n8,8,2\nDONE\nBEGIN\n",
         {"OK", "ERROR line too long", "7,7"}},
    };
    for (const Case& c : cases) {
        const auto out = RunBrain(c.script);
        ASSERT_EQ(out.size(), c.answers.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].rfind(c.answers[i], 0), 0u) << c.name << ": " << out[i];
    }
}

// Options are answered without a look at standard input: the script's START would answer OK.
TEST(BrainPipe, OptionsIgnoreStandardInput) {
    struct Case {
        const char* arguments;
        const char* firstLine;   // nullptr: nothing on standard output
        int exitStatus;
    };
    const std::vector<Case> cases = {
        {"--version", "pbrain-tumik " TUMIK_VERSION, 0},
        {"--help", "Usage: pbrain-tumik [--help | --version]", 0},
        {"--bogus", nullptr, 2},
        {"--help --bogus", nullptr, 2},
    };
    for (const Case& c : cases) {
        const auto out = RunBrain("START 15\nBEGIN\n", c.arguments, c.exitStatus);
        if (c.firstLine) {
            ASSERT_FALSE(out.empty()) << c.arguments;
            EXPECT_EQ(out[0], c.firstLine);
        } else {
            EXPECT_TRUE(out.empty()) << c.arguments;
        }
        for (const std::string& line : out) EXPECT_NE(line, "OK") << c.arguments;
    }
}

// Each answer arrives while the brain still waits for more input: it flushes every line.
TEST(BrainPipe, AnswersBeforeTheNextCommand) {
    int toBrain[2], fromBrain[2];
    ASSERT_EQ(pipe(toBrain), 0);
    ASSERT_EQ(pipe(fromBrain), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(toBrain[0], 0);
        dup2(fromBrain[1], 1);
        close(toBrain[1]);
        close(fromBrain[0]);
        const std::string path = std::string(TUMIK_BINARY_DIR) + "/pbrain-tumik";
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toBrain[0]);
    close(fromBrain[1]);
    auto ask = [&](const std::string& command) {
        EXPECT_EQ(write(toBrain[1], command.data(), command.size()), static_cast<ssize_t>(command.size()));
        std::string line;
        for (char c; read(fromBrain[0], &c, 1) == 1 && c != '\n';) line += c;
        return line;
    };
    EXPECT_EQ(ask("START 15\r\n"), "OK");
    EXPECT_EQ(ask("BEGIN\r\n"), "7,7");
    EXPECT_EQ(ask("TURN 99,1\r\n").rfind("ERROR", 0), 0u);
    const std::string move = ask("BOARD\n7,7,1\n8,8,2\nDONE\n");
    EXPECT_NE(move.find(','), std::string::npos) << move;
    EXPECT_EQ(move.rfind("ERROR", 0), std::string::npos) << move;
    close(toBrain[1]);
    close(fromBrain[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

}  // namespace tumik
