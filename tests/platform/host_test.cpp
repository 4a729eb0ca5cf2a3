#include <gtest/gtest.h>

#include <filesystem>

#include "ink.h"
#include "platform/headless_host.h"

namespace {

TEST(Headless, IsTheHostWhenNoneWasChosen) { EXPECT_NE(dynamic_cast<HeadlessHost*>(&GetHost()), nullptr); }

TEST(Headless, PumpHandsQueuedMouseEventsInOrderAndMovesTheCursor) {
    HeadlessHost host;
    host.Window = {200, 50};
    std::vector<std::pair<MouseEventKind, Point>> seen;
    std::vector<Point> cursors;
    WindowHandlers handlers;
    handlers.Mouse = [&](MouseEventKind k, Point p) {
        seen.emplace_back(k, p);
        cursors.push_back(host.GetCursorPos());
        // A handler may queue more; the same pump hands it over.
        if (k == MouseEventKind::Down) host.QueueMouse(MouseEventKind::Up, {p.x + 1, p.y});
    };
    host.SetHandlers(handlers);
    host.QueueMouse(MouseEventKind::Move, {10, 20});
    host.QueueMouse(MouseEventKind::Down, {30, 40});
    host.PumpEvents();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, MouseEventKind::Move);
    EXPECT_EQ(seen[1].first, MouseEventKind::Down);
    EXPECT_EQ(seen[2].first, MouseEventKind::Up);
    EXPECT_EQ(seen[2].second.x, 31);
    EXPECT_EQ(cursors[0].x, 210);
    EXPECT_EQ(cursors[0].y, 70);
    EXPECT_EQ(host.PumpCount, 1);
    EXPECT_TRUE(host.Events.empty());
    host.PumpEvents();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(host.PumpCount, 2);
}

TEST(Headless, ClockAdvancesByItsStepAndWrapsAround) {
    HeadlessHost host;
    host.Now = 0xFFFFFFFAu;
    host.TickStep = 10;
    const std::uint32_t t0 = host.GetTickCount();
    const std::uint32_t t1 = host.GetTickCount();
    EXPECT_EQ(t0, 0xFFFFFFFAu);
    EXPECT_EQ(t1, 4u);
    EXPECT_EQ(t1 - t0, 10u);
}

TEST(Headless, AnswersComeFromTheQueuesThenDefaultToNoAndCancel) {
    HeadlessHost host;
    host.YesNoAnswers = {MessageAnswer::Yes};
    EXPECT_EQ(host.AskYesNo("Save?"), MessageAnswer::Yes);
    EXPECT_EQ(host.AskYesNo("Really?"), MessageAnswer::No);
    EXPECT_EQ(host.Questions, (std::vector<std::string>{"Save?", "Really?"}));

    host.DialogAnswers = {std::string("/tmp/a.mlf"), std::nullopt};
    FileDialogRequest r;
    r.Save = true;
    r.Title = "Save game";
    EXPECT_EQ(host.FileDialog(r), std::optional<std::string>("/tmp/a.mlf"));
    r.Title = "Open game";
    EXPECT_EQ(host.FileDialog(r), std::nullopt);
    EXPECT_EQ(host.FileDialog(r), std::nullopt);
    ASSERT_EQ(host.Dialogs.size(), 3u);
    EXPECT_EQ(host.Dialogs[0].Title, "Save game");
    EXPECT_TRUE(host.Dialogs[0].Save);

    host.MessageBox("Can't create or write this file");
    host.Beep();
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Can't create or write this file"});
    EXPECT_EQ(host.Beeps, 1);
}

TEST(Headless, PresentKeepsACopyAndNothingWhileMinimised) {
    HeadlessHost host;
    Surface back(6, 4);
    back.SetPixel(5, 3, RGB(1, 2, 3));
    host.Present(back);
    back.SetPixel(5, 3, RGB(9, 9, 9));
    ASSERT_TRUE(host.LastFrame);
    EXPECT_EQ(host.LastFrame->GetPixel(5, 3), RGB(1, 2, 3));
    EXPECT_EQ(host.PresentCount, 1);
    host.Minimize();
    host.Present(back);
    EXPECT_EQ(host.PresentCount, 1);
    EXPECT_EQ(host.LastFrame->GetPixel(5, 3), RGB(1, 2, 3));
}

TEST(Headless, WindowMovesByTheOffset) {
    HeadlessHost host;
    host.Window = {100, 100};
    host.MoveWindowBy(-30, 12);
    EXPECT_EQ(host.WindowPosition().x, 70);
    EXPECT_EQ(host.WindowPosition().y, 112);
}

TEST(Host, ProgramFolderHoldsTheRunningProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(folder + "/tests_platform"));
}

}  // namespace
