// The back end of the tests: no window at all. Time is scripted, presents, beeps,
// messages and dialogs are recorded, and answers come from queues the test fills.
#pragma once

#include <deque>
#include <variant>
#include <vector>

#include "platform/host.h"

namespace tumik {

class HeadlessHost : public Host {
public:
    bool CreateMainWindow(int width, int height, std::string& error) override;
    void ShowSplash(const Surface& picture) override;
    void HideSplash() override;
    void ShowMain() override;
    void Present(const Surface& back) override;
    void PresentRects(const Surface& back, const std::vector<Rect>& rects) override;
    int ScaleFactor() const override { return scale; }
    bool IsMinimized() const override { return minimized; }
    void Minimize() override { minimized = true; }
    Point WindowPosition() const override { return window; }
    void MoveWindowBy(int dx, int dy) override;
    Point PointerPosition() const override { return cursor; }
    void LoadDragCursor(const std::uint8_t* png, std::size_t size, int, int) override {
        dragCursorLoaded = png != nullptr && size > 0;
    }
    void SetWindowIcon(const std::uint8_t*, std::size_t) override {}   // no desktop to show it
    void SetDragCursor(bool drag) override { dragCursorShown = drag; }
    void CaptureMouse(bool capture) override { captured = capture; }
    void PumpEvents() override;
    void WaitEvent() override {}
    std::uint32_t Milliseconds() override;
    // The clock moves on by itself, at every look.
    void Pause(std::uint32_t) override {}
    void Beep() override { ++beeps; }
    using Host::ShowMessage;
    void ShowMessage(const std::string& text, MessageIcon icon) override {
        messages.push_back(text);
        messageIcons.push_back(icon);
    }
    MessageAnswer AskYesNo(const std::string& text) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    void Quit() override { quitCalled = true; }
    bool QuitRequested() const override { return quitCalled; }

    // A mouse event handed to the handlers by the next PumpEvents; also moves the cursor
    // to the event's screen position.
    void QueueMouse(MouseEventKind kind, Point windowPoint);
    // A turn of the wheel, queued and handed over as a mouse event is.
    void QueueWheel(Point windowPoint, int notches);
    // A key handed to the handlers by the next PumpEvents, in turn with the mouse events.
    void QueueKey(KeyStroke key);
    // The events queued and not yet handed over.
    std::size_t QueuedEvents() const { return queue_.size(); }
    // Drops the events left waiting (a quit leaves them) and the answers not asked for, and
    // sets the clock back to its start, so that what comes next runs as on a new host.
    void ClearQueues();

    static constexpr std::uint32_t StartTime = 1000;
    // Every Milliseconds advances the clock by tickStep milliseconds.
    std::uint32_t now = StartTime;
    std::uint32_t tickStep = 1;

    Point window{100, 100};
    Point cursor{0, 0};
    bool minimized = false;
    bool mainShown = false;
    bool splashShown = false;
    bool dragCursorShown = false;
    bool dragCursorLoaded = false;
    bool captured = false;
    bool quitCalled = false;
    int width = 0, height = 0;
    int scale = 1;

    int presentCount = 0;   // full presents and partial ones
    std::vector<std::vector<Rect>> presentedRects;   // the rectangles of each partial present
    int pumpCount = 0;
    int beeps = 0;
    std::unique_ptr<Surface> lastFrame;   // copy of the last presented frame
    std::vector<std::string> messages;
    std::vector<MessageIcon> messageIcons;
    std::vector<std::string> questions;
    std::deque<MessageAnswer> yesNoAnswers;   // empty: No
    std::vector<FileDialogRequest> dialogs;
    std::deque<std::optional<std::string>> dialogAnswers;   // empty: cancelled

private:
    struct QueuedMouse {
        MouseEventKind kind;
        Point windowPoint;
    };
    struct QueuedWheel {
        Point windowPoint;
        int notches;
    };
    using QueuedEvent = std::variant<QueuedMouse, QueuedWheel, KeyStroke>;

    // lastFrame, made again when back has another size.
    Surface& FrameLike(const Surface& back);

    std::deque<QueuedEvent> queue_;   // in the order of arrival
};

}  // namespace tumik
