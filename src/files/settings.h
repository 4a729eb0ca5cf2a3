// The settings file "options.ttt".
#pragma once

#include <string>
#include <string_view>

#include "model/movelist.h"

namespace tumik {

// The five settings the file keeps.
struct Settings {
    bool soundEnabled = false;
    bool musicEnabled = false;
    std::string musicFile;   // a full path, or empty for none
    PlayerType xPlayer = Human;
    PlayerType oPlayer = AIMedium;
};

struct SettingsRead {
    Settings values;
    bool complete = false;   // all five lines were read
};

// Each function takes the program's folder, which the file's place and a music file stored
// by its name go by.

// Where options.ttt lives: the program's folder, or the user's configuration folder
// ($XDG_CONFIG_HOME/tumik, else ~/.config/tumik) when the program's folder is not writable.
std::string SettingsPath(const std::string& programFolder);
// Where the file dialogs start: the program's folder when it is writable, else the home folder.
std::string DialogFolder(const std::string& programFolder);
// current with the file's lines applied in order, up to the first missing or bad one. Until
// the file at SettingsPath exists, the one in the program's folder is read.
SettingsRead ReadSettings(const std::string& programFolder, const Settings& current);
// The same for the file's text.
SettingsRead ReadSettingsText(std::string_view text, const std::string& programFolder, const Settings& current);
// Writes settings to SettingsPath, making its folder when needed; false when it cannot.
bool WriteSettings(const std::string& programFolder, const Settings& settings);

}  // namespace tumik
