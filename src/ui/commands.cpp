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
#include "ui/dialogs.h"

namespace {

void SaveSoundSettings(SavedSettings& saved) {
    saved.MusicFileStatus = MusicFileStatus;
    saved.MusicEnabled = MusicEnabled;
    saved.MusicFile = MusicFile;
    saved.SoundEnabled = SoundEnabled;
}

void RestoreSoundSettings(const SavedSettings& saved) {
    MusicFileStatus = saved.MusicFileStatus;
    MusicEnabled = saved.MusicEnabled;
    MusicFile = saved.MusicFile;
    SoundEnabled = saved.SoundEnabled;
}

void SavePlayerTypes(SavedSettings& saved) {
    saved.XPlayer = Game().MoveList.XPlayer;
    saved.OPlayer = Game().MoveList.OPlayer;
}

void RestorePlayerTypes(const SavedSettings& saved) {
    Game().MoveList.XPlayer = saved.XPlayer;
    Game().MoveList.OPlayer = saved.OPlayer;
}

void ToggleMusic() {
    if (MusicEnabled) {
        MusicEnabled = false;
        StopMusic();
        return;
    }
    MusicEnabled = true;
    if (PlayMusicFile(MusicFile)) {
        MusicFileStatus = "";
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
void CyclePlayer(PlayerType& side, PlayerType& other) {
    side = side == Human ? AIEasy : static_cast<PlayerType>(side + 1);
    if (side != Human && other != Human) other = Human;
}

// False when the user keeps the window open instead of starting a new game.
bool ConfirmSettings(const SavedSettings& saved) {
    if (Game().MoveList.XPlayer == saved.XPlayer && Game().MoveList.OPlayer == saved.OPlayer) {
        CloseWindow();
        return true;
    }
    if (GetHost().AskYesNo("Start new game?") != MessageAnswer::Yes) return false;
    CloseWindow();
    StartNewGame(Game());
    return true;
}

// Carries out one command; false when nothing more may be drawn.
bool Carry(FrontState& front, CommandCode code) {
    using enum CommandCode;
    switch (code) {
        case Minimize: GetHost().Minimize(); break;
        case Quit:
            SaveOptions();
            AppActive = false;
            GetHost().Quit();
            return false;
        case SoundOptions:
            SaveSoundSettings(front.Saved);
            OpenWindow(SoundWindow);
            break;
        case GameSettings:
            SavePlayerTypes(front.Saved);
            OpenWindow(SettingsWindow);
            break;
        case Information: OpenWindow(InfoWindow); break;
        case TakeBack: ::TakeBack(Game()); break;
        case NewGame: StartNewGame(Game()); break;
        case OpenGame: LoadGameRecord(); break;
        case SaveGame: SaveGameDialog(); break;
        case SoundOk: CloseWindow(); break;
        case SoundCancel:
            RestoreSoundSettings(front.Saved);
            CloseWindow();
            if (MusicEnabled) PlayMusicFile(MusicFile);
            else StopMusic();
            break;
        case MusicOnOff: ToggleMusic(); break;
        case ChooseMidiFile: ChooseMusicFile(); break;
        case EffectsOnOff: SoundEnabled = !SoundEnabled; break;
        case SettingsOk: return ConfirmSettings(front.Saved);
        case SettingsCancel:
            RestorePlayerTypes(front.Saved);
            CloseWindow();
            break;
        case CycleX: CyclePlayer(Game().MoveList.XPlayer, Game().MoveList.OPlayer); break;
        case CycleO: CyclePlayer(Game().MoveList.OPlayer, Game().MoveList.XPlayer); break;
        case InfoOk: CloseWindow(); break;
        case RulesPage: front.InfoScroll = 0; break;
        case OptionsPage: front.InfoScroll = 630; break;
        case AboutPage: front.InfoScroll = 990; break;
    }
    return true;
}

}  // namespace

void ExecuteCommand(CommandCode code) {
    PlaySoundClick();
    FrontState& front = Front();
    if (!Carry(front, code)) return;
    ShowSettingsOnControls(front);
    // A command may have shown frames without the hover highlight.
    ForgetShownHover(front.Mouse);
    DrawScene(DisplayCanvas(), front, Game().Position);
    PresentScene();
}

void DiscardPopUpChanges() {
    FrontState& front = Front();
    if (front.ActiveWindow == SoundWindow) RestoreSoundSettings(front.Saved);
    if (front.ActiveWindow == SettingsWindow) RestorePlayerTypes(front.Saved);
}
