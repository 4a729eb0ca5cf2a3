/*
 * Tests the HeadlessHost that stands in for a real window, so that other code can run without a
 * screen. Events are queued first and reach the handlers only when PumpEvents runs, in the order
 * they were queued whatever their kind, until the queue is empty or the program quits. Questions
 * and dialogs take their answers from prepared queues, and what the program shows, asks or
 * presents is kept in public fields for the test to read. The last tests cover the conversion
 * between screen and frame points, and the program's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ink.h"
#include "platform/headless_host.h"

namespace tumik {

namespace {

TEST(Headless, PumpHandsQueuedMouseEventsInOrderAndMovesTheCursor) {
    HeadlessHost host;
    host.window = {200, 50};
    std::vector<std::pair<MouseEventKind, Point>> seen;
    // Read inside the handler, to show that the pointer has already moved when the event arrives.
    std::vector<Point> cursors;
    WindowHandlers handlers;
    handlers.mouse = [&](MouseEventKind k, Point p) {
        seen.emplace_back(k, p);
        cursors.push_back(host.PointerPosition());
        // A handler may queue more; the same pump hands it over.
        if (k == MouseEventKind::Down) host.QueueMouse(MouseEventKind::Up, {p.x + 1, p.y});
    };
    host.SetHandlers(handlers);
    host.QueueMouse(MouseEventKind::Move, {10, 20});
    host.QueueMouse(MouseEventKind::Down, {30, 40});
    host.PumpEvents();
    // Two events were queued and the Down handler added the third, which the same call delivered.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, MouseEventKind::Move);
    EXPECT_EQ(seen[1].first, MouseEventKind::Down);
    EXPECT_EQ(seen[2].first, MouseEventKind::Up);
    EXPECT_EQ(seen[2].second.x, 31);
    // Event points are relative to the window and the pointer is on the screen: 200 + 10 = 210
    // across and 50 + 20 = 70 down.
    EXPECT_EQ(cursors[0].x, 210);
    EXPECT_EQ(cursors[0].y, 70);
    EXPECT_EQ(host.pumpCount, 1);
    EXPECT_EQ(host.QueuedEvents(), 0u);
    // A pump with nothing waiting calls no handler but still counts.
    host.PumpEvents();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(host.pumpCount, 2);
}

TEST(Headless, PumpHandsWheelTurnsInTurnWithTheOtherMouseEvents) {
    HeadlessHost host;
    host.window = {200, 50};
    std::vector<std::string> seen;
    WindowHandlers handlers;
    handlers.mouse = [&](MouseEventKind, Point p) { seen.push_back("mouse " + std::to_string(p.x)); };
    handlers.wheel = [&](Point p, int notches) {
        seen.push_back("wheel " + std::to_string(p.x) + " " + std::to_string(notches));
        EXPECT_EQ(host.PointerPosition().x, 200 + p.x);
    };
    host.SetHandlers(handlers);
    host.QueueMouse(MouseEventKind::Move, {10, 20});
    // The sign of the notches must reach the handler unchanged, as it tells the direction of the
    // turn.
    host.QueueWheel({30, 40}, -3);
    host.QueueMouse(MouseEventKind::Down, {50, 60});
    host.QueueWheel({70, 80}, 1);
    host.PumpEvents();
    // Delivering all mouse events before the wheel turns would give a different list, so this
    // proves one common order.
    EXPECT_EQ(seen, (std::vector<std::string>{"mouse 10", "wheel 30 -3", "mouse 50", "wheel 70 1"}));
    EXPECT_EQ(host.QueuedEvents(), 0u);
}

// As on the real window, nothing is handed over once the program quits, not even the rest of
// the events waiting in the same pump.
TEST(Headless, PumpHandsQueuedKeysInTurnWithTheMouseEvents) {
    HeadlessHost host;
    std::vector<std::string> seen;
    WindowHandlers handlers;
    handlers.mouse = [&](MouseEventKind, Point p) { seen.push_back("mouse " + std::to_string(p.x)); };
    handlers.key = [&](KeyStroke key) {
        seen.push_back("key " + std::to_string(static_cast<int>(key.key)));
        // A handler may queue more; the same pump hands it over.
        if (key.key == GameKey::Enter) host.QueueKey(KeyStroke{GameKey::Tab, KeyNoModifier});
    };
    host.SetHandlers(handlers);
    host.QueueKey(KeyStroke{GameKey::Left, KeyNoModifier});
    host.QueueMouse(MouseEventKind::Move, {1, 1});
    host.QueueMouse(MouseEventKind::Move, {2, 2});
    host.QueueKey(KeyStroke{GameKey::Enter, KeyNoModifier});
    host.QueueMouse(MouseEventKind::Move, {3, 3});
    host.PumpEvents();
    const auto key = [](GameKey k) { return "key " + std::to_string(static_cast<int>(k)); };
    // Tab comes last although Enter queued it, because the move to (3, 3) was already waiting by
    // then.
    EXPECT_EQ(seen, (std::vector<std::string>{key(GameKey::Left), "mouse 1", "mouse 2", key(GameKey::Enter),
                                              "mouse 3", key(GameKey::Tab)}));
    EXPECT_EQ(host.QueuedEvents(), 0u);
}

TEST(Headless, PumpHandsNothingAfterQuit) {
    HeadlessHost host;
    int seen = 0;
    WindowHandlers handlers;
    handlers.mouse = [&](MouseEventKind, Point) { ++seen; };
    handlers.key = [&](KeyStroke key) {
        ++seen;
        if (key.key == GameKey::Q) host.Quit();
    };
    host.SetHandlers(handlers);
    host.QueueMouse(MouseEventKind::Move, {10, 20});
    host.QueueKey(KeyStroke{GameKey::Q, KeyCtrl});
    host.QueueMouse(MouseEventKind::Down, {30, 40});
    host.QueueKey(KeyStroke{GameKey::Enter});
    host.PumpEvents();
    // The move and the Q key are delivered. Q quits from inside its handler, so the pump must
    // check again before each further event.
    EXPECT_EQ(seen, 2);
    // Pumping again does not bring out the two events left behind.
    host.PumpEvents();
    EXPECT_EQ(seen, 2);
}

// A quit leaves events waiting; once cleared, the next ones come in the order they were queued.
TEST(Headless, ClearedQueuesStartAfreshAfterAQuit) {
    HeadlessHost host;
    std::vector<std::string> seen;
    WindowHandlers handlers;
    handlers.mouse = [&](MouseEventKind, Point p) { seen.push_back("mouse " + std::to_string(p.x)); };
    handlers.key = [&](KeyStroke key) {
        seen.push_back(key.key == GameKey::Q ? "quit" : "key");
        if (key.key == GameKey::Q) host.Quit();
    };
    host.SetHandlers(handlers);
    const auto queueMouseKeyMouse = [&](GameKey key) {
        host.QueueMouse(MouseEventKind::Move, {1, 1});
        host.QueueKey(KeyStroke{key, KeyCtrl});
        host.QueueMouse(MouseEventKind::Move, {2, 2});
    };
    // The first move and the key are delivered, and the second move is left waiting behind the
    // quit.
    queueMouseKeyMouse(GameKey::Q);
    host.PumpEvents();
    EXPECT_EQ(host.QueuedEvents(), 1u);
    // Takes the clock past its start, so that the last check can show ClearQueues setting it back.
    host.Milliseconds();
    host.ClearQueues();
    // The quit is cleared separately from the queues; as long as it stands, a pump hands nothing
    // over.
    host.quitCalled = false;
    seen.clear();
    queueMouseKeyMouse(GameKey::Enter);
    host.PumpEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"mouse 1", "key", "mouse 2"}));
    EXPECT_EQ(host.Milliseconds(), HeadlessHost::StartTime);
}

TEST(Headless, ClockAdvancesByItsStepAndWrapsAround) {
    HeadlessHost host;
    // Six below the wrap: the first read returns this value, and adding 10 then gives 4 in 32
    // bits. Unsigned subtraction still gives the true 10, so code that measures time by
    // differences survives the wrap.
    host.now = 0xFFFFFFFAu;
    host.tickStep = 10;
    const std::uint32_t t0 = host.Milliseconds();
    const std::uint32_t t1 = host.Milliseconds();
    EXPECT_EQ(t0, 0xFFFFFFFAu);
    EXPECT_EQ(t1, 4u);
    EXPECT_EQ(t1 - t0, 10u);
}

TEST(Headless, AnswersComeFromTheQueuesThenDefaultToNoAndCancel) {
    HeadlessHost host;
    host.yesNoAnswers = {MessageAnswer::Yes};
    EXPECT_EQ(host.AskYesNo("Save?"), MessageAnswer::Yes);
    // The single prepared answer is used up, so the default No applies. The question is recorded
    // either way.
    EXPECT_EQ(host.AskYesNo("Really?"), MessageAnswer::No);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Save?", "Really?"}));

    // The nullopt here is a prepared cancel. The third call below finds the queue empty and gets
    // the same result by default.
    host.dialogAnswers = {std::string("/tmp/a.mlf"), std::nullopt};
    FileDialogRequest r;
    r.save = true;
    r.title = "Save game";
    EXPECT_EQ(host.FileDialog(r), std::optional<std::string>("/tmp/a.mlf"));
    r.title = "Open game";
    EXPECT_EQ(host.FileDialog(r), std::nullopt);
    EXPECT_EQ(host.FileDialog(r), std::nullopt);
    ASSERT_EQ(host.dialogs.size(), 3u);
    // The request object was changed after the first call, so the old title shows that a copy was
    // stored.
    EXPECT_EQ(host.dialogs[0].title, "Save game");
    EXPECT_TRUE(host.dialogs[0].save);

    host.ShowMessage("Can't create or write this file");
    host.Beep();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Can't create or write this file"});
    EXPECT_EQ(host.beeps, 1);
}

TEST(Headless, PresentKeepsACopyAndNothingWhileMinimised) {
    HeadlessHost host;
    Surface back(6, 4);
    back.SetPixel(5, 3, Rgb(1, 2, 3));
    host.Present(back);
    // Changing the surface after presenting it must not reach the stored frame, as the program
    // goes on drawing into the same one.
    back.SetPixel(5, 3, Rgb(9, 9, 9));
    ASSERT_TRUE(host.lastFrame);
    EXPECT_EQ(host.lastFrame->GetPixel(5, 3), Rgb(1, 2, 3));
    EXPECT_EQ(host.presentCount, 1);
    // While minimised, Present neither counts nor replaces the last frame.
    host.Minimize();
    host.Present(back);
    EXPECT_EQ(host.presentCount, 1);
    EXPECT_EQ(host.lastFrame->GetPixel(5, 3), Rgb(1, 2, 3));
}

TEST(Headless, WindowMovesByTheOffset) {
    HeadlessHost host;
    host.window = {100, 100};
    host.MoveWindowBy(-30, 12);
    EXPECT_EQ(host.WindowPosition().x, 70);
    EXPECT_EQ(host.WindowPosition().y, 112);
}

TEST(Headless, PresentRectsCopiesOnlyThoseRectsAndRecordsThem) {
    HeadlessHost host;
    Surface back(6, 4);
    // Blue is 1 throughout, so no pixel is 0, not even at (0, 0), and a pixel that was not copied
    // can be told from one that was.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) back.SetPixel(x, y, Rgb(10 * x, 10 * y, 1));
    // Right and bottom edges are excluded: the first covers columns 1 and 2 of rows 0 and 1, the
    // second the single pixel (5, 3).
    const std::vector<Rect> rects{{1, 0, 3, 2}, {5, 3, 6, 4}};
    host.PresentRects(back, rects);
    ASSERT_TRUE(host.lastFrame);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = (x >= 1 && x < 3 && y < 2) || (x == 5 && y == 3);
            // No frame was presented before, so everything outside the rectangles is still 0.
            EXPECT_EQ(host.lastFrame->GetPixel(x, y), inside ? back.GetPixel(x, y) : 0u) << x << "," << y;
        }
    // Each call adds one entry holding its whole list of rectangles.
    ASSERT_EQ(host.presentedRects.size(), 1u);
    ASSERT_EQ(host.presentedRects[0].size(), 2u);
    EXPECT_EQ(host.presentedRects[0][1].left, 5);
    EXPECT_EQ(host.presentCount, 1);
    host.Minimize();
    host.PresentRects(back, rects);
    EXPECT_EQ(host.presentedRects.size(), 1u);
}

TEST(Headless, MessagesKeepTheirIconAndTheShortFormWarns) {
    HeadlessHost host;
    host.ShowMessage("Error in file header");
    host.ShowMessage("Saved", MessageIcon::Information);
    EXPECT_EQ(host.messageIcons, (std::vector<MessageIcon>{MessageIcon::Warning, MessageIcon::Information}));
}

// At factor 2 each frame pixel is a 2 by 2 square of the screen, also left of and above
// the window, where a dragging pointer may be.
TEST(Host, ScreenAndFramePointsFollowTheScaleFactor) {
    HeadlessHost host;
    host.window = {100, 50};
    host.scale = 2;
    struct Case {
        Point screen, frame;
    };
    // The division has to round down, not towards zero: 99 - 100 = -1 gives -1, and 97 - 100 = -3
    // gives -2. Rounding towards zero would put 99 in column 0, inside the window.
    for (const Case& c : {Case{{100, 50}, {0, 0}}, Case{{101, 51}, {0, 0}}, Case{{102, 53}, {1, 1}},
                          Case{{99, 49}, {-1, -1}}, Case{{98, 48}, {-1, -1}}, Case{{97, 50}, {-2, 0}}}) {
        const Point frame = host.FramePointAt(c.screen);
        EXPECT_EQ(frame.x, c.frame.x) << c.screen.x;
        EXPECT_EQ(frame.y, c.frame.y) << c.screen.y;
    }
    const Point screen = host.ScreenPointAt(Point{10, 20});
    // The result lies half a factor into the pixel's square, not at its corner: 100 + 10 * 2 + 1 =
    // 121 and 50 + 20 * 2 + 1 = 91.
    EXPECT_EQ(screen.x, 121);
    EXPECT_EQ(screen.y, 91);
    host.scale = 1;
    // At factor 1 the half rounds down to 0, so the point is just 100 + 10.
    EXPECT_EQ(host.ScreenPointAt(Point{10, 20}).x, 110);
    EXPECT_EQ(host.FramePointAt(Point{99, 49}).y, -1);
}

TEST(Host, ProgramFolderHoldsTheRunningProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // Callers add the slash themselves, as the next line does.
    EXPECT_NE(folder.back(), '/');
    // The running program is this test, so the check depends on its file being called
    // tests_platform.
    EXPECT_TRUE(std::filesystem::exists(folder + "/tests_platform"));
}

}  // namespace

}  // namespace tumik
