// The settings file "options.ttt".
#pragma once

#include <string>

#include "model/movelist.h"

// Where options.ttt lives: the program's folder, or the user's configuration folder
// ($XDG_CONFIG_HOME/tumik, else ~/.config/tumik) when the program's folder is not writable.
std::string OptionsPath();
// Where the file dialogs start: the program's folder when it is writable, else the home folder.
std::string DialogFolder();
// The players are those of players.
void SaveOptions(const c_MoveList& players);
// Sets the players of players from the file.
void LoadOptions(c_MoveList& players);

// Makes the settings take folder as the program's folder; empty goes back to ProgramFolder().
void SetOptionsProgramFolder(const std::string& folder);
