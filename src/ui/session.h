// What the mouse handlers and the commands act on: the game, the screen side's state, the
// surfaces the frames are drawn on, the sound, the window's host, the presentation the game
// flow shows itself through and the computer player. The app owns all of them and hands
// this out.
#pragma once

#include <optional>
#include <string>

#include "display/display.h"
#include "display/front_state.h"
#include "display/scene.h"
#include "game/game.h"
#include "game/presentation.h"
#include "platform/host.h"
#include "ui/audio.h"

namespace tumik {

struct Session {
    GameState& game;
    FrontState& front;
    DisplaySurfaces& surfaces;
    // True from the end of start-up until "Quit" has run; "Quit" clears it.
    bool& active;
    AudioPlayers& audio;
    Host& host;
    Presentation& screen;
    SearchEngine& engine;

    // The part the game flow works on.
    GameFlow Flow() const { return GameFlow{game, screen, engine}; }
};

// Plays effect when the sound options have the effects switched on.
inline void PlayEffect(const Session& session, SoundEffect effect) {
    PlayEffect(session.front, session.audio.effects, effect);
}

// Composes and presents what changed in the frame since it was last shown.
inline void ShowFrame(const Session& session) {
    ShowFrameChanges(session.host, session.surfaces, session.front, session.game);
}

// For a pointer event, which tells where the pointer is itself.
inline void ShowFrame(const Session& session, Point pointer) {
    ShowFrameChanges(session.host, session.surfaces, session.front, session.game, pointer);
}

// The waits on the user: the frame is shown first, so that while they are up the window
// shows what led to them, not a button still drawn pressed or a review already ended.
inline MessageAnswer AskYesNo(const Session& session, const std::string& question) {
    ShowFrame(session);
    return session.host.AskYesNo(question);
}

inline std::optional<std::string> ChooseFile(const Session& session, const FileDialogRequest& request) {
    ShowFrame(session);
    return session.host.FileDialog(request);
}

}  // namespace tumik
