#include "ui/commands.h"

#include "display/display.h"
#include "display/scene.h"
#include "files/options.h"
#include "game/game.h"
#include "game/window.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "ui/audio.h"
#include "ui/dialogs.h"
#include "ui/record_dialogs.h"
#include "ui/settings.h"

namespace {

void SaveSoundSettings(FrontState& front) { front.Saved.Sound = front.Sound; }

void RestoreSoundSettings(FrontState& front) { front.Sound = front.Saved.Sound; }

void SavePlayerTypes(SavedSettings& saved) {
    saved.XPlayer = static_cast<PlayerType>(Game().MoveList.XPlayer);
    saved.OPlayer = static_cast<PlayerType>(Game().MoveList.OPlayer);
}

void RestorePlayerTypes(const SavedSettings& saved) {
    Game().MoveList.XPlayer = saved.XPlayer;
    Game().MoveList.OPlayer = saved.OPlayer;
}

void ToggleMusic(SoundSettings& sound, Music& music) {
    if (sound.MusicEnabled) {
        sound.MusicEnabled = false;
        music.Stop();
        return;
    }
    sound.MusicEnabled = true;
    if (music.Play(sound.MusicFile)) {
        sound.MusicFileStatus = "";
    } else {
        sound.MusicFileStatus = "Invalid file";
    }
}

void ChooseMusicFile(FrontState& front, Music& music) {
    SoundSettings& sound = front.Sound;
    auto [folder, name] = SplitPath(sound.MusicFile);
    if (folder.empty()) folder = DialogFolder(SettingsProgramFolder(front));
    const auto chosen = GetHost().FileDialog(FileDialogRequest{
        false, "Open MIDI-file", "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*", name, folder});
    if (!chosen || chosen->empty()) return;
    sound.MusicFile = *chosen;
    if (music.Play(sound.MusicFile)) {
        sound.MusicFileStatus = "";
        sound.MusicEnabled = true;
    } else {
        sound.MusicFileStatus = "Invalid file";
    }
}

// Human, AI easy, AI medium, AI strong, Human...; the other side turns human when
// neither would be.
void CyclePlayer(std::int32_t& side, std::int32_t& other) {
    side = side == Human ? AIEasy : side + 1;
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
            SaveOptions(front, Game());
            AppActive = false;
            GetHost().Quit();
            return false;
        case SoundOptions:
            SaveSoundSettings(front);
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
            RestoreSoundSettings(front);
            CloseWindow();
            if (front.Sound.MusicEnabled) Audio().Background.Play(front.Sound.MusicFile);
            else Audio().Background.Stop();
            break;
        case MusicOnOff: ToggleMusic(front.Sound, Audio().Background); break;
        case ChooseMidiFile: ChooseMusicFile(front, Audio().Background); break;
        case EffectsOnOff: front.Sound.SoundEnabled = !front.Sound.SoundEnabled; break;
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
    FrontState& front = Front();
    PlayEffect(front, SoundClick);
    if (!Carry(front, code)) return;
    ShowSettingsOnControls(front);
    // A command may have shown frames without the hover highlight.
    ForgetShownHover(front.Mouse);
    DrawScene(DisplayCanvas(), front, Game().Position);
    PresentScene();
}

void DiscardPopUpChanges() {
    FrontState& front = Front();
    if (front.ActiveWindow == SoundWindow) RestoreSoundSettings(front);
    if (front.ActiveWindow == SettingsWindow) RestorePlayerTypes(front.Saved);
}
