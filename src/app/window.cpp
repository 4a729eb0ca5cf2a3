#include "app/window.h"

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
#include "ui/keys.h"
#include "ui/mouse.h"
#include "ui/settings.h"

namespace {

constexpr std::uint32_t SplashMilliseconds = 300;

// The game flow's view of the window: the real drawing, animations and sound.
class WindowPresentation : public Presentation {
public:
    explicit WindowPresentation(App& app) : app_(app) {}
    void InitInterface() override { ::InitInterface(app_.Front); }
    void InitMusic() override { app_.Audio.Background.Init(); }
    void InitSound() override { app_.Audio.Effects.Load(); }
    void LoadOptions() override { ::LoadOptions(app_.Front, app_.Game, app_.Audio.Background); }
    void DrawScene() override { ::DrawScene(app_.Surfaces, app_.Front, app_.Game); }
    void PresentScene() override { ::PresentScene(*app_.Surfaces.Back); }
    void PresentStatus() override { PresentSceneParts(*app_.Surfaces.Back, {StatusLineArea}); }
    void PumpEvents() override { GetHost().PumpEvents(); }
    void AnimateNewX(const c_Turn& cell) override { ::AnimateNewX(app_.Surfaces, app_.Front, app_.Game, cell); }
    void AnimateNewO(const c_Turn& cell) override { ::AnimateNewO(app_.Surfaces, app_.Front, app_.Game, cell); }
    void ResetMovesListScroll() override { ::ResetMovesListScroll(app_.Front, app_.Game.MoveList); }
    void PlaySoundX() override { PlayEffect(app_.Front, app_.Audio.Effects, SoundX); }
    void PlaySoundO() override { PlayEffect(app_.Front, app_.Audio.Effects, SoundO); }
    void PlayGameEndSound() override {
        if (!app_.Front.Sound.SoundEnabled) return;
        app_.Audio.Effects.PlayGameEnd(app_.Game.Position, app_.Game.WinLine, app_.Game.MoveList);
    }
    void ShowMessage(const std::string& text) override { GetHost().MessageBox(text); }
    bool Ending() const override { return GetHost().QuitRequested(); }

private:
    App& app_;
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

std::unique_ptr<Presentation> MakeWindowPresentation(App& app) { return std::make_unique<WindowPresentation>(app); }

void Form_Load(App& app) {
    Host& host = GetHost();
    host.SetHandlers(WindowHandlers{
        [&app](MouseEventKind kind, Point p) {
            Session session = app.View();
            switch (kind) {
                case MouseEventKind::Down: Form_MouseDown(session, p); break;
                case MouseEventKind::Move: Form_MouseMove(session, p); break;
                case MouseEventKind::Up: Form_MouseUp(session, p); break;
            }
        },
        [&app] { Form_Paint(app); },
        [&app] {
            // The desktop's close ends the program the way the "Quit" button does.
            // Changes in an open pop-up window were never confirmed, so they are not kept.
            if (app.Active) {
                Session session = app.View();
                DiscardPopUpChanges(session);
                ExecuteCommand(session, CommandCode::Quit);
            }
            else GetHost().Quit();
        },
        [&app](KeyStroke key) {
            Session session = app.View();
            Form_KeyDown(session, key);
        },
    });
    host.LoadDragCursor(asset_cursor_png, asset_cursor_png_size, asset_cursor_png_hot_x, asset_cursor_png_hot_y);
    host.SetWindowIcon(asset_window_icon_png, asset_window_icon_png_size);
    app.Active = false;
    ShowSplashAndWait();
    if (host.QuitRequested()) return;
    InitDisplay(app.Surfaces);
    InitGame(app.Game);
    if (host.QuitRequested()) return;
    app.Active = true;
    Form_Paint(app);
    host.ShowMain();
    host.HideSplash();
    host.PumpEvents();
    if (app.Game.MoveList.XPlayer != Human && !host.QuitRequested()) {
        ComputerOpens(app.Game);
        AwaitHumanMove(app.Game);
    }
}

void Form_Paint(App& app) {
    if (!app.Active) return;
    DrawScene(app.Surfaces, app.Front, app.Game);
    PresentScene(*app.Surfaces.Back);
}

void SaveSettingsAtEnd(App& app) {
    if (!app.Active) return;
    Session session = app.View();
    DiscardPopUpChanges(session);
    SaveOptions(app.Front, app.Game);
}

int RunMainLoop() {
    Host& host = GetHost();
    while (!host.QuitRequested()) {
        host.WaitEvent();
        host.PumpEvents();
    }
    return 0;
}
