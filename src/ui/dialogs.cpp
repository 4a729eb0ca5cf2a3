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

void CopyBoardAreaToShutter() { BltFast(ShutterSurface(), 35, 35, BackSurface(), BoardArea, false); }

// Steps 1..12 when closing, 12..1 when opening; each shown, redrawn continuously, for
// more than ms milliseconds. Unsigned tick differences survive a wrap of the counter.
void RunShutter(int phase, std::uint32_t ms) {
    Host& host = GetHost();
    std::uint32_t t = host.GetTickCount();
    for (int i = 1; i <= ShutterSteps; ++i) {
        const int step = phase == ShutterClosing ? i : ShutterSteps + 1 - i;
        const int offset = RoundEven(WindowOpenCurve[step]);
        for (;;) {
            if (host.QuitRequested()) return;
            DrawShutterStep(BackSurface(), ShutterSurface(), offset, phase);
            PresentScene();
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
void SwitchWindow(WindowCode window, std::uint32_t ms) {
    FrontState& front = Front();
    const GamePhaseCode phase = Game().Phase;
    Game().Phase = PhaseAnimation;
    ShowSettingsOnControls(front);   // "Cancel" may have just brought old settings back
    DrawScene(DisplayCanvas(), front, Game().Position);
    CopyBoardAreaToShutter();
    RunShutter(ShutterClosing, ms);
    front.ActiveWindow = window;
    DrawScene(DisplayCanvas(), front, Game().Position);
    CopyBoardAreaToShutter();
    RunShutter(ShutterOpening, ms);
    Game().Phase = phase;
}

}  // namespace

void OpenWindow(WindowCode window) {
    PlayEffect(Front(), SoundAppear);
    SwitchWindow(window, 40);
}

void CloseWindow() {
    PlayEffect(Front(), SoundDisappear);
    SwitchWindow(MainBar, 50);
}

void ShowSettingsOnControls(FrontState& front) {
    front.Control(SoundWindow, SoundSlot::Music).Caption = OnOffCaption(front.Sound.MusicEnabled);
    front.Control(SoundWindow, SoundSlot::Effects).Caption = OnOffCaption(front.Sound.SoundEnabled);
    front.Control(SettingsWindow, SettingsSlot::XPlayer).Caption = PlayerTypeNames[Game().MoveList.XPlayer];
    front.Control(SettingsWindow, SettingsSlot::OPlayer).Caption = PlayerTypeNames[Game().MoveList.OPlayer];
}
