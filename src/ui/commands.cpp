#include "ui/commands.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "display/display.h"
#include "display/scene.h"
#include "files/options.h"
#include "files/paths.h"
#include "files/record.h"
#include "game/game.h"
#include "game/window.h"
#include "platform/host.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/info.h"

SavedSettings Saved;

namespace {

enum Command : std::int32_t {
    Minimize, Quit, SoundOptions, GameSettings, Information, TakeBackMove, NewGame, OpenGame, SaveGame,
    SoundOk, SoundCancel, MusicOnOff, ChooseMidiFile, EffectsOnOff,
    SettingsOk, SettingsCancel, CycleX, CycleO,
    InfoOk, RulesPage, OptionsPage, AboutPage,
};

void SaveSoundSettings() {
    Saved.MusicFileStatus = MusicFileStatus;
    Saved.MusicEnabled = MusicEnabled;
    Saved.MusicFile = MusicFile;
    Saved.SoundEnabled = SoundEnabled;
}

void RestoreSoundSettings() {
    MusicFileStatus = Saved.MusicFileStatus;
    MusicEnabled = Saved.MusicEnabled;
    MusicFile = Saved.MusicFile;
    SoundEnabled = Saved.SoundEnabled;
}

void RestorePlayerTypes() {
    Game().MoveList.KrestPlayer = Saved.XPlayer;
    Game().MoveList.NolPlayer = Saved.OPlayer;
}

void ToggleMusic() {
    if (MusicEnabled) {
        MusicEnabled = false;
        Controls[SoundWindow][3].Caption = OnOffCaption(false);
        StopMusic();
        return;
    }
    MusicEnabled = true;
    if (PlayMusicFile(MusicFile)) {
        MusicFileStatus = "";
        Controls[SoundWindow][3].Caption = OnOffCaption(true);
    } else {
        MusicFileStatus = "Invalid file";
    }
}

void ChooseMusicFile() {
    auto [folder, name] = SplitPath(MusicFile);
    if (folder.empty()) folder = DialogFolder();
    const auto chosen = GetHost().FileDialog(FileDialogRequest{
        false, "Open MIDI-file", "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*", name, folder});
    if (!chosen || chosen->empty()) return;
    MusicFile = *chosen;
    if (PlayMusicFile(MusicFile)) {
        MusicFileStatus = "";
        MusicEnabled = true;
    } else {
        MusicFileStatus = "Invalid file";
    }
}

// Human, AI easy, AI medium, AI strong, Human...; the other side turns human when
// neither would be.
void CyclePlayer(std::int32_t& side, std::int32_t& other) {
    side = side == Human ? AIEasy : side + 1;
    if (side != Human && other != Human) other = Human;
}

// False when the user keeps the window open instead of starting a new game.
bool ConfirmSettings() {
    if (Game().MoveList.KrestPlayer == Saved.XPlayer && Game().MoveList.NolPlayer == Saved.OPlayer) {
        CloseWindow();
        return true;
    }
    if (GetHost().AskYesNo("Start new game?") != MessageAnswer::Yes) return false;
    CloseWindow();
    StartNewGame(Game());
    return true;
}

// Carries out one command; false when nothing more may be drawn.
bool Carry(std::int32_t code) {
    switch (code) {
        case Minimize: GetHost().Minimize(); break;
        case Quit:
            SaveOptions();
            AppActive = false;
            GetHost().Quit();
            return false;
        case SoundOptions:
            SaveSoundSettings();
            OpenWindow(SoundWindow);
            break;
        case GameSettings:
            Saved.XPlayer = Game().MoveList.KrestPlayer;
            Saved.OPlayer = Game().MoveList.NolPlayer;
            OpenWindow(SettingsWindow);
            break;
        case Information: OpenWindow(InfoWindow); break;
        case TakeBackMove: TakeBack(Game()); break;
        case NewGame: StartNewGame(Game()); break;
        case OpenGame: LoadGameRecord(); break;
        case SaveGame: SaveGameDialog(); break;
        case SoundOk: CloseWindow(); break;
        case SoundCancel:
            RestoreSoundSettings();
            CloseWindow();
            if (MusicEnabled) PlayMusicFile(MusicFile);
            else StopMusic();
            break;
        case MusicOnOff: ToggleMusic(); break;
        case ChooseMidiFile: ChooseMusicFile(); break;
        case EffectsOnOff:
            SoundEnabled = !SoundEnabled;
            Controls[SoundWindow][5].Caption = OnOffCaption(SoundEnabled);
            break;
        case SettingsOk: return ConfirmSettings();
        case SettingsCancel:
            RestorePlayerTypes();
            CloseWindow();
            break;
        case CycleX: CyclePlayer(Game().MoveList.KrestPlayer, Game().MoveList.NolPlayer); break;
        case CycleO: CyclePlayer(Game().MoveList.NolPlayer, Game().MoveList.KrestPlayer); break;
        case InfoOk: CloseWindow(); break;
        case RulesPage: InfoScroll = 0; break;
        case OptionsPage: InfoScroll = 630; break;
        case AboutPage: InfoScroll = 990; break;
        default: break;
    }
    return true;
}

}  // namespace

void ExecuteCommand(std::int32_t code) {
    PlaySoundClick();
    if (!Carry(code)) return;
    DrawScene(Game().Position);
    PresentScene();
}

void DiscardPopUpChanges() {
    if (ActiveWindow == SoundWindow) RestoreSoundSettings();
    if (ActiveWindow == SettingsWindow) RestorePlayerTypes();
}
