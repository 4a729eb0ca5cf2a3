#include "ui/settings.h"

#include "files/settings.h"
#include "ui/audio.h"

namespace tumik {

std::string SettingsProgramFolder(const FrontState& front) {
    return front.programFolder;
}

SplitPathResult DialogStart(const FrontState& front, const std::string& path) {
    SplitPathResult start = SplitPath(path);
    if (start.folder.empty()) start.folder = DialogFolder(SettingsProgramFolder(front));
    return start;
}

namespace {

Settings CurrentSettings(const FrontState& front, const GameState& game) {
    return Settings{front.sound.soundEnabled, front.sound.musicEnabled, front.sound.musicFile,
                    static_cast<PlayerType>(game.record.xPlayer), static_cast<PlayerType>(game.record.oPlayer)};
}

}  // namespace

void LoadSettings(FrontState& front, GameState& game, Music& music) {
    const SettingsRead read = ReadSettings(SettingsProgramFolder(front), CurrentSettings(front, game));
    front.sound.soundEnabled = read.values.soundEnabled;
    front.sound.musicEnabled = read.values.musicEnabled;
    front.sound.musicFile = read.values.musicFile;
    game.record.xPlayer = read.values.xPlayer;
    game.record.oPlayer = read.values.oPlayer;
    // A hand-edited file may name two computer players; the game always keeps one side
    // human, as the player buttons do.
    if (game.record.xPlayer != Human && game.record.oPlayer != Human) game.record.oPlayer = Human;
    // With no file named there is nothing to try, and the sound options keep saying so.
    if (!read.complete || !front.sound.musicEnabled || front.sound.musicFile.empty()) return;
    PlayMusicFile(front.sound, music);
}

void SaveSettings(const FrontState& front, const GameState& game) {
    WriteSettings(SettingsProgramFolder(front), CurrentSettings(front, game));
}

}  // namespace tumik
