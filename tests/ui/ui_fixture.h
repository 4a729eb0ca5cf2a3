// The front end on the headless host: real drawing, real handlers, scripted clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/points.h"
#include "support/scratch.h"
#include "ai/movegen.h"
#include "display/board_geometry.h"
#include "display/controls.h"
#include "display/display.h"
#include "display/help_text.h"
#include "display/scene.h"
#include "display/status.h"
#include "game/game.h"
#include "app/window.h"
#include "platform/headless_host.h"
#include "ui/commands.h"
#include "ui/mouse.h"
#include "ui/record_dialogs.h"
#include "ui/settings.h"

namespace tumik {

// Lets a test look at every presented frame, whole or in parts, and act inside every PumpEvents.
class ProbeHost : public HeadlessHost {
public:
    std::function<void()> OnPresent, OnPump;
    void Present(const Surface& back) override {
        HeadlessHost::Present(back);
        if (OnPresent) OnPresent();
    }
    void PresentRects(const Surface& back, const std::vector<Rect>& rects) override {
        HeadlessHost::PresentRects(back, rects);
        if (OnPresent) OnPresent();
    }
    void PumpEvents() override {
        if (OnPump) OnPump();
        HeadlessHost::PumpEvents();
    }
};

// The app on a host of the given kind, which the test reaches as host.
template <class HostType>
class UiTestOn : public ::testing::Test {
protected:
    void SetUp() override {
        host->SetHandlers(MainWindowHandlers(app));
        folder = MakeScratchFolder("tumik_ui_");

        InitDisplay(app.surfaces);
        ResetGame(app.game);
        InitAITables();
        InitInterface(app.front);
        app.front.programFolder = folder.string();
        app.active = true;
        host->tickStep = 100;   // every animation step lasts one frame
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The pointer on the screen follows the events, as on a real desktop.
    void PointAt(Point p) { host->cursor = Point{host->window.x + p.x, host->window.y + p.y}; }
    void Press(Point p) { PointAt(p), OnMouseDown(session, p); }
    void MoveTo(Point p) { PointAt(p), OnMouseMove(session, p); }
    void Release(Point p) { PointAt(p), OnMouseUp(session, p); }
    void Click(Point p) { Press(p), Release(p); }
    void Turn(Point p, int notches) { PointAt(p), OnMouseWheel(session, p, notches); }
    // Through the host, as the window hands keys over.
    void Press(GameKey key, unsigned modifiers = KeyNoModifier) {
        host->QueueKey(KeyStroke{key, modifiers});
        host->PumpEvents();
    }
    // The status line, the pointer at the window's corner.
    std::string Status() const { return StatusText(front, game, Point{0, 0}); }

    Point ControlPoint(int window, int slot) const { return tumik::ControlPoint(front, window, slot); }
    int Marks(int value) const {
        int n = 0;
        for (int y = 1; y <= 15; ++y)
            for (int x = 1; x <= 15; ++x) n += game.position.Field({x, y}) == value;
        return n;
    }

    // A fresh app for every test: its game, screen state and surfaces, as the window owns them.
    App app{std::make_unique<HostType>()};
    HostType* const host = static_cast<HostType*>(app.host.get());
    Session session = app.View();
    GameState& game = app.game;
    FrontState& front = app.front;
    DisplaySurfaces& surfaces = app.surfaces;
    Presentation& presentation = *app.presentation;
    const GameFlow flow = session.Flow();
    std::filesystem::path folder;
};

using UiTest = UiTestOn<ProbeHost>;

}  // namespace tumik
