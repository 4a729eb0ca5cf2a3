// The settings file "options.ttt".
#pragma once

#include <optional>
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

// Where options.ttt lives. An installed game (LocateProgram) never writes under its install
// folders, whoever runs it: its settings are the user's, in $XDG_CONFIG_HOME/tumik, else
// ~/.config/tumik. A game run from its build tree or an unpacked folder keeps them beside
// itself, or in the user's folder when it cannot write there. None when the settings belong
// in the user's folder and neither variable names one.
std::optional<std::string> SettingsPath(const std::string& programFolder);
// Where the file dialogs start: the program's folder when the settings are kept there, else
// the home folder.
std::string DialogFolder(const std::string& programFolder);
// current with the file's lines applied in order, up to the first missing or bad one. While
// the user's own file at SettingsPath does not exist, defaults are read from the first
// tumik/options.ttt of $XDG_CONFIG_DIRS (else /etc/xdg) that exists, else from the one in
// the program's folder.
SettingsRead ReadSettings(const std::string& programFolder, const Settings& current);
// The same for the file's text.
SettingsRead ReadSettingsText(std::string_view text, const std::string& programFolder, const Settings& current);
// Writes settings to SettingsPath, making its folder when needed; false when it cannot.
bool WriteSettings(const std::string& programFolder, const Settings& settings);

}  // namespace tumik
