// The main window: it owns the game, the screen side's state, the surfaces and the sound, and runs
// start-up, painting, the event loop and shutdown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"
#include "game/presentation.h"
#include "ui/audio.h"
#include "ui/session.h"

namespace tumik {

struct App {
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
    AudioPlayers audio;
    // False until start-up is done and again once "Quit" has run: painting, the window's
    // close and the end signals then leave the game alone.
    bool active = false;

    Session View() { return Session{game, front, surfaces, active, audio}; }
};

// Runs the whole start-up of app on the host already installed (SetHost). A record named
// on the command line is then opened as the open dialog opens one; when it is refused, its
// message shows and the new game goes on.
void LoadMainWindow(App& app, const std::optional<std::string>& record = std::nullopt);
void OnPaint(App& app);
// Serves events until the program quits; returns the exit status.
int RunMainLoop();
// The settings kept as "Quit" keeps them, for an end requested while a message box holds
// the main thread; runs on another thread then. Before start-up has read the settings
// nothing is written.
void SaveSettingsAtEnd(App& app);

// The presentation of app backed by the real drawing, animations and sound.
std::unique_ptr<Presentation> MakeWindowPresentation(App& app);

}  // namespace tumik
