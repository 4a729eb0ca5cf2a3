#include "platform/headless_host.h"

namespace tumik {

bool HeadlessHost::CreateMainWindow(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the window needs a positive size";
        return false;
    }
    this->width = width;
    this->height = height;
    return true;
}

void HeadlessHost::ShowSplash(const Surface&) { splashShown = true; }

void HeadlessHost::HideSplash() { splashShown = false; }

void HeadlessHost::ShowMain() { mainShown = true; }

// Whatever no present has reached yet stays black, as a new surface is.
Surface& HeadlessHost::FrameLike(const Surface& back) {
    if (!lastFrame || lastFrame->Width() != back.Width() || lastFrame->Height() != back.Height())
        lastFrame = std::make_unique<Surface>(back.Width(), back.Height());
    return *lastFrame;
}

void HeadlessHost::Present(const Surface& back) {
    if (minimized) return;
    CopyRect(FrameLike(back), 0, 0, back, WholeOf(back), false);
    ++presentCount;
}

void HeadlessHost::PresentRects(const Surface& back, const std::vector<Rect>& rects) {
    if (minimized) return;
    FrameLike(back);
    // As on a real window, each rectangle is clipped to the frame.
    for (const Rect& r : rects) {
        const Rect shown = Intersection(r, WholeOf(back));
        if (!IsEmpty(shown)) CopyRect(*lastFrame, shown.left, shown.top, back, shown, false);
    }
    presentedRects.push_back(rects);
    ++presentCount;
}

void HeadlessHost::MoveWindowBy(int dx, int dy) {
    window.x += dx;
    window.y += dy;
}

void HeadlessHost::QueueMouse(MouseEventKind kind, Point windowPoint) { queue_.emplace_back(QueuedMouse{kind, windowPoint}); }

void HeadlessHost::QueueWheel(Point windowPoint, int notches) { queue_.emplace_back(QueuedWheel{windowPoint, notches}); }

void HeadlessHost::QueueKey(KeyStroke key) { queue_.emplace_back(key); }

void HeadlessHost::ClearQueues() {
    queue_.clear();
    yesNoAnswers.clear();
    dialogAnswers.clear();
    now = StartTime;
}

void HeadlessHost::PumpEvents() {
    ++pumpCount;
    // Handlers may queue more events or pump again; each event is taken off before it runs.
    // Once the program quits no more events are handed over, as on the real window.
    while (!quitCalled && !queue_.empty()) {
        const QueuedEvent event = queue_.front();
        queue_.pop_front();
        if (const auto* key = std::get_if<KeyStroke>(&event)) {
            if (Handlers().key) Handlers().key(*key);
        } else if (const auto* turn = std::get_if<QueuedWheel>(&event)) {
            cursor = Point{window.x + turn->windowPoint.x, window.y + turn->windowPoint.y};
            if (Handlers().wheel) Handlers().wheel(turn->windowPoint, turn->notches);
        } else {
            const QueuedMouse& mouse = std::get<QueuedMouse>(event);
            cursor = Point{window.x + mouse.windowPoint.x, window.y + mouse.windowPoint.y};
            if (Handlers().mouse) Handlers().mouse(mouse.kind, mouse.windowPoint);
        }
    }
}

std::uint32_t HeadlessHost::Milliseconds() {
    const std::uint32_t t = now;
    now += tickStep;
    return t;
}

MessageAnswer HeadlessHost::AskYesNo(const std::string& text) {
    questions.push_back(text);
    if (yesNoAnswers.empty()) return MessageAnswer::No;
    const MessageAnswer a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

std::optional<std::string> HeadlessHost::FileDialog(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) return std::nullopt;
    auto a = dialogAnswers.front();
    dialogAnswers.pop_front();
    return a;
}

}  // namespace tumik
