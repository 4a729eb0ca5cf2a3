// The main window: it owns the host, the game, the screen side's state, the surfaces, the sound and
// the computer player, and runs start-up, painting, the event loop and shutdown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/display.h"
#include "display/front_state.h"
#include "ai/search.h"
#include "game/game.h"
#include "game/presentation.h"
#include "platform/host.h"
#include "ui/audio.h"
#include "ui/session.h"

namespace tumik {

// One of each for the whole program, handed down as references: main makes it with the
// desktop's host, tests with a headless one.
struct App {
    explicit App(std::unique_ptr<Host> windowHost);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const std::unique_ptr<Host> host;   // never null
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
    AudioPlayers audio;
    SearchEngine engine;   // the game's computer player; the hint asks it too
    // False until start-up is done and again once "Quit" has run: painting, the window's
    // close and the end signals then leave the game alone.
    bool active = false;
    // What the game flow is shown through: the real drawing, animations and sound of the
    // members above.
    const std::unique_ptr<Presentation> presentation;

    Session View() { return Session{game, front, surfaces, active, audio, *host, *presentation, engine}; }
};

// What the main window's events do to app: the mouse, the keys, the wheel, a repaint and
// the desktop's close.
WindowHandlers MainWindowHandlers(App& app);
// Runs the whole start-up of app on its host. A record named on the command line is then
// opened as the open dialog opens one; when it is refused, its message shows and the new
// game goes on.
void LoadMainWindow(App& app, const std::optional<std::string>& record = std::nullopt);
void OnPaint(App& app);
// Serves the host's events until the program quits; returns the exit status.
int RunMainLoop(Host& host);
// The settings kept as "Quit" keeps them, for an end signal that closed a dialog holding the
// main thread. Before start-up has read the settings nothing is written.
void SaveSettingsAtEnd(App& app);

}  // namespace tumik
