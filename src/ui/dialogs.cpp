#include "ui/dialogs.h"

#include <cstdint>

#include "display/display.h"
#include "display/pop_up_windows.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/audio.h"

namespace {

constexpr int ShutterSteps = 12;

void CopyBoardAreaToShutter(DisplaySurfaces& surfaces) { BltFast(*surfaces.Shutter, 35, 35, *surfaces.Back, BoardArea, false); }

// Steps 1..12 when closing, 12..1 when opening; each shown, redrawn continuously, for
// more than ms milliseconds. Unsigned tick differences survive a wrap of the counter.
void RunShutter(DisplaySurfaces& surfaces, ShutterPhase phase, std::uint32_t ms) {
    Host& host = GetHost();
    std::uint32_t t = host.GetTickCount();
    // The frame the shutter starts from is new as a whole (another window, status line and
    // no hover highlight); after it only the board area moves.
    bool first = true;
    for (int i = 1; i <= ShutterSteps; ++i) {
        const int step = phase == ShutterPhase::Closing ? i : ShutterSteps + 1 - i;
        const int offset = RoundEven(WindowOpenCurve[step]);
        for (;;) {
            if (host.QuitRequested()) return;
            DrawShutterStep(*surfaces.Back, *surfaces.Shutter, offset, phase);
            if (first) PresentScene(*surfaces.Back);
            else PresentSceneParts(*surfaces.Back, {PopUpWindowArea});
            first = false;
            host.PumpEvents();
            const std::uint32_t now = host.GetTickCount();
            if (now - t > ms) {
                t = now;
                break;
            }
        }
    }
}

// Shrinks the board area's picture to nothing, switches the pop-up window, and grows
// the new picture back. Mouse input is ignored meanwhile.
void SwitchWindow(Session& session, WindowCode window, std::uint32_t ms) {
    FrontState& front = session.Front;
    GameState& game = session.Game;
    const GamePhaseCode phase = game.Phase;
    game.Phase = PhaseAnimation;
    ShowSettingsOnControls(front, game.MoveList);   // "Cancel" may have just brought old settings back
    DrawScene(session.Surfaces, front, game);
    CopyBoardAreaToShutter(session.Surfaces);
    RunShutter(session.Surfaces, ShutterPhase::Closing, ms);
    front.ActiveWindow = window;
    DrawScene(session.Surfaces, front, game);
    CopyBoardAreaToShutter(session.Surfaces);
    RunShutter(session.Surfaces, ShutterPhase::Opening, ms);
    game.Phase = phase;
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

void ShowSettingsOnControls(FrontState& front, const c_MoveList& players) {
    front.Control(SoundWindow, SoundSlot::Music).Caption = OnOffCaption(front.Sound.MusicEnabled);
    front.Control(SoundWindow, SoundSlot::Effects).Caption = OnOffCaption(front.Sound.SoundEnabled);
    front.Control(SettingsWindow, SettingsSlot::XPlayer).Caption = PlayerTypeNames[players.XPlayer];
    front.Control(SettingsWindow, SettingsSlot::OPlayer).Caption = PlayerTypeNames[players.OPlayer];
}
