// The settings file "options.ttt".
#pragma once

#include <string>

#include "model/movelist.h"

// The five settings the file keeps.
struct Settings {
    bool SoundEnabled = false;
    bool MusicEnabled = false;
    std::string MusicFile;   // a full path, or empty for none
    PlayerType XPlayer = Human;
    PlayerType OPlayer = AIMedium;
};

struct SettingsRead {
    Settings Values;
    bool Complete = false;   // all five lines were read
};

// Each function takes the program's folder, which the file's place and a music file stored
// by its name go by.

// Where options.ttt lives: the program's folder, or the user's configuration folder
// ($XDG_CONFIG_HOME/tumik, else ~/.config/tumik) when the program's folder is not writable.
std::string OptionsPath(const std::string& programFolder);
// Where the file dialogs start: the program's folder when it is writable, else the home folder.
std::string DialogFolder(const std::string& programFolder);
// current with the file's lines applied in order, up to the first missing or bad one. Until
// the file at OptionsPath exists, the one in the program's folder is read.
SettingsRead ReadSettings(const std::string& programFolder, const Settings& current);
// Writes settings to OptionsPath, making its folder when needed; false when it cannot.
bool WriteSettings(const std::string& programFolder, const Settings& settings);
