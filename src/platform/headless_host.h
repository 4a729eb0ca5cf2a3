// The back end of the tests: no window at all. Time is scripted, presents, beeps,
// messages and dialogs are recorded, and answers come from queues the test fills.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "platform/host.h"

class HeadlessHost : public Host {
public:
    bool CreateMainWindow(int width, int height, std::string& error) override;
    void ShowSplash(const Surface& picture) override;
    void HideSplash() override;
    void ShowMain() override;
    void Present(const Surface& back) override;
    void PresentRects(const Surface& back, const std::vector<Rect>& rects) override;
    int ScaleFactor() const override { return Scale; }
    bool IsMinimized() const override { return Minimized; }
    void Minimize() override { Minimized = true; }
    Point WindowPosition() const override { return Window; }
    void MoveWindowBy(int dx, int dy) override;
    Point GetCursorPos() const override { return Cursor; }
    void LoadDragCursor(const std::uint8_t* png, std::size_t size, int, int) override {
        DragCursorLoaded = png != nullptr && size > 0;
    }
    void SetWindowIcon(const std::uint8_t*, std::size_t) override {}   // no desktop to show it
    void SetDragCursor(bool drag) override { DragCursorShown = drag; }
    void CaptureMouse(bool capture) override { Captured = capture; }
    void PumpEvents() override;
    void WaitEvent() override {}
    std::uint32_t GetTickCount() override;
    void Beep() override { ++Beeps; }
    using Host::MessageBox;
    void MessageBox(const std::string& text, MessageIcon icon) override {
        Messages.push_back(text);
        MessageIcons.push_back(icon);
    }
    MessageAnswer AskYesNo(const std::string& text) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    void Quit() override { QuitCalled = true; }
    bool QuitRequested() const override { return QuitCalled; }

    // A mouse event handed to the handlers by the next PumpEvents; also moves Cursor
    // to the event's screen position.
    void QueueMouse(MouseEventKind kind, Point windowPoint);
    // A key handed to the handlers by the next PumpEvents, in turn with the mouse events.
    void QueueKey(KeyStroke key);

    // Every GetTickCount advances the clock by TickStep milliseconds.
    std::uint32_t Now = 1000;
    std::uint32_t TickStep = 1;

    Point Window{100, 100};
    Point Cursor{0, 0};
    bool Minimized = false;
    bool MainShown = false;
    bool SplashShown = false;
    bool DragCursorShown = false;
    bool DragCursorLoaded = false;
    bool Captured = false;
    bool QuitCalled = false;
    int Width = 0, Height = 0;
    int Scale = 1;

    int PresentCount = 0;   // full presents and partial ones
    std::vector<std::vector<Rect>> PresentedRects;   // the rectangles of each partial present
    int PumpCount = 0;
    int Beeps = 0;
    std::unique_ptr<Surface> LastFrame;   // copy of the last presented frame
    std::vector<std::string> Messages;
    std::vector<MessageIcon> MessageIcons;
    std::vector<std::string> Questions;
    std::deque<MessageAnswer> YesNoAnswers;   // empty: No
    std::vector<FileDialogRequest> Dialogs;
    std::deque<std::optional<std::string>> DialogAnswers;   // empty: cancelled
    std::deque<std::pair<MouseEventKind, Point>> Events;
    // Keys queued, each with the number of mouse events queued before it.
    std::deque<std::pair<std::size_t, KeyStroke>> Keys;

private:
    // LastFrame, made again when back has another size.
    Surface& FrameLike(const Surface& back);

    std::size_t mouseQueued_ = 0, mouseHanded_ = 0;
};
