#include "game/window.h"

#include <algorithm>

#include "assets/assets.h"
#include "display/animation.h"
#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/commands.h"
#include "ui/controls.h"
#include "ui/audio.h"
#include "ui/mouse.h"
#include "ui/settings.h"

bool AppActive = false;

namespace {

constexpr std::uint32_t SplashMilliseconds = 300;

// The game flow's view of the window: the real drawing, animations and sound.
class WindowPresentation : public Presentation {
public:
    void InitInterface() override { ::InitInterface(Front()); }
    void InitMusic() override { Audio().Background.Init(); }
    void InitSound() override { Audio().Effects.Load(); }
    void LoadOptions() override { ::LoadOptions(Front(), Game(), Audio().Background); }
    void DrawScene() override { ::DrawScene(DisplayCanvas(), Front(), Game().Position); }
    void PresentScene() override { ::PresentScene(); }
    void PumpEvents() override { GetHost().PumpEvents(); }
    void AnimateNewX(int y, int x) override { ::AnimateNewX(Front(), y, x); }
    void AnimateNewO(int y, int x) override { ::AnimateNewO(Front(), y, x); }
    void ResetMovesListScroll() override { ::ResetMovesListScroll(Front()); }
    void PlaySoundX() override { PlayEffect(Front(), SoundX); }
    void PlaySoundO() override { PlayEffect(Front(), SoundO); }
    void PlayGameEndSound() override {
        if (!Front().Sound.SoundEnabled) return;
        const GameState& game = Game();
        Audio().Effects.PlayGameEnd(EndMark(game), game.MoveList.XPlayer == Human, game.MoveList.OPlayer == Human);
    }
    void ShowMessage(const std::string& text) override { GetHost().MessageBox(text); }
    bool Ending() const override { return GetHost().QuitRequested(); }
};

// The splash shows the title art of the sprite sheet, (0, 236)-(303, 460).
std::unique_ptr<Surface> SplashPicture() {
    const Surface& sheet = SpriteSheetPicture();
    auto picture = std::make_unique<Surface>(303, 224);
    BltFast(*picture, 0, 0, sheet, Rect{0, 236, 303, std::min(460, sheet.Height())}, false);
    return picture;
}

void ShowSplashAndWait() {
    Host& host = GetHost();
    host.ShowSplash(*SplashPicture());
    host.PumpEvents();
    const std::uint32_t t0 = host.GetTickCount();
    // Unsigned difference: a wrap of the tick counter does not end the wait early or never.
    do {
        host.PumpEvents();
    } while (host.GetTickCount() - t0 < SplashMilliseconds);
}

}  // namespace

std::unique_ptr<Presentation> MakeWindowPresentation() { return std::make_unique<WindowPresentation>(); }

void Form_Load() {
    Host& host = GetHost();
    host.SetHandlers(WindowHandlers{
        [](MouseEventKind kind, Point p) {
            switch (kind) {
                case MouseEventKind::Down: Form_MouseDown(p); break;
                case MouseEventKind::Move: Form_MouseMove(p); break;
                case MouseEventKind::Up: Form_MouseUp(p); break;
            }
        },
        [] { Form_Paint(); },
        [] {
            // The desktop's close ends the program the way the "Quit" button does.
            // Changes in an open pop-up window were never confirmed, so they are not kept.
            if (AppActive) {
                DiscardPopUpChanges();
                ExecuteCommand(CommandCode::Quit);
            }
            else GetHost().Quit();
        },
    });
    host.LoadDragCursor(asset_cursor_png, asset_cursor_png_size, asset_cursor_png_hot_x, asset_cursor_png_hot_y);
    host.SetWindowIcon(asset_window_icon_png, asset_window_icon_png_size);
    AppActive = false;
    ShowSplashAndWait();
    if (host.QuitRequested()) return;
    InitDisplay();
    InitGame(Game());
    if (host.QuitRequested()) return;
    AppActive = true;
    DrawScene(DisplayCanvas(), Front(), Game().Position);
    PresentScene();
    host.ShowMain();
    host.HideSplash();
    host.PumpEvents();
    if (Game().MoveList.XPlayer != Human && !host.QuitRequested()) {
        ComputerOpens(Game());
        AwaitHumanMove(Game());
    }
}

void Form_Paint() {
    if (!AppActive) return;
    DrawScene(DisplayCanvas(), Front(), Game().Position);
    PresentScene();
}

void SaveSettingsAtEnd() {
    if (!AppActive) return;
    DiscardPopUpChanges();
    SaveOptions(Front(), Game());
}

int RunMainLoop() {
    Host& host = GetHost();
    while (!host.QuitRequested()) {
        host.WaitEvent();
        host.PumpEvents();
    }
    return 0;
}
