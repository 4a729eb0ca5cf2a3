#include <cstdio>
#include <cstdlib>
#include <exception>

#include "game/presentation.h"
#include "game/window.h"
#include "platform/host.h"

int main() {
    try {
        SetHost(MakeSdlHost());
        std::string error;
        if (!GetHost().CreateMainWindow(594, 444, error)) {
            std::fprintf(stderr, "tumik: %s\n", error.c_str());
            return 1;
        }
        auto presentation = MakeWindowPresentation();
        SetPresentation(presentation.get());
        Form_Load();
        const int status = RunMainLoop();
        // The settings are written by now; tearing down the synthesiser and the window
        // would only keep a closed game alive for another second.
        std::fflush(nullptr);
        std::_Exit(status);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tumik: %s\n", e.what());
        return 1;
    }
}
