// The settings file "options.ttt".
#pragma once

#include <string>

// Where options.ttt lives: the program's folder, or the user's configuration folder
// ($XDG_CONFIG_HOME/tumik, else ~/.config/tumik) when the program's folder is not writable.
std::string OptionsPath();
// Where the file dialogs start: the program's folder when it is writable, else the home folder.
std::string DialogFolder();
void SaveOptions();
void LoadOptions();

// Makes the settings take folder as the program's folder; empty goes back to ProgramFolder().
void SetOptionsProgramFolder(const std::string& folder);
