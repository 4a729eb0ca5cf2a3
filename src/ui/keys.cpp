#include "ui/keys.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "audio/sound.h"
#include "display/display.h"
#include "display/info_window.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "game/analysis.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/commands.h"
#include "ui/mouse.h"
#include "ui/review.h"

namespace tumik {

namespace {

struct KeyCommand {
    WindowCode window;
    GameKey key;
    unsigned modifiers;
    CommandCode command;
};

// The keys that stand for a control, by the window whose control it is.
constexpr KeyCommand KeyCommands[] = {
    {MainBar, GameKey::Z, KeyCtrl, CommandCode::TakeBack},
    {MainBar, GameKey::O, KeyCtrl, CommandCode::OpenGame},
    {MainBar, GameKey::S, KeyCtrl, CommandCode::SaveGame},
    {MainBar, GameKey::Q, KeyCtrl, CommandCode::Quit},
    {MainBar, GameKey::F1, KeyNoModifier, CommandCode::Information},
    {MainBar, GameKey::F2, KeyNoModifier, CommandCode::SoundOptions},
    {MainBar, GameKey::F3, KeyNoModifier, CommandCode::GameSettings},
    {SoundWindow, GameKey::Enter, KeyNoModifier, CommandCode::SoundOk},
    {SoundWindow, GameKey::Escape, KeyNoModifier, CommandCode::SoundCancel},
    {SettingsWindow, GameKey::Enter, KeyNoModifier, CommandCode::SettingsOk},
    {SettingsWindow, GameKey::Escape, KeyNoModifier, CommandCode::SettingsCancel},
    {SettingsWindow, GameKey::Digit1, KeyNoModifier, CommandCode::CycleX},
    {SettingsWindow, GameKey::Digit2, KeyNoModifier, CommandCode::CycleO},
    {InfoWindow, GameKey::Enter, KeyNoModifier, CommandCode::InfoOk},
    {InfoWindow, GameKey::Escape, KeyNoModifier, CommandCode::InfoOk},
};

// Shift changes no key but Ctrl+Z, which it makes redo; Ctrl and Alt make other keys.
std::optional<CommandCode> CommandOf(WindowCode window, KeyStroke key) {
    for (const KeyCommand& k : KeyCommands)
        if (k.window == window && k.key == key.key && k.modifiers == HeldBesidesShift(key)) return k.command;
    return std::nullopt;
}

bool Plain(KeyStroke key) { return HeldBesidesShift(key) == KeyNoModifier; }

bool IsRedo(KeyStroke key) {
    return (key.key == GameKey::Y && HeldBesidesShift(key) == KeyCtrl) ||
           (key.key == GameKey::Z && key.modifiers == (KeyCtrl | KeyShift));
}

// A new game by key asks first: a key is pressed by mistake far more easily than the button.
void NewGameAfterQuestion(Session& session) {
    if (AskYesNo(session, "Start new game?") == MessageAnswer::Yes) ExecuteCommand(session, CommandCode::NewGame);
}

// The highlight on cell as if the pointer had moved there.
void PutHighlight(MouseState& mouse, const Cell& cell) {
    mouse.hover = mouse.lastHover = cell;
    mouse.highlightHeldOff = false;
}

bool CursorShown(const FrontState& front) { return front.mouse.hover == front.cursor; }

std::optional<std::pair<int, int>> ArrowStep(GameKey key) {
    switch (key) {
        case GameKey::Left: return std::pair{-1, 0};
        case GameKey::Right: return std::pair{1, 0};
        case GameKey::Up: return std::pair{0, -1};
        case GameKey::Down: return std::pair{0, 1};
        default: return std::nullopt;
    }
}

std::int16_t OnBoardIndex(int index) { return static_cast<std::int16_t>(std::clamp(index, 1, Position::Size)); }

// The first key shows the cursor where it was left; later ones move it, up to the edges.
void MoveCursor(Session& session, std::pair<int, int> step) {
    FrontState& front = session.front;
    if (front.hint) front.hint->told = false;   // the marker stays
    if (CursorShown(front))
        front.cursor = Cell{OnBoardIndex(front.cursor.x + step.first), OnBoardIndex(front.cursor.y + step.second)};
    PutHighlight(front.mouse, front.cursor);
}

// Enter or Space: a click on the cursor's cell, once the cursor is in sight.
void PlayAtCursor(Session& session) {
    if (!CursorShown(session.front)) {
        MoveCursor(session, {0, 0});
        return;
    }
    PlayCell(session, session.front.cursor);
}

// The hint's cell, shown on the board cursor, with its marker and in the status line. It is
// chosen on the position alone: the game, its record and its progress bar stay.
void ShowHint(Session& session) {
    ShowFrame(session);   // the search takes a while: the window shows the game meanwhile
    const std::optional<Hint> hint = ChooseHint(session.engine, session.game.position);
    if (!hint) return;   // a finished position
    const Cell& cell = hint->cell;
    FrontState& front = session.front;
    front.hint = MoveHint{*hint, true};
    front.cursor = cell;
    PutHighlight(front.mouse, cell);
}

// Rules, Options, About..., Rules: the page after the one the view is in.
CommandCode NextInfoPage(const FrontState& front) {
    const int scroll = ShownInfoScroll(front);
    if (scroll < OptionsPageScroll) return CommandCode::OptionsPage;
    if (scroll < AboutPageScroll) return CommandCode::AboutPage;
    return CommandCode::RulesPage;
}

void MainWindowKey(Session& session, KeyStroke key) {
    GameState& game = session.game;
    const bool boardOpen = HoverHighlightShows(session.front, game);
    if (key.key == GameKey::N && HeldBesidesShift(key) == KeyCtrl) NewGameAfterQuestion(session);
    else if (const auto step = ArrowStep(key.key); step && Plain(key) && boardOpen) MoveCursor(session, *step);
    else if ((key.key == GameKey::Enter || key.key == GameKey::Space) && Plain(key) && boardOpen) PlayAtCursor(session);
    else if (key.key == GameKey::H && Plain(key) && boardOpen && PlayerToMove(game) == Human) ShowHint(session);
}

void InfoWindowKey(Session& session, KeyStroke key) {
    if (!Plain(key)) return;
    // A page keeps one line of the last view in sight.
    const ScrollExtent extent = InfoTextExtent(session.front);
    const int page = extent.view - extent.line;
    switch (key.key) {
        case GameKey::Up: ScrollInfoTextBy(session.front, -extent.line); break;
        case GameKey::Down: ScrollInfoTextBy(session.front, extent.line); break;
        case GameKey::PageUp: ScrollInfoTextBy(session.front, -page); break;
        case GameKey::PageDown: ScrollInfoTextBy(session.front, page); break;
        case GameKey::Tab: ExecuteCommand(session, NextInfoPage(session.front)); break;
        default: break;
    }
}

// What the key does; the caller shows the frame.
void RunKey(Session& session, KeyStroke key) {
    const WindowCode window = session.front.activeWindow;
    // Before the table, where Ctrl+Shift+Z would be Ctrl+Z.
    if (window == MainBar && IsRedo(key)) ExecuteCommand(session, CommandCode::Redo);   // as the take-back control does it
    else if (const auto command = CommandOf(window, key)) ExecuteCommand(session, *command);
    else if (window == MainBar) MainWindowKey(session, key);
    else if (window == InfoWindow) InfoWindowKey(session, key);
}

}  // namespace

void OnKeyDown(Session& session, KeyStroke key) {
    FrontState& front = session.front;
    if (InputBlocked(session.game, front) || AnyDrag(front.mouse)) return;
    if (front.activeWindow != MainBar || !OnReviewKey(session, key)) {
        // Any other key ends the review first, then does what it does; Alt keys do nothing.
        if (Reviewing(front) && (key.modifiers & KeyAlt) == 0) EndReview(front);
        RunKey(session, key);
    }
    if (session.host.QuitRequested()) return;   // quitting draws nothing more
    ShowFrame(session);
}

}  // namespace tumik
