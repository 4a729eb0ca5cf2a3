// What the screen side keeps between events: the open pop-up window, the controls, the
// pointer and its drags, the board cursor, the hint and the review, the scroll offsets, the
// settings being edited and the help text. InitInterface (display/controls.h) sets it up;
// after that only the mouse and key handlers, the commands and the pop-up animation change
// it, and the drawers read it.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/analysis.h"
#include "game/game.h"
#include "model/movelist.h"
#include "platform/surface.h"

namespace tumik {

enum WindowCode : int { MainBar = 0, SoundWindow = 1, SettingsWindow = 2, InfoWindow = 3 };

// What a control does when released; the numbers are the controls' order on screen.
enum class CommandCode : std::int32_t {
    Minimize, Quit, SoundOptions, GameSettings, Information, TakeBack, NewGame, OpenGame, SaveGame,
    SoundOk, SoundCancel, MusicOnOff, ChooseMidiFile, EffectsOnOff,
    SettingsOk, SettingsCancel, CycleX, CycleO,
    InfoOk, RulesPage, OptionsPage, AboutPage,
    Redo,   // a key's command: no control stands for it
};

struct UIControl {
    Rect screen;
    Rect spriteNormal;
    Rect spriteHover;
    Rect spritePressed;
    CommandCode command = CommandCode::Minimize;
    std::string hint;
    std::string caption;
    bool hover = false;
    bool pressed = false;
};

// The fixed slots of the controls table, per window; slot 0 is unused.
namespace MainBarSlot {
constexpr int Minimize = 1, Quit = 2, Sound = 3, Game = 4, Info = 5, TakeBack = 6, NewGame = 7, OpenGame = 8,
              SaveGame = 9;
}
namespace SoundSlot {
constexpr int Ok = 1, Cancel = 2, Music = 3, MidiFile = 4, Effects = 5;
}
namespace SettingsSlot {
constexpr int Ok = 1, Cancel = 2, XPlayer = 3, OPlayer = 4;
}
namespace InfoSlot {
constexpr int Ok = 1, Rules = 2, Options = 3, About = 4;
}
constexpr int MaxControlSlot = 10;

// What a press began to drag, up to the release that ends it.
enum class DragKind { None, Window, MovesList, InfoText };

struct MouseState {
    Point pressPoint;
    Point dragScreenPoint;   // screen pointer at the last step of a window drag
    DragKind drag = DragKind::None;
    std::optional<Cell> hover;   // the cell under the pointer
    // The cell the board was last drawn for, with its highlight where one shows; none when
    // the window's highlight is not known (or the pointer was off the board).
    std::optional<Cell> lastHover;
    // A mark's animation takes the highlight off the board; it stays off until the pointer
    // enters another cell, a key puts it on the board cursor, a command runs or the window
    // is repainted.
    bool highlightHeldOff = false;
};

// When the highlight the window shows is no longer known: the next pointer move draws the
// board again, even inside the same cell.
inline void ForgetShownHover(MouseState& mouse) { mouse.lastHover.reset(); }
// After a whole frame composed for the pointer's cell: a move within that cell leaves the
// board as it is, with the highlight or, where none could show, without it.
inline void RememberShownHover(MouseState& mouse) { mouse.lastHover = mouse.hover; }

inline bool AnyDrag(const MouseState& mouse) { return mouse.drag != DragKind::None; }
// A drag of the moves list or the information text, which hides the hover highlight.
inline bool TextOrListDrag(const MouseState& mouse) {
    return mouse.drag == DragKind::MovesList || mouse.drag == DragKind::InfoText;
}

// The sound options: the effects and the music switched on or off, the music file and what
// the sound window says of it.
struct SoundSettings {
    bool soundEnabled = false;
    bool musicEnabled = false;
    std::string musicFile;
    std::string musicFileStatus;   // "" or "Invalid file"
};

// The settings as they were when the sound-options or game-settings window opened, so
// that "Cancel" can bring them back.
struct SavedSettings {
    SoundSettings sound;
    PlayerType xPlayer = Human;
    PlayerType oPlayer = AIMedium;
};

// The suggestion H gave the human to move. Its cell keeps a marker until the next mark or
// command; the status line tells of it while the hover highlight stays on the cell, and
// no more once the highlight has left it.
struct MoveHint {
    Hint hint;
    bool told = false;   // the status line tells of it
};

// Stepping through the game on screen (Ctrl+Left, Ctrl+Right, Ctrl+Home): the board shows
// the position after the first shownMarks marks of the record and the game stays as it is.
// The analysis is kept for the next review while the record holds the same marks.
struct GameReview {
    std::optional<int> shownMarks;   // none: the position being played is shown
    Position position;               // the board after shownMarks marks
    std::int16_t movesListScrollBefore = 0;   // given back when the review ends
    GameAnalysis analysis;
    SearchProgress analysisProgress;   // marks analysed of their total; total 0 unless an analysis runs
};

// Where the board cursor starts, at start-up and in a new game: the centre, h8.
constexpr Cell CursorStart{8, 8};

struct HelpPicture {
    std::int16_t line = 0;
    Rect source;
    std::int16_t x = 0;
};

struct FrontState {
    WindowCode activeWindow = MainBar;
    // controls[window][slot], slots 1..controlCount[window].
    std::array<std::array<UIControl, MaxControlSlot + 1>, 4> controls;
    std::array<int, 4> controlCount{};
    MouseState mouse;
    // The cell the arrow keys move and Enter plays, shown while the hover highlight is on
    // it; a pointer move to another cell takes the highlight back.
    Cell cursor = CursorStart;
    std::optional<MoveHint> hint;
    GameReview review;
    std::int16_t movesListScroll = 0;
    std::int16_t movesListScrollAtPress = 0;
    std::int16_t infoScroll = 0;
    std::int16_t infoScrollAtPress = 0;
    SoundSettings sound;
    SavedSettings saved;
    std::string lastRecordPath;   // the record last saved, offered by the next file dialog
    // The folder the settings file, a music file stored by name, the file dialogs and the
    // sounds go by; empty for the program's own folder.
    std::string programFolder;
    std::vector<std::string> helpLines;   // helpLines[k - 1] is line k
    std::array<HelpPicture, 10> helpPictures;
    int helpPictureCount = 9;

    UIControl& Control(WindowCode window, int slot) {
        assert(window >= MainBar && window <= InfoWindow && slot >= 1 && slot <= controlCount[window]);
        return controls[window][slot];
    }
    const UIControl& Control(WindowCode window, int slot) const {
        assert(window >= MainBar && window <= InfoWindow && slot >= 1 && slot <= controlCount[window]);
        return controls[window][slot];
    }
};

}  // namespace tumik
