// What the screen side keeps between events: the open pop-up window, the controls, the
// pointer and its drags, the board cursor and the hint, the scroll offsets, the settings
// being edited and the help text. Only the mouse and key handlers, the commands and the
// pop-up animation change it; the drawers read it.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "model/movelist.h"
#include "platform/surface.h"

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
    Rect Screen;
    Rect SpriteNormal;
    Rect SpriteHover;
    Rect SpritePressed;
    CommandCode Command = CommandCode::Minimize;
    std::string Hint;
    std::string Caption;
    bool Hover = false;
    bool Pressed = false;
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

struct MouseState {
    Point PressPoint;
    Point DragScreenPoint;   // screen pointer at the last step of a window drag
    bool WindowDragging = false;
    bool MovesListDragging = false;
    bool InfoTextDragging = false;
    bool RedrawBoard = false, RedrawMovesList = false, RedrawInfo = false;
    std::int16_t HoverCol = -1, HoverRow = -1;
    // The cell the board was last drawn for, with its highlight where one shows; -1 when
    // the window's highlight is not known (or the pointer was off the board).
    std::int16_t LastHoverCol = -1, LastHoverRow = -1;
};

// After a frame drawn without the hover highlight: the next pointer move draws the board
// again, even inside the same cell.
inline void ForgetShownHover(MouseState& mouse) { mouse.LastHoverCol = mouse.LastHoverRow = -1; }

inline bool AnyDrag(const MouseState& mouse) {
    return mouse.WindowDragging || mouse.MovesListDragging || mouse.InfoTextDragging;
}

// The sound options: the effects and the music switched on or off, the music file and what
// the sound window says of it.
struct SoundSettings {
    bool SoundEnabled = false;
    bool MusicEnabled = false;
    std::string MusicFile;
    std::string MusicFileStatus;   // "" or "Invalid file"
};

// The settings as they were when the sound-options or game-settings window opened, so
// that "Cancel" can bring them back.
struct SavedSettings {
    SoundSettings Sound;
    PlayerType XPlayer = Human;
    PlayerType OPlayer = AIMedium;
};

// The cell the arrow keys move and Enter plays, shown while the hover highlight is on it;
// a pointer move to another cell takes the highlight back.
struct BoardCursor {
    std::int16_t Col = 8, Row = 8;
};

// The computer's suggestion for the human to move; the status line tells of it while the
// hover highlight stays on its cell. Col -1: none.
struct MoveHint {
    std::int16_t Col = -1, Row = -1;
};

struct HelpPicture {
    std::int16_t Line = 0;
    Rect Source;
    std::int16_t X = 0;
};

struct FrontState {
    WindowCode ActiveWindow = MainBar;
    // Controls[window][slot], slots 1..ControlCount[window].
    std::array<std::array<UIControl, MaxControlSlot + 1>, 4> Controls;
    std::array<int, 4> ControlCount{};
    MouseState Mouse;
    BoardCursor Cursor;
    MoveHint Hint;
    std::int16_t MovesListScroll = 0;
    std::int16_t MovesListScrollAtPress = 0;
    std::int16_t InfoScroll = 0;
    std::int16_t InfoScrollAtPress = 0;
    SoundSettings Sound;
    SavedSettings Saved;
    std::string LastRecordPath;   // the record last saved, offered by the next file dialog
    // The folder the settings file, a music file stored by name and the file dialogs go by;
    // empty for the program's own folder.
    std::string ProgramFolder;
    std::vector<std::string> HelpLines;   // HelpLines[k - 1] is line k
    std::array<HelpPicture, 10> HelpPictures;
    int HelpPictureCount = 9;

    UIControl& Control(WindowCode window, int slot) {
        assert(window >= MainBar && window <= InfoWindow && slot >= 1 && slot <= ControlCount[window]);
        return Controls[window][slot];
    }
    const UIControl& Control(WindowCode window, int slot) const {
        assert(window >= MainBar && window <= InfoWindow && slot >= 1 && slot <= ControlCount[window]);
        return Controls[window][slot];
    }
};
