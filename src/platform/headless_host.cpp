#include "platform/headless_host.h"

bool HeadlessHost::CreateMainWindow(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the window needs a positive size";
        return false;
    }
    Width = width;
    Height = height;
    return true;
}

void HeadlessHost::ShowSplash(const Surface&) { SplashShown = true; }

void HeadlessHost::HideSplash() { SplashShown = false; }

void HeadlessHost::ShowMain() { MainShown = true; }

// Whatever no present has reached yet stays black, as a new surface is.
Surface& HeadlessHost::FrameLike(const Surface& back) {
    if (!LastFrame || LastFrame->Width() != back.Width() || LastFrame->Height() != back.Height())
        LastFrame = std::make_unique<Surface>(back.Width(), back.Height());
    return *LastFrame;
}

void HeadlessHost::Present(const Surface& back) {
    if (Minimized) return;
    BltFast(FrameLike(back), 0, 0, back, Rect{0, 0, back.Width(), back.Height()}, false);
    ++PresentCount;
}

void HeadlessHost::PresentRects(const Surface& back, const std::vector<Rect>& rects) {
    if (Minimized) return;
    FrameLike(back);
    for (const Rect& r : rects) BltFast(*LastFrame, r.Left, r.Top, back, r, false);
    PresentedRects.push_back(rects);
    ++PresentCount;
}

void HeadlessHost::MoveWindowBy(int dx, int dy) {
    Window.x += dx;
    Window.y += dy;
}

void HeadlessHost::QueueMouse(MouseEventKind kind, Point windowPoint) {
    Events.emplace_back(kind, windowPoint);
    ++mouseQueued_;
}

void HeadlessHost::QueueKey(KeyStroke key) { Keys.emplace_back(mouseQueued_, key); }

void HeadlessHost::PumpEvents() {
    ++PumpCount;
    // Handlers may queue more events or pump again; each event is taken off before it runs.
    while (!Events.empty() || !Keys.empty()) {
        if (!Keys.empty() && (Events.empty() || Keys.front().first <= mouseHanded_)) {
            const KeyStroke key = Keys.front().second;
            Keys.pop_front();
            if (Handlers().Key) Handlers().Key(key);
            continue;
        }
        const auto [kind, p] = Events.front();
        Events.pop_front();
        ++mouseHanded_;
        Cursor = Point{Window.x + p.x, Window.y + p.y};
        if (Handlers().Mouse) Handlers().Mouse(kind, p);
    }
}

std::uint32_t HeadlessHost::GetTickCount() {
    const std::uint32_t t = Now;
    Now += TickStep;
    return t;
}

MessageAnswer HeadlessHost::AskYesNo(const std::string& text) {
    Questions.push_back(text);
    if (YesNoAnswers.empty()) return MessageAnswer::No;
    const MessageAnswer a = YesNoAnswers.front();
    YesNoAnswers.pop_front();
    return a;
}

std::optional<std::string> HeadlessHost::FileDialog(const FileDialogRequest& request) {
    Dialogs.push_back(request);
    if (DialogAnswers.empty()) return std::nullopt;
    auto a = DialogAnswers.front();
    DialogAnswers.pop_front();
    return a;
}
