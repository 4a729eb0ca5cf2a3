// The front end on the headless host: real drawing, real handlers, scripted clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "ai/movegen.h"
#include "display/display.h"
#include "display/scene.h"
#include "game/game.h"
#include "game/window.h"
#include "platform/headless_host.h"
#include "ui/commands.h"
#include "ui/controls.h"
#include "ui/info.h"
#include "ui/mouse.h"
#include "ui/record_dialogs.h"
#include "ui/settings.h"

// The middle of a board cell.
inline Point CellPoint(int row, int column) { return Point{35 + 25 * (column - 1) + 12, 35 + 25 * (row - 1) + 12}; }

// Lets a test look at every presented frame and act inside every PumpEvents.
class ProbeHost : public HeadlessHost {
public:
    std::function<void()> OnPresent, OnPump;
    void Present(const Surface& back) override {
        HeadlessHost::Present(back);
        if (OnPresent) OnPresent();
    }
    void PumpEvents() override {
        if (OnPump) OnPump();
        HeadlessHost::PumpEvents();
    }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<ProbeHost>();
        host = owned.get();
        SetHost(std::move(owned));
        host->SetHandlers(WindowHandlers{[](MouseEventKind kind, Point p) {
                                             if (kind == MouseEventKind::Down) Form_MouseDown(p);
                                             if (kind == MouseEventKind::Move) Form_MouseMove(p);
                                             if (kind == MouseEventKind::Up) Form_MouseUp(p);
                                         },
                                         [] {}, [] {}});
        presentation = MakeWindowPresentation();
        SetPresentation(presentation.get());
        folder = std::filesystem::temp_directory_path() /
                 ("tumik_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);

        InitDisplay();
        ResetGame(Game());
        InitAITables();
        InitInterface(Front());
        Front().ProgramFolder = folder.string();
        AppActive = true;
        host->TickStep = 100;   // every animation step lasts one frame
    }
    void TearDown() override {
        SetPresentation(nullptr);
        std::filesystem::remove_all(folder);
    }

    // The pointer on the screen follows the events, as on a real desktop.
    void PointAt(Point p) { host->Cursor = Point{host->Window.x + p.x, host->Window.y + p.y}; }
    void Press(Point p) { PointAt(p), Form_MouseDown(p); }
    void MoveTo(Point p) { PointAt(p), Form_MouseMove(p); }
    void Release(Point p) { PointAt(p), Form_MouseUp(p); }
    void Click(Point p) { Press(p), Release(p); }

    static Point ControlPoint(int window, int slot) {
        const Rect& r = Front().Controls[window][slot].Screen;
        return Point{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static int Marks(int value) {
        int n = 0;
        for (int y = 1; y <= 15; ++y)
            for (int x = 1; x <= 15; ++x) n += Game().Position.Field(y, x) == value;
        return n;
    }

    ProbeHost* host = nullptr;
    std::unique_ptr<Presentation> presentation;
    std::filesystem::path folder;
};
