// The settings file applied to the game, the sound options and the music, and written back.
#pragma once

#include <string>

#include "audio/music.h"
#include "display/front_state.h"
#include "game/game.h"
#include "platform/paths.h"

namespace tumik {

// The program's folder the settings, the sounds and the file dialogs go by:
// front.programFolder, which whoever makes the front state sets.
std::string SettingsProgramFolder(const FrontState& front);
// Where a file dialog for the file at path starts: in its folder with its name, or in the
// usual folder when path names none.
SplitPathResult DialogStart(const FrontState& front, const std::string& path);
// Reads the settings file over the current settings; the game keeps one side human, and
// the music starts when the whole file was read and it is switched on with a file named.
void LoadSettings(FrontState& front, GameState& game, Music& music);
void SaveSettings(const FrontState& front, const GameState& game);

}  // namespace tumik
