#include "ui/dialogs.h"

#include <cstdint>

#include "display/animation.h"
#include "display/display.h"
#include "display/pop_up_windows.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/audio.h"

namespace tumik {

namespace {

constexpr int ShutterSteps = 12;

void CopyBoardAreaToShutter(DisplaySurfaces& surfaces) { CopyRect(*surfaces.shutter, 35, 35, *surfaces.back, BoardArea, false); }

// Steps 1..12 when closing, 12..1 when opening; each shown for more than ms milliseconds,
// events handled meanwhile.
void RunShutter(Host& host, DisplaySurfaces& surfaces, ShutterPhase phase, std::uint32_t ms) {
    std::uint32_t t = host.Milliseconds();
    for (int i = 1; i <= ShutterSteps; ++i) {
        const int step = phase == ShutterPhase::Closing ? i : ShutterSteps + 1 - i;
        const int offset = RoundEven(WindowOpenCurve[step]);
        // The first step also shows what changed in the frame the shutter starts from (another
        // window, status line, no hover highlight); after it only the board area moves.
        const auto show = [&] {
            DrawShutterStep(*surfaces.back, *surfaces.shutter, offset, phase);
            NoteDrawnOver(surfaces, PopUpWindowArea);
            PresentFrameChanges(host, surfaces);
        };
        if (host.QuitRequested()) return;
        show();
        const bool waited = AwaitStep(host, t, ms, [&] {
            host.PumpEvents();
            if (host.QuitRequested()) return false;
            // A repaint meanwhile composed the whole frame over the step's picture.
            if (surfaces.shown.drawnOver.IsEmpty()) show();
            return true;
        });
        if (!waited) return;
    }
}

// Shrinks the board area's picture to nothing, switches the pop-up window, and grows
// the new picture back. Mouse input is ignored meanwhile.
void SwitchWindow(Session& session, WindowCode window, std::uint32_t ms) {
    FrontState& front = session.front;
    GameState& game = session.game;
    const GamePhaseCode phase = game.phase;
    game.phase = PhaseAnimation;
    ShowSettingsOnControls(front, game.record);   // "Cancel" may have just brought old settings back
    DrawFrameChanges(session.host, session.surfaces, front, game);
    CopyBoardAreaToShutter(session.surfaces);
    RunShutter(session.host, session.surfaces, ShutterPhase::Closing, ms);
    front.activeWindow = window;
    DrawFrameChanges(session.host, session.surfaces, front, game);
    CopyBoardAreaToShutter(session.surfaces);
    RunShutter(session.host, session.surfaces, ShutterPhase::Opening, ms);
    game.phase = phase;
}

}  // namespace

void OpenWindow(Session& session, WindowCode window) {
    PlayEffect(session, SoundAppear);
    SwitchWindow(session, window, 40);
}

void CloseWindow(Session& session) {
    PlayEffect(session, SoundDisappear);
    SwitchWindow(session, MainBar, 50);
}

void ShowSettingsOnControls(FrontState& front, const GameRecord& players) {
    front.Control(SoundWindow, SoundSlot::Music).caption = OnOffCaption(front.sound.musicEnabled);
    front.Control(SoundWindow, SoundSlot::Effects).caption = OnOffCaption(front.sound.soundEnabled);
    front.Control(SettingsWindow, SettingsSlot::XPlayer).caption = PlayerTypeNames[players.xPlayer];
    front.Control(SettingsWindow, SettingsSlot::OPlayer).caption = PlayerTypeNames[players.oPlayer];
}

}  // namespace tumik
