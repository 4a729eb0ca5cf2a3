#include "app/window.h"

#include <cassert>

#include "assets/assets.h"
#include "display/animation.h"
#include "display/controls.h"
#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "ui/audio.h"
#include "ui/commands.h"
#include "ui/keys.h"
#include "ui/mouse.h"
#include "ui/record_dialogs.h"
#include "ui/settings.h"

namespace tumik {

namespace {

constexpr std::uint32_t SplashMilliseconds = 300;

// The game flow's view of the window: the real drawing, animations and sound.
class WindowPresentation : public Presentation {
public:
    explicit WindowPresentation(App& app) : app_(app) {}
    void InitInterface() override { tumik::InitInterface(app_.front); }
    void InitMusic() override { app_.audio.background.Init(app_.audio.device); }
    void InitSound() override {
        LoadSoundEffects(app_.audio.effects, app_.audio.device,
                         LocateProgram(SettingsProgramFolder(app_.front)).soundFolder, *app_.host);
    }
    void LoadSettings() override { tumik::LoadSettings(app_.front, app_.game, app_.audio.background); }
    void DrawScene() override {
        DrawFrameChanges(*app_.host, app_.surfaces, app_.front, app_.game);
    }
    void PresentScene() override { PresentFrameChanges(*app_.host, app_.surfaces); }
    void PumpEvents() override { app_.host->PumpEvents(); }
    // After a move the highlight stays off until the pointer enters another cell.
    void AnimateNewX(const Cell& cell) override {
        app_.front.mouse.highlightHeldOff = true;
        tumik::AnimateNewX(*app_.host, app_.surfaces, app_.front, app_.game, cell);
    }
    void AnimateNewO(const Cell& cell) override {
        app_.front.mouse.highlightHeldOff = true;
        tumik::AnimateNewO(*app_.host, app_.surfaces, app_.front, app_.game, cell);
    }
    void ResetMovesListScroll() override { tumik::ResetMovesListScroll(app_.front, app_.game.record); }
    void PlaySoundX() override { PlayEffect(app_.front, app_.audio.effects, SoundX); }
    void PlaySoundO() override { PlayEffect(app_.front, app_.audio.effects, SoundO); }
    void PlayGameEndSound() override {
        if (!app_.front.sound.soundEnabled) return;
        app_.audio.effects.PlayGameEnd(app_.game.position, app_.game.winLine, app_.game.record);
    }
    void ShowMessage(const std::string& text) override { app_.host->ShowMessage(text); }
    bool Ending() const override { return app_.host->QuitRequested(); }

private:
    App& app_;
};

// The splash shows the title art of the sprite sheet over one black row more, the height
// the splash window has always had.
std::unique_ptr<Surface> SplashPicture() {
    auto picture = std::make_unique<Surface>(sprite::Splash.width, sprite::Splash.height + 1);
    CopyRect(*picture, 0, 0, SpriteSheetPicture(), MakeRect(sprite::Splash), false);
    return picture;
}

void ShowSplashAndWait(Host& host) {
    host.ShowSplash(*SplashPicture());
    host.PumpEvents();
    const std::uint32_t t0 = host.Milliseconds();
    // Unsigned difference: a wrap of the tick counter does not end the wait early or never.
    do {
        host.PumpEvents();
    } while (host.Milliseconds() - t0 < SplashMilliseconds);
}

}  // namespace

App::App(std::unique_ptr<Host> windowHost)
    : host(std::move(windowHost)), presentation(std::make_unique<WindowPresentation>(*this)) {
    assert(host);
    front.programFolder = ProgramFolder();   // read once: it stays where it is while the program runs
}

WindowHandlers MainWindowHandlers(App& app) {
    return WindowHandlers{
        [&app](MouseEventKind kind, Point p) {
            Session session = app.View();
            switch (kind) {
                case MouseEventKind::Down: OnMouseDown(session, p); break;
                case MouseEventKind::Move: OnMouseMove(session, p); break;
                case MouseEventKind::Up: OnMouseUp(session, p); break;
            }
        },
        [&app] { OnPaint(app); },
        [&app] {
            // The desktop's close ends the program the way the "Quit" button does.
            // Changes in an open pop-up window were never confirmed, so they are not kept.
            if (app.active) {
                Session session = app.View();
                DiscardPopUpChanges(session);
                ExecuteCommand(session, CommandCode::Quit);
            }
            else app.host->Quit();
        },
        [&app](KeyStroke key) {
            Session session = app.View();
            OnKeyDown(session, key);
        },
        [&app](Point p, int notches) {
            Session session = app.View();
            OnMouseWheel(session, p, notches);
        },
        [&app](Point p) { return app.active && StartsWindowDrag(app.front, app.game, p); },
    };
}

void LoadMainWindow(App& app, const std::optional<std::string>& record) {
    Host& host = *app.host;
    host.SetHandlers(MainWindowHandlers(app));
    host.LoadDragCursor(DragCursorPng, DragCursorPngSize, DragCursorHotX, DragCursorHotY);
    host.SetWindowIcon(WindowIconPng, WindowIconPngSize);
    app.active = false;
    ShowSplashAndWait(host);
    if (host.QuitRequested()) return;
    InitDisplay(app.surfaces, host.MakeFrameSurface(WindowWidth, WindowHeight));
    InitGame(app.View().Flow());
    if (host.QuitRequested()) return;
    app.active = true;
    OnPaint(app);
    host.ShowMain();
    host.HideSplash();
    host.PumpEvents();
    if (record && !host.QuitRequested() && OpenGameRecord(app.View().Flow(), *record)) return;
    if (app.game.record.xPlayer != Human && !host.QuitRequested()) {
        const Session session = app.View();
        ComputerOpens(session.Flow());
        AwaitHumanMove(session.Flow());
    }
}

void OnPaint(App& app) {
    if (!app.active) return;
    // A repaint shows the highlight under the pointer whenever it can show.
    app.front.mouse.highlightHeldOff = false;
    RepaintFrame(*app.host, app.surfaces, app.front, app.game);
}

void SaveSettingsAtEnd(App& app) {
    if (!app.active) return;
    Session session = app.View();
    DiscardPopUpChanges(session);
    SaveSettings(app.front, app.game);
}

int RunMainLoop(Host& host) {
    while (!host.QuitRequested()) {
        host.WaitEvent();
        host.PumpEvents();
    }
    return 0;
}

}  // namespace tumik
