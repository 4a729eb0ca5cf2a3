#include "ui/settings.h"

#include "files/options.h"
#include "platform/host.h"
#include "ui/audio.h"

std::string SettingsProgramFolder(const FrontState& front) {
    return front.ProgramFolder.empty() ? ProgramFolder() : front.ProgramFolder;
}

namespace {

Settings CurrentSettings(const FrontState& front, const GameState& game) {
    return Settings{front.Sound.SoundEnabled, front.Sound.MusicEnabled, front.Sound.MusicFile,
                    static_cast<PlayerType>(game.MoveList.XPlayer), static_cast<PlayerType>(game.MoveList.OPlayer)};
}

}  // namespace

void LoadOptions(FrontState& front, GameState& game, Music& music) {
    const SettingsRead read = ReadSettings(SettingsProgramFolder(front), CurrentSettings(front, game));
    front.Sound.SoundEnabled = read.Values.SoundEnabled;
    front.Sound.MusicEnabled = read.Values.MusicEnabled;
    front.Sound.MusicFile = read.Values.MusicFile;
    game.MoveList.XPlayer = read.Values.XPlayer;
    game.MoveList.OPlayer = read.Values.OPlayer;
    // A hand-edited file may name two computer players; the game always keeps one side
    // human, as the player buttons do.
    if (game.MoveList.XPlayer != Human && game.MoveList.OPlayer != Human) game.MoveList.OPlayer = Human;
    // With no file named there is nothing to try, and the sound options keep saying so.
    if (!read.Complete || !front.Sound.MusicEnabled || front.Sound.MusicFile.empty()) return;
    PlayMusicFile(front.Sound, music);
}

void SaveOptions(const FrontState& front, const GameState& game) {
    WriteSettings(SettingsProgramFolder(front), CurrentSettings(front, game));
}
