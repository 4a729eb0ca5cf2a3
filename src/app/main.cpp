#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/analyse.h"
#include "app/window.h"
#include "platform/host.h"

namespace tumik {

namespace {

constexpr const char* Usage =
    "Usage: tumik [--help | --version | --analyse FILE]\n"
    "Five in a row on a 15 by 15 board. Without options the game window opens.\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "  --analyse FILE  list the wins by fours of the game in FILE (.mlf or .psq) and exit\n";

// Answers --help, --version and --analyse before anything touches the desktop. Returns the
// exit status when the program is to end here, -1 when the game is to start.
int AnswerCommandLine(int argc, char** argv) {
    if (argc < 2) return -1;
    if (std::strcmp(argv[1], "--analyse") == 0) {
        if (argc == 3) return AnalyseRecordFile(argv[2], stdout, stderr);
        std::fprintf(stderr, "tumik: --analyse takes one FILE\n%s", Usage);
        return 2;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("tumik " TUMIK_VERSION);
        return 0;
    }
    const bool firstKnown = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0;
    std::fprintf(stderr, "tumik: unexpected argument \"%s\"\n%s", firstKnown ? argv[2] : argv[1], Usage);
    return 2;
}

}  // namespace

int Main(int argc, char** argv) {
    if (const int status = AnswerCommandLine(argc, argv); status >= 0) return status;
    App app(MakeSdlHost());
    try {
        Host& host = *app.host;
        // Before anything starts a thread, so that every thread leaves the signals to it.
        host.TakeEndSignals([&app] { SaveSettingsAtEnd(app); });
        std::string error;
        if (!host.CreateMainWindow(594, 444, error)) {
            std::fprintf(stderr, "tumik: %s\n", error.c_str());
            return 1;
        }
        LoadMainWindow(app);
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
