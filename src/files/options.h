// The settings file "options.ttt".
#pragma once

#include <string>

// Where options.ttt lives: the program's folder, or the user's configuration folder
// when the program's folder is not writable.
std::string OptionsPath();
void SaveOptions();
void LoadOptions();
