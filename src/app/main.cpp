#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "app/analyse.h"
#include "app/window.h"
#include "display/display.h"
#include "platform/host.h"

namespace tumik {

namespace {

constexpr const char* Usage =
    "Usage: tumik [--help | --version | --analyse FILE | FILE]\n"
    "Five in a row on a 15 by 15 board. Without options the game window opens; with a game\n"
    "record (FILE.mlf) or a tournament game (FILE.psq) it opens with that game.\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "  --analyse FILE  list the wins by fours of the game in FILE (.mlf or .psq) and exit\n";

// What the command line asks for: an answer and the exit status, or the game, with the
// record it names to open.
struct CommandLine {
    std::optional<int> exitStatus;
    std::optional<std::string> record;
};

// Answers --help, --version and --analyse before anything touches the desktop. One argument
// that is no option names a record; anything else is refused.
CommandLine ReadCommandLine(int argc, char** argv) {
    if (argc < 2) return {};
    const std::string_view first = argv[1];
    if (first == "--analyse") {
        if (argc == 3) return {AnalyseRecordFile(argv[2], stdout, stderr), std::nullopt};
        std::fprintf(stderr, "tumik: --analyse takes one FILE\n%s", Usage);
        return {2, std::nullopt};
    }
    if (argc == 2 && first == "--help") {
        std::fputs(Usage, stdout);
        return {0, std::nullopt};
    }
    if (argc == 2 && first == "--version") {
        std::puts("tumik " TUMIK_VERSION);
        return {0, std::nullopt};
    }
    const bool firstIsOption = first.starts_with('-');
    if (argc == 2 && !firstIsOption) return {std::nullopt, std::string(first)};
    const bool firstKnown = first == "--help" || first == "--version" || !firstIsOption;
    std::fprintf(stderr, "tumik: unexpected argument \"%s\"\n%s", firstKnown ? argv[2] : argv[1], Usage);
    return {2, std::nullopt};
}

}  // namespace

int Main(int argc, char** argv) {
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exitStatus) return *command.exitStatus;
    App app(MakeSdlHost());
    try {
        Host& host = *app.host;
        // Before anything starts a thread, so that every thread leaves the signals to it.
        host.TakeEndSignals([&app] { SaveSettingsAtEnd(app); });
        std::string error;
        if (!host.CreateMainWindow(WindowWidth, WindowHeight, error)) {
            std::fprintf(stderr, "tumik: %s\n", error.c_str());
            return 1;
        }
        LoadMainWindow(app, command.record);
        const int status = RunMainLoop(host);
        // The settings are written by now; tearing down the synthesiser and the window
        // would only keep a closed game alive for another second.
        std::fflush(nullptr);
        std::_Exit(status);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tumik: %s\n", e.what());
        return 1;
    }
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
