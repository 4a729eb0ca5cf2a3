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
    CopyRect(FrameLike(back), 0, 0, back, Rect{0, 0, back.Width(), back.Height()}, false);
    ++presentCount;
}

void HeadlessHost::PresentRects(const Surface& back, const std::vector<Rect>& rects) {
    if (minimized) return;
    FrameLike(back);
    // As on a real window, each rectangle is clipped to the frame.
    for (const Rect& r : rects) {
        const Rect shown = Intersection(r, Rect{0, 0, back.Width(), back.Height()});
        if (!IsEmpty(shown)) CopyRect(*lastFrame, shown.left, shown.top, back, shown, false);
    }
    presentedRects.push_back(rects);
    ++presentCount;
}

void HeadlessHost::MoveWindowBy(int dx, int dy) {
    window.x += dx;
    window.y += dy;
}

void HeadlessHost::QueueMouse(MouseEventKind kind, Point windowPoint) {
    events.emplace_back(kind, windowPoint);
    ++mouseQueued_;
}

void HeadlessHost::QueueWheel(Point windowPoint, int notches) {
    events.emplace_back(WheelTurn{notches}, windowPoint);
    ++mouseQueued_;
}

void HeadlessHost::QueueKey(KeyStroke key) { keys.emplace_back(mouseQueued_, key); }

void HeadlessHost::PumpEvents() {
    ++pumpCount;
    // Handlers may queue more events or pump again; each event is taken off before it runs.
    // Once the program quits no more events are handed over, as on the real window.
    while (!quitCalled && (!events.empty() || !keys.empty())) {
        if (!keys.empty() && (events.empty() || keys.front().first <= mouseHanded_)) {
            const KeyStroke key = keys.front().second;
            keys.pop_front();
            if (Handlers().key) Handlers().key(key);
            continue;
        }
        const auto [event, p] = events.front();
        events.pop_front();
        ++mouseHanded_;
        cursor = Point{window.x + p.x, window.y + p.y};
        if (const auto* turn = std::get_if<WheelTurn>(&event)) {
            if (Handlers().wheel) Handlers().wheel(p, turn->notches);
        } else if (Handlers().mouse) {
            Handlers().mouse(std::get<MouseEventKind>(event), p);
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
